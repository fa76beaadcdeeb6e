#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

class Cursor;
class GameHud;

enum class Fighter { inko, boss };

// The two bars of a boss fight.
class EnergyBars : public GameObject {
public:
    static constexpr int maxWidth = 182;

    EnergyBars(const Context& context, GameHud& hud, Cursor& aim);

    // Shows both bars, full.
    void addEnergyBar();
    // Takes one hit off that fighter's bar. It answers whether the bar is now empty, which decides the fight.
    [[nodiscard]] bool reduceEnergyBar(Fighter fighter);
    void destroyEnergyBars() { group = {}; }

    int energy(Fighter fighter) const { return (fighter == Fighter::inko ? inkoEnergy : bossEnergy).w; }

private:
    // The cover over the lost part grows outward from the bar's inner end.
    struct EnergyBar {
        double innerX;
        double outward;
        int reduce;
        int w = maxWidth;
        Ref<Image> cover;

        void showLoss() const;
    };

    void build();
    void flashLoss(const EnergyBar& bar, int lost);

    GameHud& gameHud;
    Cursor& cursor;
    Owned<Group> group;
    EnergyBar inkoEnergy{.innerX = 264, .outward = -1, .reduce = 53};
    EnergyBar bossEnergy{.innerX = 375, .outward = 1, .reduce = 38};
    Ref<Image> loseEnergy;
    Tween flash;
};

} // namespace inkaroo
