#pragma once

#include "levels/level_data.h"
#include "services/game_object.h"

namespace inkaroo {

class Backdrop;
class BackgroundFx;
class Chest;
class EnergyBars;
class Hero;
class LevelObjects;
class Loader;
class ResultVars;

// Turns a level's table into a playable level, and takes it down again.
class LevelBuilder : public GameObject {
public:
    struct Links {
        ResultVars& result_vars;
        Backdrop& backdrop;
        BackgroundFx& background_fx;
        EnergyBars& energyBars;
        Hero& inko;
        Chest& finish;
        LevelObjects& objects;
    };

    LevelBuilder(const Context& context, const Links& neighbours);

    // A level of the slot's campaign, or the editor's test level.
    LevelData addLevel(int level);
    // Has the loader get ready the backdrop that `addLevel` will put up, in place of the one on show.
    void readyBackground(Loader& loader, int level);
    // Has the loader decode that backdrop while the map is still on show.
    void foreseeBackground(Loader& loader, int level) const;
    // Leaves the hero, the HUD and the energy bars alone.
    void destroyItems();

    // What is built for `testLevelID`.
    std::optional<LevelData> testLevelData;

private:
    LevelData loadTable(int level);
    std::string_view backgroundOf(int level) const;

    Links links;
};

} // namespace inkaroo
