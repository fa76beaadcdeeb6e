#include "platform/desktop/music_fader.h"

namespace inkaroo {

void MusicFader::play(std::string path, double volume) {
    wanted = Track{.path = std::move(path), .volume = volume, .take = ++takes};
    try {
        advance();
        // A track that waits for the one before to fade out is opened now all the same, so that a bad file throws
        // here and not in some later frame.
        if (playing != wanted) {
            const SoundReader checked{wanted->path};
        }
    } catch (...) {
        wanted.reset();
        throw;
    }
}

void MusicFader::stop() {
    wanted.reset();
    advance();
}

void MusicFader::setPaused(bool paused) {
    resting = paused;
    advance();
}

void MusicFader::update() {
    // A stream that had run dry when the rest came would start again.
    if (stream && !resting) stream->update();
    advance();
}

void MusicFader::advance() {
    if (level == Level::rising || level == Level::falling) {
        if (!mixedSince(changed)) return;
        level = level == Level::rising ? Level::audible : Level::silent;
    }
    const bool asWanted = stream && playing == wanted && !resting;
    if (level == Level::audible && !asWanted) setGain(0, Level::falling);
    if (level != Level::silent) return;

    if (stream && playing != wanted) {
        stream.reset();
        playing.reset();
    }
    if (!stream && wanted) {
        stream.emplace(source, wanted->path, true, 0);
        playing = wanted;
        changed = stretches;
    }
    if (!stream) return;
    const ALint state = sourceValue(source, AL_SOURCE_STATE);
    if (resting) {
        if (state == AL_PLAYING) alSourcePause(source);
        return;
    }
    if (state == AL_PAUSED) {
        alSourcePlay(source);
        changed = stretches;
    }
    // A voice that starts or resumes takes its gain at once, without easing, so it is mixed at 0 before it rises.
    if (mixedSince(changed)) setGain(playing->volume, Level::rising);
}

void MusicFader::setGain(double gain, Level next) {
    alSourcef(source, AL_GAIN, static_cast<ALfloat>(gain));
    level = next;
    changed = stretches;
}

// A change of gain is taken up by the next stretch to begin, and the one under way may have begun before it.
bool MusicFader::mixedSince(std::int64_t mark) const {
    return stretches >= mark + 2;
}

} // namespace inkaroo
