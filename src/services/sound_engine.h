#pragma once

#include "engine/random.h"
#include "engine/signal.h"
#include "platform/audio.h"

#include <map>
#include <string>

namespace inkaroo {

class Database;

// The reserved channels. Every other effect takes a free one.
enum class Channel { music = 1, pearlSing, scorecount };

// Plays all effects and music, as far as the slot's two switches allow.
class SoundEngine {
public:
    // The music of the level that is about to begin; empty for none.
    std::string nextMusic;
    // The key of each effect that is really heard.
    Signal<std::string_view> played;

    SoundEngine(Audio& device, Database& store, Random& chance);
    void loadSounds();
    // Takes the switches of the slot in play, and forgets the music without stopping it.
    void initVolumes();

    // Silent before a slot is entered and while its sound is off, unless it is forced. An unknown key throws.
    void playSound(std::string_view key, bool force = false);
    // Plays one of the keys `family` 1 to `count`, and gives its length.
    Ms playOneOf(std::string_view family, int count);

    // Does nothing for the name that it was given last, even after `stopMusic`. An empty name stops the music.
    void playMusic(std::string_view name);
    // From its start, whatever played last. While music is off it still takes the name, so that a tune chosen
    // meanwhile (the credits') does not follow the player back to the map.
    void replayMusic(std::string_view name);
    void stopMusic();
    // Also lets `playMusic` start the same track again.
    void forgetMusic();
    void stopChannel(Channel channel);
    // The track that is heard; empty for none.
    const std::string& playingMusic() const { return heard; }

    // Switching sound off also stops the effects that play, so that no loop plays on.
    void soundOnOff();
    void musicOnOff();
    // Whether music is heard, the movies' sound with it.
    bool musicIsOn() const { return musicOn; }

private:
    const Sound& sound(std::string_view key) const;
    void switchMusic(std::string name);

    Audio& audio;
    Database& database;
    Random& random;
    std::map<std::string, Sound, std::less<>> sounds;
    std::optional<bool> soundOn;
    bool musicOn = true;
    std::string currentMusic;
    // Whether the music channel's track was started in this slot.
    bool streaming = false;
    std::string heard;
};

} // namespace inkaroo
