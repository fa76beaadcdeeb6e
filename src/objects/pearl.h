#pragma once

#include "objects/pearl_item.h"

namespace inkaroo {

// The one pearl that a level or a map may hold. The more often it has been caught there, the rarer it is.
class Pearl : public GameObject {
public:
    Pearl(const Context& context, LevelObjects& level) : GameObject(context), objects(level) {}

    // Offers the level's pearl, which may or may not come.
    void onAdd(int level, const std::vector<PearlMode>& modeList);
    // The same for the map on show.
    void addMapPearl(const Rect& area);
    // Call it while the slot is still in use: a map pearl that was caught and has not burst yet is paid now.
    void destroy();

    Roster<PearlItem> itemList{engine};
    // The slot's first map pearl was caught: the intro's title goes and the shop's entrance comes.
    Signal<> firstPearlCaught;
    // A while later, unless the map was left: the intro gives way to the world map.
    Signal<> introEnded;

private:
    bool comes(int counter) { return rules.oneIn(std::max(counter, 0) / 2 + 1); }
    void catchFirstPearl();

    LevelObjects& objects;
    Timer followUp;
};

} // namespace inkaroo
