/*
 * Covers play time, the signed statistics form and analytics events. The first tests use a loaded
 * game on a fake phone, where posts are simply collected; the upload test starts a whole game and
 * sends to a loopback server. The analytics test builds a fresh phone for each platform, so no
 * events carry over from one to the next.
 */
#include "support/game_fixture.h"
#include "support/loaded_game.h"
#include "util/hmac.h"

namespace inkaroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Statistics = LoadedGame;

TEST_F(Statistics, PlayTimeAddsUpItsPeriodsAndTheFirstCompletionStands) {
    enterNewSlot();
    // These 600 frames precede start() and must not count. After it come 60 + 30 = 90 frames up to
    // the first completion, saved as 1.5, and 60 more make the total 2.5. The timer is not started
    // again after saveAndReset(), so that call has to open the next period itself.
    run(600);
    game.playTimer.start();
    run(60);
    game.playTimer.saveAndReset();
    run(30);
    game.playTimer.saveCompleteTime();
    run(60);
    game.playTimer.saveCompleteTime();
    game.playTimer.saveAndReset();
    EXPECT_EQ(game.database.load(keys::timeComplete), 1.5);
    EXPECT_EQ(game.database.load(keys::timeTotal), 2.5);
}

TEST_F(Statistics, TheSignedFormIsSentOnlyFromASlot) {
    phone.config.statisticsKey = "01234567-89ab-cdef-0123-456789abcdef";
    // No slot is chosen yet, so this call must add nothing; the list of posts below holds a single
    // form.
    game.playTimer.saveRemote();
    game.settings.gameNumber = 2;
    game.settings.levelProgress = 7;
    // The dot is percent-encoded, so 12.5 appears as 12%2E5. No completion time is saved here, and
    // the form carries 0 for it.
    game.database.save(keys::timeTotal, 12.5);
    game.database.save(keys::totalScore, 420);
    game.playTimer.saveRemote();
    // The signature is that of `openssl dgst -md5 -hmac`.
    EXPECT_THAT(phone.posts, ElementsAre("device_id=phone%2D1+a&save_slot=2&level_progress=7&total_play_time=12%2E5"
                                         "&time_to_complete=0&total_score=420&key=3206b884b1e929dbdebd7335c485e312"));
    EXPECT_THAT(phone.printed, IsEmpty());
}

using StatisticsUpload = GameFixture;

TEST_F(StatisticsUpload, AServerCanVerifyWhatItReceives) {
    const LoopbackServer server;
    // The server's address is known only once it runs, so the settings are written after it is
    // created and before the game starts.
    useSettings("[statistics]\nkey = 'shared-secret'\nurl = '" + server.url() + "/stats'");
    startUp();
    game().settings.gameNumber = 3;
    game().playTimer.saveRemote();
    ASSERT_TRUE(waitForNetwork([&] { return !server.posts().empty(); }));

    const auto [path, body] = server.posts().front();
    // The signature covers the text before the last "&key=", so the form is cut there and signed
    // again with the shared secret.
    const std::string form = body.substr(0, body.rfind("&key="));
    EXPECT_EQ(path, "/stats");
    EXPECT_THAT(form, testing::HasSubstr("&save_slot=3&"));
    EXPECT_EQ(body, form + "&key=" + hmacMd5("shared-secret", form));
}

TEST(AnalyticsEvents, OnlyPhonesSendThemEachUnderItsOwnKey) {
    using enum PlatformName;
    for (const auto& [name, key] : {std::pair{iPhoneOS, "APPLE"}, {android, "DROID"}, {win, ""}, {macOSX, ""}}) {
        FakePhone phone;
        phone.platformName = name;
        phone.config.analyticsKeyApple = "APPLE";
        phone.config.analyticsKeyAndroid = "DROID";
        AnalyticsUtils analytics{phone.platform};
        // init() is what logs "app_start", so a phone ends up with two events although the test
        // logs one.
        analytics.init();
        analytics.logEvent("screen_shop");
        EXPECT_EQ(phone.analyticsKey, key);
        if (isPhone(name)) {
            EXPECT_THAT(phone.events, ElementsAre("app_start", "screen_shop"));
        } else {
            EXPECT_THAT(phone.events, IsEmpty());
        }
    }
}

} // namespace

} // namespace inkaroo
