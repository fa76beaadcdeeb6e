/*
 * Starts the whole game on save files of older layouts and steps it frame by frame through the
 * migrations to version 3. A test writes raw rows, runs an exact number of frames, and then looks
 * at the loader, the live database or, once the game has let go of the file, the rows on disk. The
 * frame counts are part of what is tested: a migration that gains or loses a step shifts where
 * these runs break off, so the constants must change with it.
 */
#include "app/game.h"
#include "full_disk.h"
#include "save_rows.h"

#include <gmock/gmock.h>

namespace inkaroo {
namespace {

// Each takes a frame for every step and one to finish.
constexpr int versionTwoFrames = 413;
constexpr int versionThreeFrames = 157;
// The loader stays at this stage while migrations run. Without one, the third step already moves
// it on to stage 4.
constexpr int storeStage = 3;

class Migration : public testing::Test {
protected:
    // On this platform an integrity row repeats its value, so the expected rows can be written by
    // hand with desktopRows.
    Migration() { phone.platformName = PlatformName::macOSX; }

    void writeVersionOne() {
        writeRows(phone, "zero", {{"shop", "hat.tophat,acc.beard,hat.unheardOf,hat.bear,acc.headphones"}});
        writeRows(phone, "one", oldSlot);
        writeRows(phone, "two", desktopRows({{"dress_acc_name", "unheardOf"}}, {{"gameMode", "new"}}));
    }

    // Starts the game and stops it dead after that many frames of the migrations.
    void runFor(int frames) {
        game.emplace(phone.platform, 1);
        // The steps that reach the store stage come on top, so 0 frames means three steps and -1
        // stops one step short of that stage.
        for (int frame = 0; frame < storeStage + frames; ++frame) game->step();
    }

    void expectVersionOneConverted() {
        EXPECT_EQ(game->popups.top(), nullptr);
        game.reset();
        // The unknown hat is dropped and the rest keep their order. An item can change its kind as
        // well as its id: hat.bear becomes acc_13 and acc.headphones becomes hat_5.
        EXPECT_EQ(readRows(phone, "zero"),
                  desktopRows({}, {{"databaseVersion", "3"}, {"shop", ",hat_2,acc_15,acc_13,hat_5"}}));
        // Pearls double from 35 to 70, while scores and times start afresh: 800 becomes 0 and 77
        // becomes 9999999.
        EXPECT_EQ(readRows(phone, "one"), newSlot);
        // A slot whose game is still "new" gains no level keys; it merely loses the accessory
        // nobody knows.
        EXPECT_EQ(readRows(phone, "two"), desktopRows({{"dress_acc_name", ""}}, {{"gameMode", "new"}}));
    }

    // clang-format off
    const Rows oldSlot = desktopRows(
        {{"gameMode", "play"}, {"dress_hat_name", "tophat"}, {"dress_acc_name", "headphones"},
         {"dress_upg_names", "gunlaser,jetpack,aimlaser"}, {"levelHiscore3", "800"}, {"timeRecord3", "77"},
         {"pearlLevel25", "4"}},
        {{"totalPearls", "35"}, {"totalScore", "800"}, {"highestlevel", "3"}, {"levelMode3", "played"}, {"hint3", "1"}});
    // The headphones were bought as a hat and are worn as an accessory; the upgrades were never bought.
    const Rows newSlot = desktopRows(
        {{"gameMode", "play"}, {"dress_hat_name", "2"}, {"dress_acc_name", "5"}, {"dress_upg_names", ""},
         {"oldLevelType", "nil"}, {"levelSelectMode", "normal"}, {"shopMode", "1"}, {"levelType", "normal"}},
        {{"totalPearls", "70"}, {"totalScore", "0"}, {"highestlevel", "3"}, {"normalhighestlevel", "3"},
         {"mayahighestlevel", "1"}, {"normallevelMode3", "played"}, {"normallevelHiscore3", "0"},
         {"normaltimeRecord3", "9999999"}, {"normalhint3", "1"}, {"normalpearlLevel25", "4"}, {"bonusPayMode", "0"},
         {"levelCost", "40"}, {"mayalevelMode1", "open"}, {"mayalevelHiscore1", "0"}, {"mayatimeRecord1", "9999999"},
         {"mayapearlLevel1", "1"}});
    // clang-format on

    FakePhone phone;
    std::optional<Game> game;
};

TEST_F(Migration, VersionOneRunsBothMigrationsWhileTheLoaderWaits) {
    writeVersionOne();
    runFor(versionTwoFrames + versionThreeFrames);
    EXPECT_EQ(game->loader.stage(), storeStage);
    // 573 steps have run and the wheel has turned on 572 of them, so the angle is 2860, not
    // wrapped at 360.
    EXPECT_EQ(game->loader.wheelAngle(), 5 * (2 + versionTwoFrames + versionThreeFrames));
    game->step();
    EXPECT_EQ(game->loader.stage(), storeStage + 1);
    expectVersionOneConverted();
}

TEST_F(Migration, AnInterruptedOneLeavesNoTraceAndEndsTheSame) {
    writeVersionOne();
    // One frame short of finishing the first migration. Suspending and leaving the game there must
    // not write the half-done work, although both are moments to save.
    runFor(versionTwoFrames - 1);
    game->appEvent(AppEvent::suspend);
    game->appEvent(AppEvent::exit);
    EXPECT_EQ(readRows(phone, "one"), oldSlot);

    runFor(100);
    // The run before got 100 frames in and left nothing, so this one needs all 413 again. Its 50
    // more break off the second migration, and as the first is on disk by then, the last run needs
    // just 157.
    runFor(versionTwoFrames + 50);
    runFor(versionThreeFrames);
    expectVersionOneConverted();
}

// By version 1's own words, before any step could carry it over as something else.
TEST_F(Migration, AVersionOneValueThatItNeverWroteIsDamage) {
    for (const auto& [key, value] : {std::pair{"levelMode3", "playef"}, {"timeRecord3", "7#"}, {"gameMode", "plax"}}) {
        std::filesystem::remove(phone.documentPath("data.db"));
        writeRows(phone, "zero", {{"shop", "hat.tophat"}});
        // The integrity row, where the key has one, is changed along with the value. The two
        // agree, and it is the wording alone that gives the damage away.
        Rows slot = oldSlot;
        for (auto& [row, text] : slot)
            if (row == key || row == std::string{"#"} + key) text = value;
        writeRows(phone, "one", slot);
        EXPECT_THROW(runFor(0), Refusal) << key;
        EXPECT_EQ(readRows(phone, "one"), slot) << key;
    }
}

TEST_F(Migration, KeepsTheIdsThatItDoesNotKnowAndACopyOfTheFileAsItWas) {
    writeRows(phone, "zero", {{"shop", "hat.tophat,hat_7,upg_2,upg.gunlaser"}});
    const Rows slot = desktopRows({{"gameMode", "play"}, {"dress_hat_name", "7"}, {"dress_upg_names", "gunlaser,2"}},
                                  {{"totalPearls", "2147483000"}});
    writeRows(phone, "one", slot);
    runFor(versionTwoFrames + versionThreeFrames);
    EXPECT_EQ(game->database.load(keys::dress_hat_name, 1), "7");
    // gunlaser becomes 3 and the unknown 2 stays. Both are in the shop list above; upgrades that
    // were never bought would be taken off.
    EXPECT_EQ(game->database.load(keys::dress_upg_names, 1), ",3,2");
    // Twice 2147483000 does not fit an int, so the doubling stops at the greatest one.
    EXPECT_EQ(game->database.load(keys::totalPearls, 1), std::numeric_limits<int>::max());
    game.reset();

    // At the start, whose shop has no integrity row, and before each migration.
    const auto copies = copiesOf(phone);
    ASSERT_EQ(copies.size(), 3);
    EXPECT_EQ(readRows(copies.front(), "one"), slot);
}

TEST_F(Migration, OnlyAFileOfAnOlderLayoutIsMigrated) {
    // The key normallevelMode1 belongs to the newer layout and outweighs a version row that is
    // missing, says 1 or makes no sense. Only that row is put right; a migration would have
    // doubled the 35 pearls.
    const Rows current = desktopRows({{"gameMode", "play"}}, {{"totalPearls", "35"}, {"normallevelMode1", "open"}});
    for (const std::string version : {"", "1", "one"}) {
        phone.platformName = PlatformName::macOSX;
        std::filesystem::remove(phone.documentPath("data.db"));
        if (version.empty())
            writeRows(phone, "zero", desktopRows({}, {{"shop", ",hat_6"}}));
        else
            writeRows(phone, "zero", desktopRows({{"databaseVersion", version}}, {{"shop", ",hat_6"}}));
        writeRows(phone, "one", current);
        runFor(0);
        EXPECT_EQ(game->loader.stage(), storeStage + 1) << version;
        game.reset();
        EXPECT_EQ(readRows(phone, "one"), current) << version;
        EXPECT_EQ(readRows(phone, "zero"), desktopRows({}, {{"databaseVersion", "3"}, {"shop", ",hat_6"}})) << version;
    }
}

// A file whose version row is lost while its level keys are still those of version 1. One whose row says current is
// current, and such keys in it are damage.
TEST_F(Migration, AHalfConvertedVersionOneFileRunsItsMigrationAgainFromTheStart) {
    writeRows(phone, "zero", desktopRows({}, {{"shop", ",hat_6"}}));
    Rows slot = oldSlot;
    // A level key left by the first try sits among the old ones. Level 1 must keep it, while level
    // 3 gets its mode from the old levelMode3.
    slot.merge(desktopRows({}, {{"normallevelMode1", "played"}}));
    writeRows(phone, "one", slot);
    // The extra frame lets the loader move on after the migrations.
    runFor(versionTwoFrames + versionThreeFrames + 1);
    EXPECT_EQ(game->loader.stage(), storeStage + 1);
    EXPECT_EQ(game->database.load(keys::levelMode(Campaign::normal, 3), 1), LevelMode::played);
    EXPECT_EQ(game->database.load(keys::levelMode(Campaign::normal, 1), 1), LevelMode::played);
    EXPECT_EQ(game->database.load(keys::shop), ",hat_6");
    EXPECT_EQ(game->popups.top(), nullptr);
}

TEST_F(Migration, WithoutRoomForACopyTheGameIsRefusedAndTheFileLeftAsItWas) {
    writeRows(phone, "zero", {{"databaseVersion", "2"}});
    const Rows slot = desktopRows({{"gameMode", "play"}}, {{"totalScore", "5"}, {"normallevelHiscore1", "120"}});
    writeRows(phone, "one", slot);
    // Stops just before the store stage, so the file opens normally and the disk is full only when
    // the copy is due. The copy comes first, which is why no row has changed when it fails.
    runFor(-1);
    {
        const FullDisk full;
        EXPECT_THROW(game->step(), Refusal);
    }
    game.reset();
    EXPECT_EQ(readRows(phone, "one"), slot);
    EXPECT_THAT(copiesOf(phone), testing::IsEmpty());
}

TEST_F(Migration, VersionTwoSumsTheBestScoresOfBothCampaigns) {
    writeRows(phone, "zero", {{"databaseVersion", "2"}});
    const Rows scores{{"totalScore", "5"}, {"normallevelHiscore25", "120"}, {"mayalevelHiscore26", "300"}};
    writeRows(phone, "one", desktopRows({{"gameMode", "play"}}, scores));
    runFor(versionThreeFrames);
    // The sum 120 + 300 replaces the old total of 5 and is not added to it. Slot 2 was never
    // played and gets no total.
    EXPECT_EQ(game->database.load(keys::totalScore, 1), 420);
    EXPECT_FALSE(game->database.has(keys::totalScore, 2));
    EXPECT_EQ(game->database.load(keys::databaseVersion), 3);
}

TEST_F(Migration, ANewerVersionIsLeftAlone) {
    writeRows(phone, "zero", {{"databaseVersion", "4"}});
    // Even level keys of version 1 do not set off a migration when the version row is ahead of the
    // game.
    writeRows(phone, "one", oldSlot);
    runFor(0);
    EXPECT_EQ(game->loader.stage(), storeStage + 1);
    game.reset();
    EXPECT_EQ(readRows(phone, "one"), oldSlot);
}

TEST_F(Migration, TamperingFoundOnTheWayWipesEverythingAtThePressOfTheButton) {
    writeRows(phone, "one", {{"gameMode", "play"}, {"totalPearls", "9000"}, {"#totalPearls", "9"}});
    // Well short of the 413 frames, so the tampering shows up while the migration is under way.
    runFor(100);
    ASSERT_NE(game->popups.top(), nullptr);
    EXPECT_EQ(game->popups.top()->message(), "nuh ah ah||you didn't say the magic word!");
    EXPECT_FALSE(phone.exitRequested);

    // The wipe and the exit hang on this touch; until then the popup just waits.
    game->touch({TouchPhase::ended, game->popups.top()->ok.image->contentBounds().centre()});
    EXPECT_TRUE(phone.exitRequested);
    game->step();
    game->appEvent(AppEvent::exit);
    for (const char* table : {"zero", "one", "two", "three"}) EXPECT_THAT(readRows(phone, table), testing::IsEmpty());
    // At the start, whose file did not match its integrity rows, before the migration and before the wipe.
    const auto copies = copiesOf(phone);
    ASSERT_EQ(copies.size(), 3);
    // The newest copy still has the tampered rows, so the wipe can be undone by hand and the
    // broken-off migration had changed nothing on disk.
    EXPECT_EQ(readRows(copies.back(), "one"),
              (Rows{{"gameMode", "play"}, {"totalPearls", "9000"}, {"#totalPearls", "9"}}));
}

} // namespace

} // namespace inkaroo
