/*
 * Draws the bonus rewards by chance, first a mode for the play and then the contents of single
 * gifts in that mode. The count of super draws is the only thing stored between plays.
 */
#include "bonus/payout.h"

#include "engine/random.h"
#include "frame/constants.h"
#include "store/database.h"

namespace inkaroo {
namespace {

constexpr int maxSupersCounted = 10;
constexpr int supersBeforeCrappy = 2;

} // namespace

PayMode choosePayMode(Database& database, Random& random) {
    const int supers = database.load(keys::bonusPayMode);
    // With 0 supers stored the odds are 1 in 2, with 3 they are 1 in 5, and from 10 on they stay
    // at 1 in 12.
    if (random.oneIn(2 + supers)) {
        if (supers < maxSupersCounted) database.save(keys::bonusPayMode, supers + 1);
        return PayMode::super;
    }
    return random.oneIn(2) && supers >= supersBeforeCrappy ? PayMode::crappy : PayMode::normal;
}

Payout drawPayout(PayMode mode, Random& random) {
    if (mode == PayMode::super) return {.pearls = random.integer(4, 5)};
    if (mode == PayMode::crappy) return random.oneIn(4) ? Payout{.pearls = 1} : Payout{.teeth = 1};
    if (random.oneIn(2)) return {.pearls = random.integer(minShowPearls, maxShowPearls)};
    return {.teeth = drawTeeth(random)};
}

int drawTeeth(Random& random) {
    return random.integer(1, 3);
}

} // namespace inkaroo
