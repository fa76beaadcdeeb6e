#pragma once

namespace inkaroo {

class Database;
struct Platform;
struct Settings;

// Posts the signed statistics of the slot in play. Whatever comes of it is ignored.
void saveAnalytics(const Platform& platform, const Settings& settings, Database& database);

} // namespace inkaroo
