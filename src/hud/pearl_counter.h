#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

// The slot's pearls, in the top right corner.
class PearlCounter : public GameObject {
public:
    explicit PearlCounter(const Context& context) : GameObject(context) {}

    // Builds it at the first call; later calls do nothing.
    void initPearlCounter();

    // A slot that never had a pearl shows no counter, unless it is forced.
    void showPearlCounter(std::optional<Ms> autoHide = {}, bool force = false);
    // On a map the counter stays.
    void hidePearlCounter();
    void hidePearlCounterAtOnce();
    // Without a value, it shows the slot's. Either way it leaves out the pearls held back.
    void updatePearlCounter(std::optional<int> value = {});
    void updateAndShowPearlCounter(std::optional<Ms> autoHide = {});

    // Pearls that the slot has and the counter leaves out, for a show that brings them in one at a time.
    void holdBack(int pearls) { heldBack += pearls; }
    // One of them has come: it counts up by one.
    void bringIn();
    // Shows all from the next update on, as on entering a slot.
    void holdNone() { heldBack = 0; }

    // For as long as a popup talks about pearls, the counter stands above its curtain.
    void raiseAboveCurtain();
    void lowerToHud();

    bool shown() const { return mode == Mode::shown; }

private:
    enum class Mode { hidden, shown };

    Owned<Group> group;
    Ref<Image> pearlBack;
    Mode mode = Mode::hidden;
    int heldBack = 0;
    Tween transition;
    Timer timer;
};

} // namespace inkaroo
