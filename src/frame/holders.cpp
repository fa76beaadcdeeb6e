#include "frame/holders.h"

#include "engine/engine.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr double waterAmplitude = 0.08;
// In radians. The swell starts from its lowest point, which is the natural size.
constexpr double waterStartAngle = 1.5 * std::numbers::pi;
constexpr double waterAngleStep = 0.0046;

// Along one axis, where the zoom layer must be. When it is too small to cover both edges, it covers the far one.
double zoomPosition(double focus, double screenSize, double scale) {
    const double half = screenSize / 2;
    const double centred = half + (half - focus) * scale;
    return std::max(std::min(centred, half * scale), screenSize - half * scale);
}

} // namespace

void Holders::onCreate() {
    zoomHolder = engine.stage()->add<Group>();
    camHolder = zoomHolder->add<Group>();
    for (auto* layer : {&backgroundHolder, &fxUnderSpritesHolder, &spriteHolder, &fxUnderInkoHolder, &inkoHolder,
                        &fxHolder, &fx2Holder})
        *layer = camHolder->add<Group>();
    for (auto* layer : {&uiHolder, &hudHolder, &hud2Holder, &scoreHolder, &textHolder, &modalHolder, &loaderHolder,
                        &helpStarHolder, &superModalHolder})
        *layer = engine.stage()->add<Group>();
    resetView();
}

void Holders::resetView() {
    scope.cancelAll();
    zoomHolder->setScale(1);
    zoomHolder->setPosition(screenCentre);
    camHolder->setPosition(-screenCentre);
}

void Holders::zoomFromTo(double fromPercent, double toPercent, std::optional<Vec2> focus, std::optional<Ms> time) {
    const double scale = fromPercent / 100;
    lastFocus = focus.value_or(lastFocus);
    zoom = {};
    zoomHolder->setScale(scale);
    zoomHolder->setPosition({zoomPosition(lastFocus.x, screenW, scale), zoomPosition(lastFocus.y, screenH, scale)});
    if (time)
        zoom = scope.tween(zoomHolder, {.position = screenCentre, .scale = toPercent / 100}, {*time, Ease::easeInOut});
}

void Holders::startWaterZoom() {
    waterZoom = scope.eachFrame([this, angle = waterStartAngle]() mutable {
        zoomHolder->setScale(1 + waterAmplitude + waterAmplitude * std::sin(angle));
        angle += waterAngleStep;
    });
}

} // namespace inkaroo
