#pragma once

#include "engine/roster.h"
#include "map/taxi_ride.h"
#include "map/taxi_stop.h"

namespace inkaroo {

class MapCamera;
class MapHost;
struct MapLinks;

// The taxi between the two campaigns. It alone lives on across the change of map.
class TaxiBubble : public GameObject {
public:
    TaxiBubble(const Context& context, const MapLinks& neighbours) : GameObject(context), links(neighbours) {}

    // Puts the stop on the slot's map, unless a ride has just done so.
    void init(MapHost& screen, MapCamera& camera);
    // Starts the ride, wherever the hero is.
    void doCollision();
    // Removes the stop and ends a ride.
    void stop();

    Single<TaxiStop> sign{engine};
    Signal<> boarded;

private:
    void awaitHero();
    void changeMap(Campaign destination);
    void arrive();

    const MapLinks& links;
    MapHost* host = nullptr;
    Single<TaxiRide> ride{engine};
    Subscription contactTest;
};

} // namespace inkaroo
