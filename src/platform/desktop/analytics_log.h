#pragma once

#include "platform/desktop/folders.h"
#include "platform/online_services.h"

#include <fstream>

namespace inkaroo {

// Stands in for the analytics service: one event a line in analytics.log, which forgets its older half when it is full.
class AnalyticsLog final : public Analytics {
public:
    static constexpr std::streamoff capacity = 64L * 1024;

    explicit AnalyticsLog(const DocumentsFolder& folder) : documents(folder) {}

    void start(const std::string& serviceKey) override;
    void logEvent(const std::string& name) override;

private:
    void open();

    const DocumentsFolder& documents;
    std::ofstream log;
};

} // namespace inkaroo
