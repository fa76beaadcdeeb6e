/*
 * Appends event names to a log file, flushing after each one, and drops the older part once the
 * file outgrows its capacity.
 */
#include "platform/desktop/analytics_log.h"

namespace inkaroo {
namespace {

constexpr std::string_view logFile = "analytics.log";

} // namespace

void AnalyticsLog::start(const std::string& /*serviceKey*/) {
    open();
}

void AnalyticsLog::logEvent(const std::string& name) {
    if (!log.is_open()) return;
    log << name << '\n' << std::flush;
    if (log.tellp() <= capacity) return;

    const std::string lines = documents.read(logFile).value_or("");
    // The cut falls after the first line end past the middle, so no line is kept in part. In a log
    // of 70,000 bytes the search starts at 35,000.
    documents.write(logFile, std::string_view{lines}.substr(lines.find('\n', lines.size() / 2) + 1));
    open();
}

void AnalyticsLog::open() {
    log = std::ofstream{documents.path(logFile), std::ios::app};
}

} // namespace inkaroo
