/*
 * Reads the hero's mode and the play state to tell the players whether an attempt is still on,
 * when the next tap will count, and which cannon holds the hero.
 */
#include "autoplay/attempt.h"

namespace inkaroo::autoplay {

bool isPlaying(Game& game) {
    const HeroMode hero = game.inko.mode();
    return game.game_main.playState().mode != PlayMode::tryAgain && hero != HeroMode::waitFinish &&
           hero != HeroMode::finish;
}

void awaitTurn(Driver& driver) {
    Game& game = driver.game();
    const bool came = driver.waitUntil([&] {
        const HeroMode mode = game.inko.mode();
        // A lost or finished attempt also ends the wait, so callers must check isPlaying
        // afterwards.
        return !isPlaying(game) || mode == HeroMode::waitMove || mode == HeroMode::inCannon || mode == HeroMode::gun;
    });
    if (!came) throw std::runtime_error("the hero never comes to rest");
}

const CannonItem* holderOf(Game& game) {
    if (game.inko.mode() != HeroMode::inCannon) return nullptr;
    for (const auto& cannon : game.level_objects.cannon.itemList)
        if (cannon.get() == game.inko.attachedToObject()) return cannon.get();
    return nullptr;
}

} // namespace inkaroo::autoplay
