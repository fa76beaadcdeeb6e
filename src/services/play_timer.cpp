/*
 * Measures a period of play in frames from `periodStart` and adds it, in seconds, to the total
 * stored for the slot.
 */
#include "services/play_timer.h"

#include "frame/settings.h"
#include "services/remote_db.h"
#include "store/database.h"

namespace inkaroo {

void PlayTimer::saveAndReset() {
    database.save(keys::timeTotal, totalSeconds());
    // Without a new start, the period just saved would be added again next time.
    start();
}

void PlayTimer::saveCompleteTime() {
    if (!database.find(keys::timeComplete)) database.save(keys::timeComplete, totalSeconds());
}

void PlayTimer::saveRemote() {
    if (settings.gameNumber) saveAnalytics(platform, settings, database);
}

// If a second had 60 frames, 90 frames on top of a stored 10 seconds would give 11.5; the cast
// keeps the fraction.
double PlayTimer::totalSeconds() {
    return database.load(keys::timeTotal) + static_cast<double>(engine.frame() - periodStart) / framesPerSecond;
}

} // namespace inkaroo
