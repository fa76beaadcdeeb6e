#pragma once

#include "engine/sprite.h"
#include "services/game_object.h"

#include <functional>

namespace inkaroo {

class Fish;
struct PearlHost;

// How a pearl gets about until it is caught.
class PearlMotion : public GameObject {
public:
    virtual ~PearlMotion() = default;

    bool catchable = true;

protected:
    PearlMotion(const Context& context, const Ref<Sprite>& pearl) : GameObject(context), image(pearl) {}

    void laughOnceIn(int times);

    Ref<Sprite> image;
};

// Swims from target to target in wide curves.
class MovingPearl : public PearlMotion {
public:
    struct Course {
        Vec2 start;
        std::function<Vec2()> drawTarget;
        double maxSpeed = 0;
        // Multiplies each step, and so widens the curves.
        double pace = 1;
    };

    MovingPearl(const Context& context, const Ref<Sprite>& pearl, Course plan);

private:
    void getNewDir();
    void correctSpeed();
    void move();

    Course course;
    Vec2 target;
    Vec2 speed;
    Vec2 newSpeed;
};

// Pops up well away from the hero, mostly beside a fish, and shrinks away again.
class AppearingPearl : public PearlMotion {
public:
    AppearingPearl(const Context& context, const Ref<Sprite>& pearl, int counter, const Fish& fishInPlay,
                   const Ref<Node>& heroImage);

private:
    void lookLater(double minMs, double maxMs);
    Vec2 drawSpot();
    void getNewPos();
    void setNewPos(Vec2 spot);
    void hide();

    const int pearlLevel;
    const Fish& fish;
    Ref<Node> hero;
    Timer timer;
    Tween tween;
};

// Waits out of sight for its host's cue, and then circles it until the host lets it go.
class CirclingPearl : public PearlMotion {
public:
    struct Orbit {
        double radius = 0;
        // In degrees a frame; positive is clockwise.
        double rotSpeed = 0;
        // Without one the centre stays where the host was at its cue.
        Ref<Node> followed;
    };

    // `onGone` is called when it has shrunk away.
    CirclingPearl(const Context& context, const Ref<Sprite>& pearl, PearlHost& host, Orbit path, Callback onGone);

private:
    void startCircling(Vec2 at);
    void move();
    void doEndCircling();

    Orbit orbit;
    Callback gone;
    Vec2 centre;
    double rot = 0;
    Subscription cue;
    Tween tween;
};

} // namespace inkaroo
