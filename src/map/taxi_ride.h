#pragma once

#include "engine/group.h"
#include "engine/sprite.h"
#include "levels/campaign.h"
#include "services/game_object.h"

namespace inkaroo {

class Hero;
struct TaxiRoute;

// The bird's flight: it catches the hero in mid-air, loops the loop, leaves the screen and sets the hero down.
class TaxiRide : public GameObject {
public:
    TaxiRide(const Context& context, Hero& passenger, Campaign destination);

    // Gives the hero back to the world, wherever the flight has got to.
    void releaseHero();

    // Off the screen, where the maps can be changed.
    Signal<> leftMap;
    // The hero has had a moment to stand on the new map.
    Signal<> landed;

private:
    bool carrying() const;
    // The bird's going, which sets down a rider it still holds.
    void leave();
    void grab();
    void loop();
    void flyOff();
    void flyIn();
    void dropHero();
    void land();
    void look(std::string_view sequence);

    Hero& inko;
    const TaxiRoute& route;
    Owned<Group> bird;
    Ref<Sprite> sprite;
    Tween flight;
    Subscription looping;
    double angle = 180;
    double angularSpeed = 0;
};

} // namespace inkaroo
