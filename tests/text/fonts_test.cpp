/*
 * Checks the game's named texts, which live in game.fonts and are only lent to the groups that
 * show them. Setting a text changes the shared object wherever it stands. The fixture holds the
 * screens back, so nothing else sets these texts.
 */
#include "support/loaded_game.h"

namespace inkaroo {
namespace {

using NamedTexts = LoadedGame;

TEST_F(NamedTexts, TheSameTextAgainReplaysItsEntry) {
    game.holders.textHolder->insert(game.fonts.setText(FontName::moves, 7));
    run(100);
    EXPECT_DOUBLE_EQ(shown("font_moves").at(0)->xScale, 1.4);
    game.fonts.setText(FontName::moves, game.fonts.getFont(FontName::moves)->text());
    // The entry starts at 6 and has settled at 1.4 within the 100 frames above.
    EXPECT_DOUBLE_EQ(shown("font_moves").at(0)->xScale, 6);
    game.fonts.setText(FontName::moves, " ");
    EXPECT_THAT(shown("font_moves"), testing::IsEmpty());
}

TEST_F(NamedTexts, TheCreditsEnlargeTheLettersForGood) {
    const auto& title = game.fonts.setText(FontName::letters, "a");
    // The credit below is gone at once, yet the title grows from 35.38 to 42.7.
    EXPECT_DOUBLE_EQ(title->height(), 61 * 0.58);
    { const auto credit = game.fonts.addCreditFont(); }
    EXPECT_DOUBLE_EQ(title->height(), 61 * 0.7);
}

TEST_F(NamedTexts, OneOutlivesTheGroupThatBorrowedIt) {
    {
        const auto screen = game.holders.hudHolder->make<Group>();
        screen->insert(game.fonts.getFont(FontName::results));
    }
    game.holders.hudHolder->insert(game.fonts.setText(FontName::results, "1:20"));
    EXPECT_EQ(shown("font_results").size(), 4);
}

} // namespace

} // namespace inkaroo
