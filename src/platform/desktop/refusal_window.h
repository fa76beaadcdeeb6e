#pragma once

#include "platform/desktop/options.h"
#include "platform/desktop/window.h"
#include "platform/refusal.h"

namespace inkaroo {

// Shows why the game cannot go on in a window of its own, until the player quits or takes the mend that it offers.
// Answers whether the player took it.
bool askToMend(const Display& display, const Options& options, Vec2 windowSize, const Refusal& refusal);

} // namespace inkaroo
