/*
 * Plays a movie by a clock of its own, which step() advances and moves to the sound's position
 * when the two drift too far apart; picture() then gives the frame due at that time. When a
 * picture fails in a view, the error is kept and the next step() reports it to the listener.
 */
#include "platform/desktop/movie_player.h"

#include "platform/desktop/movie_reader.h"

#include <utility>

namespace inkaroo {
namespace {

// The sound's clock moves in jumps, so the pictures follow it only once they are further off than this.
constexpr Ms tolerableDrift = 70ms;

} // namespace

MoviePlayer::MoviePlayer(const AssetFolder& folder, Speaker& sound) : assets(folder), speaker(sound) {}

// Defined here because the unique_ptr needs the complete MovieReader to delete it.
MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::openView(std::string_view file, bool withSound, Listener onEvent) {
    open(file, true, withSound);
    // Must follow open(), which clears the listener on its way through close().
    listener = std::move(onEvent);
}

void MoviePlayer::closeView() {
    if (inView) close();
}

void MoviePlayer::playFullScreen(std::string_view file, bool withSound) {
    open(file, false, withSound);
}

void MoviePlayer::step() {
    if (!reader) return;
    elapsed += toMs(1);
    // With the clock at 1000 ms, sound at 1050 ms changes nothing, while sound at 1080 ms moves
    // the clock to 1080.
    if (const auto heard = speaker.moviePosition(); heard && abs(*heard - elapsed) > tolerableDrift) elapsed = *heard;
    if (elapsed < reader->duration() && !error) return;

    // A view stays open after its end until it is closed. The listener is taken out before it is
    // called, so it hears of the end once and may itself open or close a movie.
    if (!inView)
        close();
    else if (const Listener notify = std::exchange(listener, {}))
        notify({.ended = true, .error = error});
}

void MoviePlayer::close() {
    speaker.stopMovie();
    reader.reset();
    name.clear();
    listener = {};
    error.reset();
}

const Pixels* MoviePlayer::picture() {
    if (!reader || error) return nullptr;
    try {
        return &reader->frameAt(elapsed);
    } catch (const std::runtime_error& failure) {
        // Only a view has somebody to tell.
        if (!inView) throw;
        error = failure.what();
        return nullptr;
    }
}

void MoviePlayer::open(std::string_view file, bool view, bool withSound) {
    close();
    reader = std::make_unique<MovieReader>(assets.path(file));
    name = file;
    inView = view;
    elapsed = {};
    speaker.startMovie(file, withSound);
}

} // namespace inkaroo
