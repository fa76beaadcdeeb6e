#pragma once

#include "driver/driver.h"
#include "solver/plan.h"

// The players of one attempt at a level. They only look at the game and tap.
namespace inkaroo::autoplay {

// In a level whose play has begun: until the chest is reached or the level is lost.
bool isPlaying(Game& game);
// Runs until a tap would be acted on at once, or the attempt is over.
void awaitTurn(Driver& driver);
// The cannon that the hero sits in, if any.
const CannonItem* holderOf(Game& game);

// Makes a plan's touches at their moments, and empties each gun that it comes by.
void followPlan(Driver& driver, const solver::Plan& plan);
// Fires at robot fish until the gun is empty.
void emptyGun(Driver& driver);
// Keeps its distance and darts at the boss's face, until one of the two is beaten.
void fightBoss(Driver& driver);
// Feeds the creature and chases shells and gifts until the moves or the time run out.
void playBonusGame(Driver& driver);

} // namespace inkaroo::autoplay
