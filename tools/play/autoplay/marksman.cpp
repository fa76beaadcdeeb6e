#include "autoplay/attempt.h"

#include <map>

namespace inkaroo::autoplay {
namespace {

constexpr double muzzle = 100;
constexpr double bulletSpeed = 15;
constexpr Rect screen{0, 0, 640, 960};
// A robot that turns cannot get out of the way of a bullet that flies for no longer than this.
constexpr int sureFlight = 12;
// For every so many frames of waiting, a flight of one more frame is risked.
constexpr int impatience = 25;
// The hero glides onto the gun first.
constexpr int framesToMount = 25;
// Only the direction of a tap counts, and one near the hero is never moved in from the edge.
constexpr double tapDistance = 30;

struct Track {
    Vec2 at;
    Vec2 speed;
    bool straight = false;

    void see(Vec2 now) {
        straight = getDist(now - at - speed) < 0.01;
        speed = now - at;
        at = now;
    }
};

// Where a bullet fired now would meet the robot within that many frames.
std::optional<Vec2> meetingPoint(Vec2 hero, const Track& robot, int longestFlight) {
    if (!robot.straight || getDist(robot.at - hero) < muzzle + bulletSpeed) return std::nullopt;
    for (int frames = 1; frames <= longestFlight; ++frames) {
        const Vec2 ahead = robot.at + robot.speed * frames;
        if (!screen.contains(ahead)) break;
        if (getDist(ahead - hero) <= muzzle + bulletSpeed * frames) return ahead;
    }
    return std::nullopt;
}

Vec2 awaitTarget(Driver& driver) {
    Game& game = driver.game();
    const auto& robots = game.level_objects.fish_robot.itemList;
    std::map<const RobotFishItem*, Track> tracks;
    for (int waited = 0; isPlaying(game) && !robots.empty(); ++waited, driver.wait())
        for (const auto& robot : robots) {
            Track& track = tracks[robot.get()];
            track.see(robot->image->position());
            const int longestFlight = sureFlight + waited / impatience;
            if (const auto point = meetingPoint(game.inko.image->position(), track, longestFlight)) return *point;
        }
    // Spare bullets have to go somewhere before the hero can swim on.
    return screen.centre();
}

} // namespace

void emptyGun(Driver& driver) {
    Game& game = driver.game();
    driver.wait(framesToMount);
    while (isPlaying(game) && game.inko.heldGun()) {
        const Vec2 target = awaitTarget(driver);
        const Vec2 hero = game.inko.image->position();
        driver.tap(hero + polar(getVectorRot(target - hero), tapDistance));
        driver.waitUntil([&] { return game.level_objects.bullet.itemList.empty(); });
    }
}

} // namespace inkaroo::autoplay
