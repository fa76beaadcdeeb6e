#pragma once

#include "engine/sprite.h"
#include "services/game_object.h"

#include <array>

namespace inkaroo {

class Firework;
class PearlCounter;

// A `flying` pearl is a reward, and is counted when it arrives. A `shown` one is a reward that the slot has already
// and the counter holds back, which it brings in when it arrives. A `feed` pearl is a payment.
enum class FlightMode { flying, shown, feed };

// The pool of small pearls that burst out where they are won and fly to the counter.
class FlyingPearls : public GameObject {
public:
    FlyingPearls(const Context& context, PearlCounter& counter, Firework& sparks);

    void onCreate();
    // Without an angle it bursts in any direction. A request that meets a busy pearl is dropped, and answers false.
    bool showExplosionPearl(Vec2 from, Vec2 end, std::optional<double> angle = {},
                            FlightMode mode = FlightMode::flying);
    // Sends on the rewards that gathered at the top during a level.
    void flyToEnd();
    // Counts the rewards wherever they are.
    void addAtOnce();
    // Frees all pearls uncounted, but for those the slot already has.
    void stop();

    // A `feed` pearl has arrived.
    Signal<> fed;

private:
    struct FlyingPearl {
        Owned<Sprite> mc;
        // Empty while it is free.
        std::optional<FlightMode> mode;
        Vec2 speed;
        Vec2 end;
        // The burst, a hover or the flight.
        TaskHandle motion;

        void release();
    };

    void explodeMove(FlyingPearl& pearl);
    void afterBurst(FlyingPearl& pearl);
    void hover(FlyingPearl& pearl);
    Vec2 hoverPoint();
    void endPearl(FlyingPearl& pearl);

    PearlCounter& pearlCounter;
    Firework& firework;
    std::array<FlyingPearl, 20> pool;
    std::size_t index = 0;
};

} // namespace inkaroo
