#pragma once

#include "platform/desktop/options.h"
#include "platform/desktop/window.h"
#include "platform/refusal.h"

namespace inkaroo {

// Shows why the game cannot go on in a window of its own, until the player quits or takes a mend that it offers.
// Answers the mend taken, if any.
std::optional<Refusal::Mend> askToMend(const Display& display, const Options& options, Vec2 windowSize,
                                       const Refusal& refusal);

} // namespace inkaroo
