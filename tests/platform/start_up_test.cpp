/*
 * Covers what is settled as the game starts: the command line, the settings file, the documents
 * folder and the pace of the frames. Wrong input is expected to throw, with a message that names
 * the option, or the file and the line, at fault. Files are written to a `TempFolder` of each
 * test's own.
 */
#include "driver/temp_folder.h"
#include "platform/desktop/config_file.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/options.h"
#include "platform/refusal.h"

#include <gmock/gmock.h>

namespace inkaroo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Puts the program's name first, where `argv` has it, so tests list only the words after it. An
// empty result means that there is nothing to run, as after `--version`.
std::optional<Options> parse(std::vector<const char*> words) {
    words.insert(words.begin(), "inkaroo");
    return CommandLine{.program = "inkaroo"}.parse(static_cast<int>(words.size()), words.data());
}

TEST(CommandLines, GiveOptionsOrNameTheMistake) {
    const auto options = parse({"--platform", "iPhone OS", "--screen", "540x1200"});
    EXPECT_EQ(options->platform, PlatformName::iPhoneOS);
    EXPECT_EQ(options->screen, (Vec2{540, 1200}));
    EXPECT_EQ(parse({})->platform, PlatformName::android);
    EXPECT_FALSE(parse({"--version"}));

    // The first word of each is the option, and the message must name it even where its value is
    // what is wrong.
    for (const auto& words : std::vector<std::vector<const char*>>{{"--fast"},
                                                                   {"--platform", "Amiga"},
                                                                   {"--screen", "640"},
                                                                   {"--screen", "0x960"},
                                                                   {"--screen", "640x960x3"}})
        EXPECT_THAT([&] { parse(words); }, ThrowsMessage<std::runtime_error>(HasSubstr(words.front())));
}

TEST(SettingsFiles, OverrideDefaultsAndTheExampleHoldsJustThose) {
    const TempFolder folder;
    Config expected;
    expected.doRumble = true;
    expected.pearls200.googleId = "big";
    // The whole `Config` is compared, so this also shows that settings absent from the file keep
    // their defaults.
    EXPECT_EQ(readConfig(folder.write("a.toml", "doRumble = true\n[products.pearls200]\ngoogleId = 'big'")), expected);
    // Fails when a default is changed in the code but not in the example, or the other way round.
    EXPECT_EQ(readConfig(INKAROO_EXAMPLE_SETTINGS), Config{});
}

TEST(SettingsFiles, AMistakeIsReportedWithFileAndLine) {
    const TempFolder folder;
    // In turn: a wrong type, an unknown name, broken syntax, a value in place of a table, a number
    // in place of text, and an address that is not the web's.
    for (const std::string mistake : {"doRumble = 1", "doRumbel = true", "doRumble = = true", "saves = 'salt'",
                                      "saves.salt = 13", "pages.maker = 'ftp://example.org'"}) {
        const std::string path = folder.write("bad.toml", "# Fine so far.\n" + mistake);
        EXPECT_THAT([&] { readConfig(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(path + " (line 2: ")))
            << mistake;
    }
}

TEST(SettingsFiles, ANameThatIsNoFileIsToldForWhatItIs) {
    const TempFolder folder;
    for (const auto& [path, told] :
         std::vector<std::pair<std::string, std::string>>{{folder.path("absent.toml"), "(it is not there)"},
                                                          {folder.path(), "(it is a folder)"},
                                                          {"/dev/zero", "(it is a device)"}})
        EXPECT_THAT([&] { readConfig(path); }, ThrowsMessage<Refusal>(HasSubstr(path + " " + told)));
}

TEST(DocumentsFolders, AnEmptyNameIsRefusedRatherThanTakenForTheDefault) {
    // No option given and an empty one given must stay apart: the first leaves the choice to the
    // default, the second is refused below.
    EXPECT_EQ(parse({})->documents, std::nullopt);
    const auto options = parse({"--documents", ""});
    ASSERT_EQ(options->documents, "");
    EXPECT_THAT([&] { DocumentsFolder(options->documents, PlatformName::win); },
                ThrowsMessage<Refusal>(HasSubstr("cannot be made")));
}

TEST(FramePacing, GivesSixtyStepsASecondOnAnyDisplayAndBoundsTheCatchUp) {
    for (const int hertz : {30, 60, 144}) {
        FramePacer pacer;
        int steps = 0;
        // Ten seconds of refreshes, each time worked out from its number so that rounding does not
        // add up. At 30 Hz a refresh has to give about two steps, at 144 Hz many give none; the
        // total is 600, give or take the one at either end.
        for (int refresh = 0; refresh < 10 * hertz; ++refresh) steps += pacer.stepsDue(Ms{refresh * 1000.0 / hertz});
        EXPECT_NEAR(steps, 600, 1) << hertz;
        // The clock leaps from 10 s to 60 s, which would be some 3000 steps at once if the
        // catch-up had no bound.
        EXPECT_EQ(pacer.stepsDue(60s), FramePacer::mostCatchUp);
        // The steps beyond the bound are dropped, not owed: the next is due a full step later, not
        // at once.
        EXPECT_NEAR(pacer.timeToNextStep(60s) / toMs(1), 1, 0.01);
    }
}

} // namespace
} // namespace inkaroo
