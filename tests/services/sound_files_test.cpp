/*
 * Compares the key-to-file and track-to-file lookups with the names in the asset folder. Nothing
 * is played. Keys come from soundKeys(); tracks come from a fixed list of names joined with the
 * music of the levels in both campaigns.
 */
#include "services/sound_files.h"

#include "levels/level_data.h"
#include "platform/desktop/folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace inkaroo {
namespace {

// Asks for exactly one match, so a name listed twice fails just like a missing one.
bool baked(const std::string& file) {
    return std::ranges::count(AssetFolder::find().names(), file) == 1;
}

TEST(SoundFiles, EveryKeyHasABakedFileAndOnlyTheTwoAliasesShareOne) {
    std::set<std::string> files;
    for (const std::string& key : soundKeys()) {
        EXPECT_TRUE(baked(soundFile(key))) << key;
        files.insert(soundFile(key));
    }
    // Each alias adds a key but no new file, so the set ends two short of the key count.
    EXPECT_EQ(files.size(), soundKeys().size() - 2);
}

TEST(SoundFiles, EveryTrackOfAScreenOrALevelIsBaked) {
    std::set<std::string> tracks{"music_gameselect", "music_intro",  "music_8bitbeat", "music_shop",
                                 "music_score",      "music_bonus",  "music_credits",  "music_ingame_2",
                                 "mexican_band1",    "mexican_band2"};
    // Levels count from 1. The supplied function yields 0.5 on each call, which makes the level
    // data repeatable.
    for (const Campaign campaign : {Campaign::normal, Campaign::maya})
        for (int level = 1; level <= levelCount(campaign); ++level)
            tracks.insert(getData(campaign, level, [] { return 0.5; })->music);
    // A level without music would add an empty name, which is no file; erasing it does nothing if
    // it is absent.
    tracks.erase("");
    for (const std::string& track : tracks) EXPECT_TRUE(baked(musicFile(track))) << track;
}

} // namespace

} // namespace inkaroo
