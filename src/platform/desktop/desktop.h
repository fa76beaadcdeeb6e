#pragma once

#include "platform/application.h"
#include "platform/desktop/options.h"
#include "platform/platform.h"

namespace inkaroo {

using Launcher = std::function<std::unique_ptr<Application>(const Platform&)>;

// Runs an application in a window until it exits.
void runOnDesktop(Options options, const Launcher& launch);

} // namespace inkaroo
