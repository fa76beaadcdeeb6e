#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

// The rising sun that celebrates every purchase, above all the layers.
class ShopCongrats : public GameObject {
public:
    explicit ShopCongrats(const Context& context) : GameObject(context) {}
    void createBackground();

    // Shows that picture, named without ".png", and goes away by itself.
    void show(std::string_view imageURL);

private:
    void fadeAway();

    Owned<Image> background;
    Owned<Group> overlay;
    Subscription swallowing;
    Tween turning;
};

} // namespace inkaroo
