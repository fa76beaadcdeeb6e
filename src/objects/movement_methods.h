#pragma once

#include "engine/node.h"

namespace inkaroo {

// A lob to a fixed point. The image swells at the top of the arc, as if it came toward the viewer.
class ArcFlight {
public:
    ArcFlight(const Node& image, Vec2 target, double spin);

    // Answers true in the frame of the landing.
    bool step(Node& image);
    Vec2 speed() const;

private:
    Vec2 start;
    Vec2 end;
    Vec2 baseScale;
    double rotSpeed;
    double maxHeight;
    int totalSteps;
    int stepsDone = 0;
};

// A flight that sets off with the speed it had and curves into a course for a moving point.
class HomingFlight {
public:
    // `blendRate` is the share of the turn that one frame makes.
    HomingFlight(Vec2 speed, double blendRate) : ownSpeed(speed), accel(blendRate) {}

    // Answers true in the frame of the landing.
    bool step(Node& image, Vec2 target);
    Vec2 speed() const { return lastStep; }

private:
    Vec2 ownSpeed;
    double accel;
    double speedPerc = 0;
    Vec2 lastStep;
};

} // namespace inkaroo
