#pragma once

#include "engine/sprite.h"
#include "services/game_object.h"

namespace inkaroo {

// The eye of an empty cannon, which winks now and then and mostly follows the hero.
class CannonEye : public GameObject {
public:
    CannonEye(const Context& context, SpriteSetRef set, const Ref<Group>& cannon, const Ref<Node>& watched);

    // Opens with a wink.
    void resetEye();
    void shut();

private:
    void startWink();
    void setEyeAnimMode();
    void eyeMove();

    Ref<Group> barrel;
    Ref<Node> hero;
    Ref<Sprite> eye;
    Subscription winkEnd;
    Subscription following;
};

} // namespace inkaroo
