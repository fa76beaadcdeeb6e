/*
 * Starts the analytics service on a phone, with the key for its system, and passes events on to
 * it. Events logged before `init`, or on other platforms, are dropped.
 */
#include "services/analytics_utils.h"

#include "platform/platform.h"

namespace inkaroo {

void AnalyticsUtils::init() {
    const PlatformName name = platform.system.name();
    if (!isPhone(name)) return;
    const Config& config = platform.config;
    platform.analytics.start(name == PlatformName::iPhoneOS ? config.analyticsKeyApple : config.analyticsKeyAndroid);
    // Has to come before the first event, which `logEvent` would otherwise drop.
    started = true;
    logEvent("app_start");
}

void AnalyticsUtils::logEvent(const std::string& name) {
    if (started) platform.analytics.logEvent(name);
}

} // namespace inkaroo
