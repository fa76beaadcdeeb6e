/*
 * Restarts the frame count at zero; replacing `counting` ends an earlier count.
 */
#include "frame/result_vars.h"

namespace inkaroo {

void ResultVars::startTime() {
    frames = 0;
    counting = scope.eachFrame([this] { ++frames; });
}

} // namespace inkaroo
