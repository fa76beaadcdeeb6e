#pragma once

#include "objects/pearl_item.h"

namespace inkaroo {

class PearlCounter;
class ShowPearls;
struct MapPearlArea;
struct ResultVars;

struct PearlLinks {
    ResultVars& result_vars;
    ShowPearls& showPearls;
    PearlCounter& pearl_counter;
};

// The one pearl that a level or a map may hold. The more often it has been caught there, the rarer it is.
class Pearl : public GameObject, public PearlLinks {
public:
    Pearl(const Context& context, const PearlLinks& links, LevelObjects& level);

    // Offers the level's pearl, which may or may not come.
    void onAdd(int level, const std::vector<PearlMode>& modeList);
    // The same for the map on show. Call it once the hero is on that map.
    void addMapPearl(const MapPearlArea& area);
    // Call it while the slot is still in use: a map pearl that was caught and has not burst yet is paid now.
    void destroy();

    Roster<PearlItem> itemList{engine};
    // The slot's first map pearl was caught: the intro's title goes and the shop's entrance comes.
    Signal<> firstPearlCaught;
    // A while later, unless the map was left: the intro gives way to the world map.
    Signal<> introEnded;

private:
    std::optional<int> drawChance(const std::string& counterKey);
    void countMapPearl();

    LevelObjects& objects;
    bool onMap = false;
    Timer followUp;
};

} // namespace inkaroo
