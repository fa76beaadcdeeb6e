#pragma once

#include <string>

namespace inkaroo {

struct Platform;

// Sends named events to the analytics service, which only phones have.
class AnalyticsUtils {
public:
    explicit AnalyticsUtils(const Platform& device) : platform(device) {}

    void init();
    void logEvent(const std::string& name);

private:
    const Platform& platform;
    bool started = false;
};

} // namespace inkaroo
