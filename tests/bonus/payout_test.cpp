/*
 * Checks the odds of the pay modes and the contents of gifts by drawing many times from seeded
 * generators, so a run repeats exactly. The first test also follows the count of super plays that
 * choosePayMode keeps in the database, while the second needs no game.
 */
#include "bonus/payout.h"

#include "support/game_fixture.h"

#include <set>

namespace inkaroo {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Payouts = GameFixture;

TEST_F(Payouts, SuperGrowsRarerAndCrappyComesLate) {
    enterSlot();
    Database& database = game().database;
    Random random{7};

    const struct {
        int supers;
        double super;
        double crappy;
    } cases[] = {{0, 1 / 2.0, 0}, {1, 1 / 3.0, 0}, {2, 1 / 4.0, 3 / 8.0}, {10, 1 / 12.0, 11 / 24.0}};

    for (const auto& [supers, super, crappy] : cases) {
        SCOPED_TRACE(supers);
        std::map<PayMode, double> share;
        for (int play = 0; play < 1000; ++play) {
            // Each play starts again from the same saved count, because a super raises it and
            // would change the odds of the next.
            database.save(keys::bonusPayMode, supers);
            const PayMode mode = choosePayMode(database, random);
            share[mode] += 0.001;
            // A super adds one up to a limit of 10: from 2 it goes to 3, and from 10 it stays.
            ASSERT_EQ(database.load(keys::bonusPayMode), std::min(supers + (mode == PayMode::super), 10));
        }
        EXPECT_NEAR(share[PayMode::super], super, 0.04);
        // The tolerance shrinks with the share. Where 0 is expected a single crappy play fails; at
        // 3/8 about 0.047 either way is allowed.
        EXPECT_NEAR(share[PayMode::crappy], crappy, crappy / 8);
    }
}

TEST(Gifts, HoldEitherPearlsOrTeeth) {
    auto draw = [random = Random{7}](PayMode mode) mutable {
        std::set<std::pair<int, int>> seen;
        for (int gift = 0; gift < 200; ++gift) {
            const auto [pearls, teeth] = drawPayout(mode, random);
            seen.emplace(pearls, teeth);
        }
        // The set drops duplicates and sorts by pearls and then teeth, which is the order the
        // expectations below must follow.
        return seen;
    };
    EXPECT_THAT(draw(PayMode::super), ElementsAre(Pair(4, 0), Pair(5, 0)));
    EXPECT_THAT(draw(PayMode::normal),
                ElementsAre(Pair(0, 1), Pair(0, 2), Pair(0, 3), Pair(2, 0), Pair(3, 0), Pair(4, 0), Pair(5, 0)));
    EXPECT_THAT(draw(PayMode::crappy), ElementsAre(Pair(0, 1), Pair(1, 0)));
}

} // namespace
} // namespace inkaroo
