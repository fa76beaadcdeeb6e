/*
 * Drives the sound engine of a loaded game and reads back what the fake phone recorded: effects in
 * `played`, the current track in `music` and the number of streams started in `streams`. Entering
 * a slot matters here, since it brings the sound and music switches into play and lets a stopped
 * track start again.
 */
#include "support/loaded_game.h"

namespace inkaroo {
namespace {

class Sounds : public LoadedGame {
protected:
    SoundEngine& sound = game.sound_engine;
};

TEST_F(Sounds, EffectsFollowTheSlotsSwitchUnlessTheyAreForced) {
    // Five calls leave three records: this one comes before a slot exists and the last one follows
    // the switch-off, so both are dropped, while the forced one gets through without a slot.
    sound.playSound("pop1");
    sound.playSound("button_close", true);
    enterNewSlot();
    sound.playSound("scorecount");
    sound.playSound("pearlSing");
    sound.soundOnOff();
    sound.playSound("pop1");

    ASSERT_EQ(phone.played.size(), 3);
    EXPECT_EQ(phone.played[0].file, "zoom_in.wav");
    EXPECT_EQ(phone.played[0].playback.channel, std::nullopt);
    EXPECT_EQ(phone.played[1].playback.channel, 3);
    EXPECT_TRUE(phone.played[1].playback.loop);
    EXPECT_EQ(phone.played[2].playback.channel, 2);
    EXPECT_THAT(phone.played[2].playback.pitch, testing::AllOf(testing::Ge(0.3), testing::Lt(1)));
    EXPECT_EQ(game.database.find(keys::soundOn), false);
}

TEST_F(Sounds, TheTrackNamedLastRestartsOnlyByAReplayOrInANewSlot) {
    sound.playMusic("music_intro");
    sound.playMusic("music_intro");
    // The count tells a restart from a request that was ignored: one for the first play, two after
    // the replay and three after the new slot.
    EXPECT_EQ(phone.streams, 1);
    sound.stopMusic();
    sound.playMusic("music_intro");
    EXPECT_EQ(phone.music, "");
    sound.replayMusic("music_intro");
    EXPECT_EQ(phone.music, "music_intro.wav");
    enterNewSlot();
    sound.playMusic("music_intro");
    EXPECT_EQ(phone.streams, 3);
    sound.playMusic("");
    EXPECT_EQ(sound.playingMusic(), "");
}

TEST_F(Sounds, ATrackChosenWhileMusicIsOffWaitsForTheSwitch) {
    enterNewSlot();
    sound.playMusic("music_intro");
    sound.musicOnOff();
    sound.playMusic("music_boss");
    EXPECT_EQ(phone.music, "");
    // The boss track brings an effect with it, which is heard although the music switch is off.
    EXPECT_EQ(phone.played.at(0).file, "boss_laugh.wav");
    EXPECT_EQ(game.database.find(keys::musicOn), false);
    sound.musicOnOff();
    EXPECT_EQ(sound.playingMusic(), "music_boss");
}

} // namespace

} // namespace inkaroo
