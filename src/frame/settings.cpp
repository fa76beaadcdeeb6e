/*
 * Picks the store address by system, and returns a reference into the platform's own
 * configuration.
 */
#include "frame/settings.h"

#include "platform/platform.h"

namespace inkaroo {

const std::string& getAppUrl(const Platform& platform) {
    const bool apple = platform.system.name() == PlatformName::iPhoneOS;
    return apple ? platform.config.appleStoreUrl : platform.config.otherStoreUrl;
}

} // namespace inkaroo
