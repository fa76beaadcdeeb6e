/*
 * Gathers a level's ambience and its one-off effects in one object, so that callers need a single
 * reference. Starting and stopping the ambience work on several effects at once, while the other
 * methods pass straight on to one member.
 */
#pragma once

#include "effects/explosions.h"
#include "effects/particles.h"
#include "effects/reflection.h"
#include "effects/sunbeams.h"
#include "effects/toxic_burb.h"
#include "effects/trail_bubbles.h"

namespace inkaroo {

// A level's ambience and the pooled effects, behind one door. Positions are in the layer that the effect is drawn in.
class BackgroundFx : public GameObject {
public:
    // The initialisers may use `context()` because the base is built before the members. All six
    // effects exist by the time the constructor's body connects the sunbeams to the particles.
    Sunbeams sunbeams{context()};
    ToxicBurb burb{context()};
    Reflection reflection{context()};
    TrailBubbles trail{context()};
    Explosions explosions{context()};
    Particles particles{context()};
    // A shown hint goes with the ambience.
    Signal<> stopped;

    explicit BackgroundFx(const Context& shared);

    void startBackgroundFX(std::string_view backgroundFile, ReflectionEdge reflectionSide);
    void stopBackgroundFX();
    void startSunbeamsStrobo() { sunbeams.startSunbeamsStrobo(); }
    void stopSunbeamsStrobo() { sunbeams.stopSunbeamsStrobo(); }
    // An empty `fadeToAlpha` or `yScale` is handed on as empty, which keeps a value that was not
    // given apart from 0.
    void setRefelectionColor(ReflectionEdge side, Colour colour = {}, std::optional<double> fadeToAlpha = {},
                             std::optional<double> yScale = {}) {
        reflection.setRefelectionColor(side, colour, fadeToAlpha, yScale);
    }

    // Starting or stopping the ambience also calls `stopBubbles`, so a swimmer's trail is to be
    // added after `startBackgroundFX`.
    void addMoveBubble(const Ref<Node>& swimmer) { trail.addMoveBubble(swimmer); }
    void stopBubbles() { trail.stopBubbles(); }
    void showExplosion(Vec2 at, ExplosionStyle style = ExplosionStyle::plain) { explosions.showExplosion(at, style); }

    void showBreathBubble(Vec2 at, const BreathOptions& options = {}) { particles.showBreathBubble(at, options); }
    void showBubbleCloud(Vec2 at, int count, double spread, const Ref<Group>& parent) {
        particles.showBubbleCloud(at, count, spread, parent);
    }
    void addStandingBubble(Vec2 at, const Ref<Group>& parent, StandingKind kind = StandingKind::bubble) {
        particles.addStandingBubble(at, parent, kind);
    }
    void showSparks(Vec2 at, int count, std::optional<int> frame = {}) { particles.showSparks(at, count, frame); }
    void showZoomBubbles() { particles.showZoomBubbles(); }
    void showFullScreenBubbles() { particles.showFullScreenBubbles(); }
    // `stopBackgroundFX` leaves the particles and the explosions alone, so resetting the bubbles
    // takes this separate call.
    void resetAllBubble() { particles.resetAllBubble(); }
};

} // namespace inkaroo
