/*
 * Plays a movie in the way the platform allows and then lets the game go on. `play` keeps the
 * continuation in `handOver`, and `doNext` takes it out and runs it, whether the movie has ended,
 * was skipped or is left to the system's player. While `handOver` is filled, a movie counts as
 * playing.
 */
#include "screens/video_player.h"

#include "frame/holders.h"
#include "platform/platform.h"
#include "screens/end_credits.h"
#include "services/sound_engine.h"
#include "widgets/protect_bubble.h"

namespace inkaroo {
namespace {

constexpr std::string_view lastMovie = "movie3.mp4";

} // namespace

void VideoPlayer::play(const std::string& file, Callback onDone) {
    handOver = [this, next = std::move(onDone)] {
        backdrop = {};
        next();
    };
    if (file == lastMovie) {
        addBackdrop();
        endcredits.getReady();
        // Wraps the plain continuation for the last movie: the credits receive it as what follows
        // them, so the black backdrop stays up until it is called.
        handOver = [this, next = std::move(handOver)] {
            protect_bubble.hideAll();
            endcredits.show(next);
        };
    }

    switch (platform.system.name()) {
    case PlatformName::iPhoneOS: playInView(file); break;
    case PlatformName::android:
        // The game is handed over before the full-screen player starts, as no end event is taken
        // from that player.
        doNext();
        platform.video.playFullScreen(file, sound_engine.musicIsOn());
        break;
    case PlatformName::win:
    // No movie is shown here; the continuation simply runs after 40 ms.
    case PlatformName::macOSX: scope.after(40ms, [this] { doNext(); }).detach(); break;
    }
}

void VideoPlayer::addBackdrop() {
    backdrop = holders.hud2Holder->make<Image>("black_pixel.png", screenCentre);
    // Stretches the picture over the whole screen, whatever its own size.
    backdrop->setScale(screenW / backdrop->width(), screenH / backdrop->height());
}

void VideoPlayer::playInView(const std::string& file) {
    // The game runs on beneath the view, and the movie has music of its own.
    sound_engine.stopChannel(Channel::music);
    addBackdrop();
    const auto skip = [this](const Touch& touch) {
        if (touch.lifted()) closeView();
        return true;
    };
    scope.onScreenTouch(skip).detach();
    platform.video.openView(file, sound_engine.musicIsOn(), scope.guard([this](const VideoEvent& event) {
        if (event.error) platform.system.showAlert("Error!", *event.error, "OK");
        if (event.ended) closeView();
    }));
}

void VideoPlayer::closeView() {
    platform.video.closeView();
    doNext();
}

void VideoPlayer::doNext() {
    // Ends the skip touch and a hand-over that still waits, so that neither outlives this movie.
    scope.cancelAll();
    // Emptied before the call, so that the continuation can itself start another movie, and a
    // second `doNext` finds nothing to run.
    if (const Callback next = std::exchange(handOver, {})) next();
}

} // namespace inkaroo
