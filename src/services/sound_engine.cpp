/*
 * Keeps the loaded effects by key and plays them, and the music, under the slot's two switches.
 * `loadSounds` has to run before an effect is played, and `initVolumes` before one is heard
 * unforced. Music goes through `switchMusic`, which notes the wanted tune in `currentMusic` even
 * while music is off; `heard` names only a tune that was really started. That is how `musicOnOff`
 * can bring back the tune asked for last.
 */
#include "services/sound_engine.h"

#include "services/sound_files.h"
#include "store/database.h"

#include <stdexcept>

namespace inkaroo {
namespace {

constexpr double lowestSongPitch = 0.3;
constexpr double musicVolume = 1;

constexpr int number(Channel channel) {
    return static_cast<int>(channel);
}

} // namespace

SoundEngine::SoundEngine(Audio& device, Database& store, Random& chance)
    : audio(device), database(store), random(chance) {
    // `scorecount` is the last channel, so its number, 3, is also how many are reserved. A channel
    // added after it would have to take its place here.
    audio.reserveChannels(number(Channel::scorecount));
}

void SoundEngine::loadSounds() {
    std::map<std::string, Sound> byFile;
    for (const std::string& key : soundKeys()) {
        const std::string file = soundFile(key);
        // Keys with the same file share one load: `zoomIn` and `button_close` both lead to
        // `zoom_in.wav`.
        if (!byFile.contains(file)) byFile[file] = audio.load(file);
        sounds[key] = byFile[file];
    }
}

void SoundEngine::initVolumes() {
    // Stays empty when the slot has no stored value, and `playSound` treats that like off.
    soundOn = database.find(keys::soundOn);
    musicOn = database.load(keys::musicOn);
    currentMusic.clear();
    streaming = false;
}

void SoundEngine::playSound(std::string_view key, bool force) {
    const bool on = soundOn == true;
    if (!on && !force) return;

    Playback playback;
    // With sound off, even a forced key keeps the plain playback, so it cannot start the loop.
    if (on && key == "scorecount") playback = {.channel = number(Channel::scorecount), .loop = true};
    if (on && key == "pearlSing")
        playback = {.channel = number(Channel::pearlSing), .pitch = random.between(lowestSongPitch, 1)};
    audio.play(sound(key), playback);
    played.emit(key);
}

Ms SoundEngine::playOneOf(std::string_view family, int count) {
    const std::string key = std::string{family} + std::to_string(random.integer(1, count));
    playSound(key);
    return sound(key).length;
}

void SoundEngine::playMusic(std::string_view name) {
    if (name.empty() || name != currentMusic) switchMusic(std::string{name});
}

void SoundEngine::replayMusic(std::string_view name) {
    switchMusic(std::string{name});
}

void SoundEngine::switchMusic(std::string name) {
    if (name.empty()) return stopMusic();
    if (name == "music_boss") playSound("bossLaugh");
    // Noted before `musicOn` is tested, so that the tune is known when music is switched on later.
    currentMusic = std::move(name);
    stopChannel(Channel::music);
    if (!musicOn) return;
    audio.stream(musicFile(currentMusic), number(Channel::music), musicVolume);
    streaming = true;
    heard = currentMusic;
}

void SoundEngine::stopMusic() {
    // Leaves a track alone that was started before `initVolumes`, since that clears the flag.
    if (std::exchange(streaming, false)) stopChannel(Channel::music);
}

void SoundEngine::forgetMusic() {
    stopMusic();
    currentMusic.clear();
}

void SoundEngine::stopChannel(Channel channel) {
    audio.stop(number(channel));
    // Keeps `playingMusic` in step with the channel, whoever stops it.
    if (channel == Channel::music) heard.clear();
}

void SoundEngine::soundOnOff() {
    // A switch that was never set goes to off.
    soundOn = soundOn == false;
    database.save(keys::soundOn, *soundOn);
    if (!*soundOn) audio.stopEffects();
}

void SoundEngine::musicOnOff() {
    musicOn = !musicOn;
    database.save(keys::musicOn, musicOn);
    if (!musicOn) return stopChannel(Channel::music);
    switchMusic(currentMusic);
}

const Sound& SoundEngine::sound(std::string_view key) const {
    const auto found = sounds.find(key);
    if (found == sounds.end()) throw std::logic_error("no sound is loaded for the key " + std::string{key});
    return found->second;
}

} // namespace inkaroo
