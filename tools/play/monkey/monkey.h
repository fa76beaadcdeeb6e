#pragma once

#include "driver/driver.h"

namespace inkaroo::monkey {

// Plays at random, in moods: for a while it goes after something as a player would, and then it runs wild.
// It likes to strike in the first frames after the screen has changed.
class Monkey {
public:
    Monkey(Driver& played, Random& chance) : driver(played), random(chance) {}

    // One gesture, key or interruption, and the pause that follows it.
    void act();

private:
    enum class Mood { purposeful, curious, wild };

    void changeMood();
    void playWell();
    void pursueGoal();
    void fidget();
    void gesture(Vec2 at);
    void drag(Vec2 from);
    void interrupt();
    void pause();

    Vec2 pointIn(const Rect& area);
    Vec2 somewhere();

    Driver& driver;
    Random& random;
    Mood mood = Mood::purposeful;
    int actsLeft = 0;
    // Which of the goals it is after, as a fraction of their number.
    double favourite = 0;
    std::string_view place;
};

} // namespace inkaroo::monkey
