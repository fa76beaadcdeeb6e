#pragma once

#include "engine/sprite.h"
#include "levels/level_data.h"
#include "objects/level_item.h"

namespace inkaroo {

class PearlMotion;

// A pearl that can be caught. It then flies to the top of the screen and bursts into reward pearls.
class PearlItem : public GameObject, protected ObjectLinks {
public:
    static constexpr double halfW = 25;

    // The higher `counter` is, the quicker the pearl.
    PearlItem(LevelObjects& level, int counter);
    virtual ~PearlItem();

    // Takes one of the modes after a while.
    void start(const std::vector<PearlMode>& modeList);
    // Answers false, and does nothing, for a pearl that is hidden, leaving or caught already.
    bool catchPearl();
    // Caught, but not yet burst.
    bool unpaid() const { return caught && !paid; }

    Owned<Sprite> image;
    const int pearlLevel;

protected:
    LevelObjects& objects;
    Single<PearlMotion> motion;
    Timer timer;

private:
    void takeMode(PearlMode mode);
    void burst();

    bool caught = false;
    bool paid = false;
};

} // namespace inkaroo
