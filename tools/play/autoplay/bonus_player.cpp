/*
 * Starts the bonus game with one tap on the creature, then looks each frame for a gift or an
 * unbroken shell near the resting hero and taps it, until the attempt is over.
 */
#include "autoplay/attempt.h"

namespace inkaroo::autoplay {
namespace {

constexpr Vec2 creature{320, 340};
constexpr int framesUntilCreatureLands = 170;
constexpr Rect water{35, 35, 570, 810};
// Anything further away has drifted off before the hero gets there.
constexpr double pounce = 260;

std::optional<Vec2> findPrey(const BonusRound& round, Vec2 hero) {
    const auto isNear = [&](Vec2 at) { return water.contains(at) && getDist(at - hero) < pounce; };
    // Gifts go first: one in reach is chosen even when a shell is closer.
    for (const auto& gift : round.gifts)
        if (isNear(gift->group->position())) return gift->group->position();
    for (const auto& shell : round.shells)
        if (!shell->broken() && isNear(shell->group->position())) return shell->group->position();
    return std::nullopt;
}

} // namespace

void playBonusGame(Driver& driver) {
    Game& game = driver.game();
    // A reference, since the round may be created only after the tap below.
    const auto& round = game.mini_game.round;
    driver.wait(framesUntilCreatureLands);
    driver.tap(creature);
    if (!driver.waitUntil([&] { return round && !round->gifts.empty(); }))
        throw std::runtime_error("the bonus game does not start; it costs ten pearls");

    for (; isPlaying(game); driver.wait())
        if (game.inko.mode() == HeroMode::waitMove)
            if (const auto prey = findPrey(*round, game.inko.image->position())) driver.tap(*prey);
}

} // namespace inkaroo::autoplay
