/*
 * Sends command lines to a driver and checks the JSON that comes back. Commands goes through ask,
 * which parses each answer, and compares reports with the game or with each other. Replays
 * compares the raw answers of several drivers, to show that a run depends on its seed and commands
 * alone.
 */
#include "drive/commands.h"
#include "driver/reports.h"
#include "support/game_fixture.h"

namespace inkaroo {
namespace {

class Commands : public GameFixture {
protected:
    Json ask(const std::string& line) const { return Json::parse(answer(driver(), line)); }
};

TEST_F(Commands, PlayALevelAndReportIt) {
    enterSlot();
    // One touch, begun and ended, makes one move, which the reports below count. The waits let the
    // level open before it and the swim begin after it.
    for (const char* line : {"level normal 2", "wait 90", "touch began 400 600", "touch ended 400 700", "wait 60"})
        ASSERT_FALSE(ask(line).contains("error")) << line;

    const Json state = ask("state");
    const Json table = ask("table normal 2");
    EXPECT_EQ(state["mode"], "inGame");
    EXPECT_EQ(state["moves"], table["moves"].get<int>() - 1);
    EXPECT_EQ(state["hero"]["x"], 400);
    EXPECT_EQ(state["items"]["fish"][0]["x"], table["fish"][0]["x"]);
    EXPECT_EQ(state["music"], table["music"]);
    EXPECT_THAT(state["sounds"], testing::Contains("swim"));
    // Asking for the state hands over the sounds heard so far, so a second request with no wait
    // between finds none.
    EXPECT_THAT(ask("state")["sounds"], testing::IsEmpty());
    EXPECT_TRUE(table["hint"].is_null());
    EXPECT_EQ(ask("scene")["scene"][0],
              (Json{{"file", table["background"]}, {"x", 320}, {"y", 480}, {"width", 640}, {"height", 960}}));
}

TEST_F(Commands, PlayWinsTheLevelOnScreenToItsResults) {
    enterSlot();
    // The command to play takes no level here, so one must be on screen first.
    ASSERT_FALSE(ask("level normal 3").contains("error"));
    const Json played = ask("play");
    EXPECT_GE(played["attempts"], 1);
    EXPECT_EQ(ask("state")["mode"], "showResults");
}

TEST_F(Commands, ABadOneIsAnErrorAndLetsNoTimePass) {
    startUp();
    const FrameNumber frame = game().engine.frame();
    // Covers missing, negative, fractional, huge and non-numeric arguments, bytes that are not
    // UTF-8, and commands that cannot work at this point. Starting a level is among them, because
    // no slot has been entered.
    for (const char* line : {"", "jump", "wait", "wait -1", "wait 1.5", "wait 99999999999", "tap 1", "tap 1 nan",
                             "touch held 1 1", "key home", "app \xff", "table maya 27", "level normal 1", "state now",
                             "press nothing.png", "shot /no/such/folder.png", "play", "play normal 1"})
        EXPECT_TRUE(ask(line).contains("error")) << line;
    // The frame is compared once after the whole list, so it catches a wait that ran partly before
    // failing as well as one that ran in full.
    EXPECT_EQ(game().engine.frame(), frame);
}

TEST(Replays, TheSameSeedAndCommandsGiveTheSameAnswersAndPixelsEvenSideBySide) {
    // A folder for each driver keeps their saved files apart; with one shared, the runs could
    // affect each other.
    const std::array<TempFolder, 3> folders;
    const auto optionsFor = [](const TempFolder& folder) { return Options{PlatformName::win, folder.path()}; };
    Driver first{optionsFor(folders[0]), 7};
    Driver second{optionsFor(folders[1]), 7};
    Driver otherSeed{optionsFor(folders[2]), 8};

    for (const char* line :
         {"wait 150", "tap 320 390", "wait 60", "level normal 10", "wait 100", "tap 300 300", "wait 90"}) {
        // The drivers take turns at each line instead of running one after another, so state
        // shared between them would show up as a difference.
        for (Driver* driver : {&first, &second, &otherSeed})
            ASSERT_THAT(answer(*driver, line), testing::HasSubstr("frame"));
        EXPECT_EQ(answer(first, "state"), answer(second, "state"));
    }
    EXPECT_TRUE(first.pixels().argb == second.pixels().argb);
    // Without this, the match above could also come from pictures that ignore the seed.
    EXPECT_FALSE(first.pixels().argb == otherSeed.pixels().argb);
}

} // namespace
} // namespace inkaroo
