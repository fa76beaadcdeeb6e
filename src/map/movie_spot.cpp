/*
 * Shows a picture on the map that plays its movie when the hero touches it. `react` fades the
 * picture out, `play` then hands the screen to the movie, and `resumeMap` puts music, picture,
 * buttons and the hero's control back.
 */
#include "map/movie_spot.h"

#include "effects/pop_in.h"
#include "frame/holders.h"
#include "frame/settings.h"
#include "map/select_screen.h"
#include "services/sound_engine.h"
#include "util/ratio_pose.h"

namespace inkaroo {
namespace {

constexpr Ms fadeTime = 500ms;

} // namespace

MovieSpot::MovieSpot(SelectScreen& screen, const MovieSpotEntry& entry)
    : SelectItem(screen), file(std::string{entry.movie} + ".mp4"),
      image(holders.backgroundHolder->make<Image>(picture, entry.at)) {
    image->pivot = {pivotX, 0};
    image->ratioScale(map.itemSize, map.itemSize);
    tween = popIn(scope, image, Ms{decoration.between(1100, 3600)}, 1000ms);
}

double MovieSpot::size() const {
    return map.itemSize;
}

std::optional<MapBounce> MovieSpot::react() {
    sound_engine.playSound("select");
    tween = scope.tween(image, ratioPose(engine, {.scale = 2, .alpha = 0.01}, map.itemSize), {fadeTime});
    // The wait equals the fade, so the movie starts when the picture is all but gone.
    leaveAfter(fadeTime, [this] { play(); });
    return MapBounce::movie;
}

void MovieSpot::play() {
    sound_engine.stopMusic();
    // The callback uses this spot, so it is tied to the spot's scope.
    map.host.playMovie(file, scope.guard([this] { resumeMap(); }));
}

void MovieSpot::resumeMap() {
    sound_engine.replayMusic("music_intro");
    settings.levelSelectDisabled = false;
    // The fade is dropped first, so that it can't write over the restored pose.
    tween = {};
    ratioPose(engine, {.scale = 1, .alpha = 1}, map.itemSize).applyTo(*image);
    map.host.showMapButtons();
    links.inko.nextMove();
}

} // namespace inkaroo
