/*
 * These tests drive the help star frame by frame through the loaded game: init gives it words and
 * options, run lets frames pass, and the results are read from what is shown, the font's current
 * text and the sounds the phone played. TalkingStar enters a new slot and lends the star a hero
 * the tests can move. The last test runs on another fixture and only measures whether each speech
 * fits the balloon.
 */
#include "shop/costumes.h"
#include "support/game_fixture.h"
#include "support/loaded_game.h"

namespace inkaroo {
namespace {

using testing::IsEmpty;

constexpr int slideFrames = 54;

class TalkingStar : public LoadedGame {
protected:
    TalkingStar() {
        enterNewSlot();
        star.hero = hero;
    }

    // Needs the balloon on screen, since at(0) fails on an empty list.
    const Group& whole() const { return *shown("help_balloon").at(0)->parent(); }
    const std::string& words() const { return game.fonts.getFont(FontName::helpStar)->text(); }

    HelpStar& star = game.help_star;
    Owned<Group> hero = game.holders.inkoHolder->make<Group>(screenCentre);
};

TEST_F(TalkingStar, SlidesInAndTalksForAsLongAsItsTextIs) {
    star.init("twenty characters !!");
    // After 54 + 17 = 71 frames the star is in place but silent; the 72nd brings the first voice.
    run(slideFrames + 17);
    EXPECT_EQ(whole().y, 82);
    EXPECT_THAT(phone.played, IsEmpty());
    run(1);
    EXPECT_EQ(phone.played.size(), 1);
    run(120);
    const std::size_t voices = phone.played.size();
    EXPECT_THAT(voices, testing::AllOf(testing::Ge(7), testing::Le(10)));
    // Another 120 frames add no voice, so the talk ended by itself.
    run(120);
    EXPECT_EQ(phone.played.size(), voices);

    hero->y = 169;
    run(1);
    EXPECT_EQ(whole().alpha, 0.4);
    star.stop();
    run(24);
    EXPECT_THAT(shown("help_"), IsEmpty());
}

TEST_F(TalkingStar, RisesFromBelowAndComesBackInPlaceAfterASuddenStop) {
    star.init("one", {.yOffset = 620});
    EXPECT_EQ(whole().y, 1160);
    run(slideFrames);
    star.stop(true);
    star.init("two", {.yOffset = 620});
    // No frame runs between the sudden stop and this init, so 737 is where the star is put at
    // once; the first init started it at 1160.
    EXPECT_EQ(whole().y, 737);
    EXPECT_EQ(words(), "two");
}

TEST_F(TalkingStar, TheLatestTextAlwaysWins) {
    star.init("waiting", {.delay = 500ms});
    star.init("on its way");
    run(10);
    star.init("latest");
    run(100);
    EXPECT_EQ(words(), "latest");

    // Only two frames pass here, against the 24 the first test gives an exit, so init arrives soon
    // after the stop. The star must still settle at 82.
    star.stop();
    run(2);
    star.init("stay");
    run(100);
    EXPECT_EQ(words(), "stay");
    EXPECT_EQ(whole().y, 82);
}

using HelpBalloon = GameFixture;

TEST_F(HelpBalloon, HoldsTheLongestTextsBeforeAndAfterTheCreditsEnlargeTheLetters) {
    std::vector<std::pair<std::string, double>> speeches{{"stop fooling around and pop the bubble!", 0.77},
                                                         {"feed vodada 10 pearls to start minigame!", 0.77},
                                                         {"hi there! lets tap the circle!", 0.8},
                                                         {"your brain is ready for level one!", 0.82},
                                                         {"now go to|the treasure!", 0.85},
                                                         {"accelerate your brain!!", 0.9}};
    for (const Costume& upgrade : costumes(CostumeType::upg)) speeches.emplace_back(upgrade.description, 0.7);
    enterSlot();
    game().help_star.init("here");
    // The balloon is measured once, after the slide, and serves as the yardstick for every text
    // below.
    driver().wait(slideFrames);
    const Rect balloon = driver().find("help_balloon.png").value();

    for (const bool afterCredits : {false, true}) {
        // Held for one pass of the loop; the first pass holds an empty handle and so measures the
        // letters as they were.
        const auto credit = afterCredits ? game().fonts.addCreditFont() : Owned<BitmapText>{};
        for (const auto& [words, scale] : speeches) {
            game().help_star.init(words, {.scale = scale});
            const Rect text = game().fonts.getFont(FontName::helpStar)->contentBounds();
            // Clear of the tail and the outline.
            EXPECT_GT(text.x, balloon.x + 30) << words;
            EXPECT_LT(text.height, balloon.height - 20) << words;
        }
    }
}

} // namespace

} // namespace inkaroo
