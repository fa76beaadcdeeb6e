/*
 * Keeps five light beams fading in and out at random places, or flashes them all as a strobe. In
 * daylight hideSunbeam() and showSunbeam() start each other from their tween callbacks, so each
 * beam cycles by itself. Each beam has one `motion` handle, and assigning it replaces whatever the
 * beam was doing; that is how a flash breaks the cycle and startSunbeams() restores it.
 */
#include "effects/sunbeams.h"

#include "effects/random_tint.h"
#include "frame/holders.h"

namespace inkaroo {
namespace {

constexpr std::array beamFiles{"beam1.png", "beam2.png", "beam3.png", "beam1.png", "beam2.png"};
// So much of a beam hangs above the screen, to hide its top when it leans.
constexpr double overhang = 50;
constexpr double slant = -28;
constexpr double fadedAlpha = 0.0001;
constexpr int daylightTint = 135;
constexpr int strobeTint = 20;

constexpr int firstFlashFrame = 5;
constexpr int flashInterval = 14;

} // namespace

void Sunbeams::createSunbeamList() {
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const auto& image = beams[i].image = holders.fxHolder->make<Image>(beamFiles[i]);
        // For a picture 400 high this is -150, which is 50 below its top edge when measured from
        // the centre.
        image->pivot = {0, overhang - image->height() / 2};
        image->blend = Blend::add;
        image->visible = false;
    }
}

void Sunbeams::startSunbeams(BeamStyle newStyle) {
    style = newStyle;
    for (Sunbeam& beam : beams) {
        scatter(beam, daylightTint);
        beam.image->alpha = beamAlpha();
        beam.image->rotation = style == BeamStyle::slanted ? slant : 0;
        // The random wait sets the beams out of step from the start.
        beam.motion = scope.after(Ms{decoration.between(500, 4000)}, [this, &beam] { hideSunbeam(beam); });
    }
}

void Sunbeams::hideSunbeams() {
    for (Sunbeam& beam : beams) {
        beam.image->visible = false;
        beam.motion = {};
    }
}

void Sunbeams::startSunbeamsStrobo() {
    // The counter lives in the handler, so each start begins afresh: flashes come on frames 5, 19,
    // 33 and so on.
    strobe = scope.eachFrame([this, framesLeft = firstFlashFrame]() mutable {
        if (--framesLeft > 0) return;
        framesLeft = flashInterval;
        flash();
    });
}

void Sunbeams::stopSunbeamsStrobo() {
    strobe = {};
    // Flashes change tint, angle and alpha and leave no cycle running, so all of it is set up
    // again in the last style used.
    startSunbeams(style);
}

// Shows the beam in a new place, with a new width and tint.
void Sunbeams::scatter(Sunbeam& beam, int tintBase) {
    beam.image->visible = true;
    beam.image->tint = randomTint(decoration, tintBase);
    beam.image->xScale = decoration.between(0.2, 1.2);
    // Together the two draws give a width scale from 0.2 to 2.
    beam.image->xScale += 0.1 * decoration.integer(0, 8);
    beam.image->x = style == BeamStyle::slanted ? decoration.integer(-200, 540) : decoration.integer(1, 640);
}

void Sunbeams::showSunbeam(Sunbeam& beam) {
    scatter(beam, daylightTint);
    // The drift is measured from the x that scatter() has just set, so the order matters.
    const Pose lit{.x = driftedX(beam), .alpha = beamAlpha()};
    const Timing timing{Ms{decoration.between(4000, 10000)}, Ease::easeInOut, Ms{decoration.between(0, 2000)}};
    beam.motion = scope.tween(beam.image, lit, timing, [this, &beam] { hideSunbeam(beam); });
}

void Sunbeams::hideSunbeam(Sunbeam& beam) {
    beam.motion = scope.tween(beam.image, {.alpha = fadedAlpha}, {Ms{decoration.between(2000, 6000)}},
                              [this, &beam] { showSunbeam(beam); });
}

void Sunbeams::flash() {
    for (Sunbeam& beam : beams) {
        scatter(beam, strobeTint);
        beam.image->rotation = decoration.integer(-35, 35);
        beam.image->alpha = decoration.between(0.2, 0.7);
        const Pose drifted{.x = driftedX(beam)};
        // No callback follows, so after drifting the beam stays lit until the next flash or a
        // restart.
        beam.motion = scope.tween(beam.image, drifted, {Ms{decoration.between(1000, 3000)}});
    }
    flashed.emit();
}

double Sunbeams::beamAlpha() {
    return decoration.between(0.6, 0.9);
}

double Sunbeams::driftedX(const Sunbeam& beam) {
    return beam.image->x + decoration.integer(-120, 120);
}

} // namespace inkaroo
