/*
 * Shares a score from the options screen and opens the leaderboard, and checks what leaves the
 * game and what the player is told. openOptions() writes the settings before it enters the slot,
 * then saves the score and opens the options; choose() taps through to one of the two ways of
 * sharing. A feed post goes to a server within the test, whereas a short message is an address
 * handed to the system to open. The leaderboard tests start the game anew for a chosen platform.
 */
#include "support/progress_fixture.h"
#include "util/form.h"

namespace inkaroo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// A regular expression for form-encoded text: spaces arrive as plus signs, which need escaping
// here, and one of three words may stand before the score. The game's name follows from the next
// string.
const std::string boast = "I\\+have\\+achieved\\+a\\+(sizzling|fantastic|bubbly)\\+total\\+score\\+of\\+1200\\+in\\+";
const std::string dare = "Inkaroo%21%0D%0ABeat\\+me\\+if\\+you\\+can%21";
const std::string page = "https://social.example/inkaroo";

class Sharing : public ProgressFixture {
protected:
    void openOptions(const std::string& graphHost) {
        useSettings("pages.social = '" + page + "'\n[sharing]\nscorePicture = 'https://game.example/score.png'\n" +
                    "shortMessageHost = 'https://short.example'\ngraphHost = '" + graphHost + "'");
        enterSlot();
        game().database.save(keys::totalScore, 1200);
        journey::pressCorner(driver(), Corner::right);
    }
    void choose(Vec2 choice) const {
        driver().wait(120);
        driver().tapOn("button_social.png");
        driver().wait(60);
        driver().tap(choice);
    }

    static constexpr Vec2 feed{380, 780};
    static constexpr Vec2 shortMessage{500, 780};
    LoopbackServer server;
};

TEST_F(Sharing, AFeedPostReachesTheNetworkWithItsFiveFields) {
    openOptions(server.url());
    choose(feed);
    EXPECT_EQ(awaitNotice(), "your score is posted to facebook!");
    // Has to be an ASSERT, since the lines below index the first post.
    ASSERT_EQ(server.posts().size(), 1);
    EXPECT_EQ(server.posts()[0].path, "/me/feed");
    EXPECT_THAT(server.posts()[0].body,
                MatchesRegex("name=Download\\+Inkaroo\\+To\\+Compete\\+With\\+Me&link=" + urlencode(page) +
                             "&caption=" + boast + dare + "&picture=" + urlencode("https://game.example/score.png?t=") +
                             "[0-9]{10}&actions=.*"));
    // Compared as plain text, because the plus signs in the encoded value would act as repeats in
    // a regular expression.
    EXPECT_THAT(server.posts()[0].body,
                testing::EndsWith(urlencode(R"([{"link":")" + page + R"(","name":"Get It Now!"}])")));
    answer(PopupButton::ok);
    EXPECT_EQ(popupText(), "");
}

TEST_F(Sharing, APostThatWasNotAcceptedIsNotCalledPosted) {
    server.replyWith(400, R"({"error": "no permission"})");
    // Refused, unreachable, and not set up.
    for (const std::string& host : {server.url(), LoopbackServer{}.url(), std::string{}}) {
        // Runs the whole way again for each host, so that the notice comes from this host's
        // settings.
        openOptions(host);
        choose(feed);
        EXPECT_THAT(awaitNotice(), HasSubstr("we can't seem to reach facebook")) << host;
    }
}

TEST_F(Sharing, AShortMessageKeepsItsHashtag) {
    openOptions("");
    choose(shortMessage);
    // The hash sign has to arrive as %23. Left bare it would start the fragment of the address and
    // cut off the text after it.
    EXPECT_THAT(driver().openedUrls(), ElementsAre(MatchesRegex("https://short.example/intent/tweet\\?text=" + boast +
                                                                "%23" + dare + "&url=" + urlencode(page))));
}

class Leaderboard : public ProgressFixture {
protected:
    void startOn(PlatformName platform) {
        // The platform has to be set before startUp(), which starts the game with these options.
        options.platform = platform;
        startUp();
        journey::awaitScreen(driver(), ScreenMode::showGameSelectScreen);
    }
    void tapBubble() const {
        driver().wait(300);
        driver().tapOn("gcBubble.png");
        driver().wait();
    }
};

TEST_F(Leaderboard, ItOpensOnceThePlayerHasAgreed) {
    startOn(PlatformName::iPhoneOS);
    EXPECT_THAT(popupText(), HasSubstr("sync with gamecenter"));
    answer(PopupButton::cancel);

    // Starting again after a refusal does not bring the question back by itself. Tapping the
    // bubble does, and once that is confirmed the next tap opens the board.
    startOn(PlatformName::iPhoneOS);
    EXPECT_EQ(popupText(), "");
    tapBubble();
    EXPECT_FALSE(onScreen("Leaderboard"));
    answer(PopupButton::confirm);
    tapBubble();
    EXPECT_TRUE(onScreen("Leaderboard"));

    // The consent outlasts a restart, so one tap is enough here.
    startOn(PlatformName::iPhoneOS);
    tapBubble();
    EXPECT_TRUE(onScreen("Leaderboard"));
}

TEST_F(Leaderboard, OtherPlatformsHaveNone) {
    startOn(PlatformName::android);
    // As long as tapBubble() waits for the bubble, so its absence is not a matter of looking too
    // early.
    driver().wait(300);
    EXPECT_EQ(popupText(), "");
    EXPECT_FALSE(onScreen("gcBubble.png"));
}

} // namespace
} // namespace inkaroo
