#pragma once

#include "engine/node.h"

namespace inkaroo {

// Swimming from target to target: an eased turn toward each new one, then a straight line.
class Drift {
public:
    explicit Drift(double cruisingSpeed) : maxSpeed(cruisingSpeed) {}

    // With `atOnce` there is no turn to ease.
    void setTarget(Vec2 from, Vec2 to, bool atOnce = false);
    void step(Node& image);
    bool arrived(const Node& image) const;
    bool cruising() const { return !turning; }

    // What a turn starts from, and after it the straight line's speed.
    Vec2 speed;

private:
    Vec2 aim(Vec2 from) const { return polar(getVectorRot(target - from), maxSpeed); }
    Vec2 blendedSpeed() const { return speed * (1 - perc) + newSpeed * perc; }

    double maxSpeed;
    Vec2 target;
    Vec2 newSpeed;
    double perc = 1;
    bool turning = false;
};

} // namespace inkaroo
