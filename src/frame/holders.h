#pragma once

#include "engine/group.h"
#include "engine/scope.h"
#include "frame/constants.h"

namespace inkaroo {

// The display layers, bottom to top, and the zooms of the world view.
class Holders {
public:
    // Scaled about the screen's centre.
    Ref<Group> zoomHolder;
    // Its x is minus the world x at the centre of the view.
    Ref<Group> camHolder;

    // The world, inside the camera.
    Ref<Group> backgroundHolder;
    Ref<Group> fxUnderSpritesHolder;
    Ref<Group> spriteHolder;
    Ref<Group> fxUnderInkoHolder;
    Ref<Group> inkoHolder;
    Ref<Group> fxHolder;
    Ref<Group> fx2Holder;

    // Fixed to the screen.
    Ref<Group> uiHolder;
    Ref<Group> hudHolder;
    Ref<Group> hud2Holder;
    Ref<Group> scoreHolder;
    Ref<Group> textHolder;
    Ref<Group> modalHolder;
    Ref<Group> loaderHolder;
    Ref<Group> helpStarHolder;
    Ref<Group> superModalHolder;

    explicit Holders(Engine& owner) : engine(owner), scope(owner) {}
    void onCreate();

    // 0 at rest, and negative once the view has moved right. A touch's x minus this is the world's x.
    double cameraOffset() const { return camHolder->x + screenHalfW; }
    // Ends the zooms and shows the world's first screen at its natural size.
    void resetView();

    // Jumps to a zoom on the focus, as near the centre as it can be with the screen still covered. Without a focus it
    // takes the last one. With a time it goes on to `toPercent` about the screen's centre.
    void zoomFromTo(double fromPercent, double toPercent, std::optional<Vec2> focus, std::optional<Ms> time = {});

    // The slow swell behind the results. Ending it leaves the scale where it is.
    void startWaterZoom();
    void endWaterZoom() { waterZoom = {}; }

private:
    Engine& engine;
    Scope scope;
    Vec2 lastFocus = screenCentre;
    Tween zoom;
    Subscription waterZoom;
};

} // namespace inkaroo
