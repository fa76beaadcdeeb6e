/*
 * Decides whether a level or map gets its pearl, using a saved counter, and holds at most that
 * one. Either way in begins with destroy, which settles and removes the previous pearl.
 */
#include "objects/pearl.h"

#include "objects/map_pearl.h"
#include "services/sound_engine.h"
#include "store/database.h"

namespace inkaroo {
namespace {

int loadCounter(Database& database, const SaveKey<int>& key) {
    // A slot that was not used before starts at 1, which the map code reads as its first pearl.
    if (!database.find(key)) database.save(key, 1);
    return database.load(key);
}

} // namespace

void Pearl::onAdd(int level, const std::vector<PearlMode>& modeList) {
    destroy();
    if (modeList.empty()) return;
    const int counter = loadCounter(database, keys::pearlLevel(database.campaign(), level));
    // Counter 1 gives odds of one in one, 2 and 3 one in two, and 4 one in three.
    if (comes(counter)) itemList.add<LevelPearl>(objects, counter, rules.pick(modeList));
}

void Pearl::addMapPearl(const Rect& area) {
    destroy();
    const int counter = loadCounter(database, keys::pearlLevel0);
    if (comes(counter)) itemList.add<MapPearl>(objects, counter, area, [this] { catchFirstPearl(); });
}

// Every map pearl is counted, and the first one ends the intro too.
void Pearl::catchFirstPearl() {
    // Read this before the counter goes up, or the first catch would look like the second.
    const bool first = database.load(keys::pearlLevel0) == 1;
    database.add(keys::pearlLevel0, 1);
    if (!first) return;

    sound_engine.stopMusic();
    firstPearlCaught.emit();
    // destroy() clears this handle, so leaving within five seconds cancels the end of the intro.
    followUp = scope.after(5000ms, [this] {
        introEnded.emit();
        sound_engine.playMusic("music_intro");
    });
}

void Pearl::destroy() {
    followUp = {};
    // A caught pearl must be paid while it still exists, hence before the roster is cleared.
    for (const auto& item : itemList) item->onDestroy();
    itemList.clear();
}

} // namespace inkaroo
