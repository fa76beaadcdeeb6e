#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

// The moves left, at the bottom centre of a level.
class MovesCounter : public GameObject {
public:
    explicit MovesCounter(const Context& context) : GameObject(context) {}

    void build();
    void setMoves(int moves);
    void doFlash();

    void slideIn();
    void stopSlide() { slide = {}; }
    void park();
    void startStrobe();
    void stopStrobe();

private:
    Owned<Group> group;
    Ref<Image> flash;
    Tween slide;
    Tween flashing;
    Subscription strobe;
};

} // namespace inkaroo
