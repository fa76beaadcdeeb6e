/*
 * Gathers the slot's figures into an encoded form, signs it with HMAC-MD5 under the configured key
 * and posts both together. The total time is the stored one, so a period still running is not in
 * it.
 */
#include "services/remote_db.h"

#include "frame/settings.h"
#include "platform/platform.h"
#include "store/database.h"
#include "util/form.h"
#include "util/hmac.h"
#include "util/strings.h"

namespace inkaroo {

// `gameNumber` must be set, which `PlayTimer::saveRemote` checks before it calls.
void saveAnalytics(const Platform& platform, const Settings& settings, Database& database) {
    const std::string form = tableToQueryString(urlEncodeTable({
        {"device_id", platform.system.deviceId()},
        {"save_slot", numberText(settings.gameNumber.value())},
        {"level_progress", numberText(settings.levelProgress)},
        {"total_play_time", numberText(database.load(keys::timeTotal))},
        {"time_to_complete", numberText(database.load(keys::timeComplete))},
        {"total_score", numberText(database.load(keys::totalScore))},
    }));
    // Covers the encoded text exactly as it is sent, so the `key` field can only be appended
    // afterwards.
    const std::string signature = hmacMd5(platform.config.statisticsKey, form);
    platform.http.post(platform.config.statisticsUrl, form + "&key=" + signature, {});
}

} // namespace inkaroo
