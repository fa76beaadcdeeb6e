#pragma once

#include "engine/image.h"
#include "engine/roster.h"
#include "services/game_object.h"

#include <span>

namespace inkaroo {

// The turtle of the shop's main room. It sways, paddles and blinks, and takes no touches.
class Shopkeeper : public GameObject {
public:
    // What an eye's two lids make of it.
    enum class Eye { open, squinting, closed };
    struct Glance {
        Eye left = Eye::open;
        Eye right = Eye::open;
        // Until the next glance of its action.
        Ms time{};
    };

    explicit Shopkeeper(const Context& context);

private:
    struct Lids {
        Ref<Image> squint;
        Ref<Image> closed;
    };

    void addLeg(std::string_view file, Vec2 at, Vec2 pivot, double paddle);
    void addHead();
    void nextEyeAction();
    void glance(std::span<const Glance> action);

    Owned<Group> group;
    Lids leftEye;
    Lids rightEye;
    Timer winkTimer;
    Timer animTimer;
};

// The shop's main room, as far as the map does not build it.
class Shop : public GameObject {
public:
    explicit Shop(const Context& context) : GameObject(context) {}

    void initialize();
    // Does nothing when there is no shopkeeper.
    void destroy();

private:
    Single<Shopkeeper> shopkeeper{engine};
    Timer building;
};

} // namespace inkaroo
