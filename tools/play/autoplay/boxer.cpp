#include "autoplay/attempt.h"

#include <algorithm>

namespace inkaroo::autoplay {
namespace {

constexpr double heroSpeed = 14;
constexpr Rect ring{35, 35, 570, 810};
constexpr int longestFight = 5 * 60 * 60;
// The middle of the boss's face lies a little off the way it points, and a punch keeps well inside its edges.
constexpr double faceOffset = -7.5;
constexpr double faceMargin = 25;
constexpr int longestDash = 9;
constexpr int foresight = 16;
// From the boss's skin to the hero's centre.
constexpr double bestGap = 135;

// What has been seen of the boss, carried on in a straight line.
struct Opponent {
    Vec2 at;
    Vec2 speed;
    double facing = 0;
    double spin = 0;
    double radius = 0;
    int framesInView = 0;

    // A punched boss comes back to where it was, so that is where it is expected.
    void see(const BossItem& boss) {
        radius = boss.halfW;
        framesInView = boss.mode == BossItem::Mode::normal ? framesInView + 1 : 0;
        speed = framesInView > 2 ? boss.image->position() - at : Vec2{};
        spin = wrapDegrees(boss.image->rotation - facing);
        facing = boss.image->rotation;
        if (framesInView > 1) at = boss.image->position();
    }
};

enum class Outcome { clear, punch, trouble };

struct Forecast {
    Outcome outcome = Outcome::clear;
    int frames = 0;
    double gap = 0;
};

Forecast forecast(Game& game, const Opponent& boss, Vec2 target) {
    const Vec2 from = game.inko.image->position();
    const double length = getDist(target - from);
    const Vec2 heading = length > 0 ? (target - from) / length : polar(game.inko.image->rotation);
    for (int frame = 1; frame <= foresight; ++frame) {
        const bool swimming = frame * heroSpeed < length;
        const Vec2 hero = swimming ? from + heading * (frame * heroSpeed) : target;
        const Vec2 head = hero + heading * Hero::headCollisionPoint;
        const auto bounces = [&](const auto& jellyfish) {
            return jellyfish->box().contains(head) || jellyfish->box().contains(hero + heading * Hero::halfW);
        };
        const Vec2 centre = boss.at + boss.speed * frame;
        if (getDist(head - centre) <= boss.radius || getDist(hero - centre) <= boss.radius + Hero::halfW) {
            const double offFace = wrapDegrees(getVectorRot(hero - centre) - boss.facing - boss.spin * frame);
            const bool lands = swimming && boss.framesInView > 2 && std::abs(offFace - faceOffset) < faceMargin;
            return {lands ? Outcome::punch : Outcome::trouble, frame};
        }
        if ((frame - 1) * heroSpeed < length && std::ranges::any_of(game.level_objects.jellyfish.itemList, bounces))
            return {Outcome::trouble, frame};
    }
    return {Outcome::clear, foresight, getDist(target - boss.at - boss.speed * foresight) - boss.radius};
}

// Lower is better: a quick punch, else a safe place at arm's length with room to dodge, else the latest trouble.
double costOf(const Forecast& forecast, Vec2 from, Vec2 target) {
    const double effort = target == from ? 0 : 20 + getDist(target - from) / 10;
    if (forecast.outcome == Outcome::punch && forecast.frames <= longestDash) return effort - 1000;
    if (forecast.outcome != Outcome::clear) return 5000 - 100 * forecast.frames;
    const double offGap = forecast.gap - bestGap;
    return effort + (offGap < 0 ? -3 * offGap : offGap) + getDist(target - ring.centre()) / 5;
}

Vec2 chooseTarget(Game& game, const Opponent& boss) {
    const Vec2 from = game.inko.image->position();
    std::vector<Vec2> targets{from};
    for (int angle = 0; angle < 360; angle += 15)
        for (const double length : {45, 90, 140, 220})
            if (const Vec2 target = from + polar(angle, length); ring.contains(target)) targets.push_back(target);
    return std::ranges::min(targets, {},
                            [&](Vec2 target) { return costOf(forecast(game, boss, target), from, target); });
}

} // namespace

void fightBoss(Driver& driver) {
    Game& game = driver.game();
    const auto& bosses = game.level_objects.boss.itemList;
    const auto isBeaten = [&] { return bosses.empty() || bosses.front().mode == BossItem::Mode::killed; };
    Opponent boss;
    for (int frame = 0; isPlaying(game) && !isBeaten(); ++frame, driver.wait()) {
        if (frame == longestFight) throw std::runtime_error("the boss fight does not end");
        boss.see(bosses.front());
        if (game.inko.mode() != HeroMode::waitMove || bosses.front().mode == BossItem::Mode::endKill) continue;
        if (const Vec2 target = chooseTarget(game, boss); target != game.inko.image->position()) driver.tap(target);
    }
}

} // namespace inkaroo::autoplay
