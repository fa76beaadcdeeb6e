/*
 * Starts and stops a level's ambient effects together, with light picked from a table by the
 * background's file name. The constructor also ties two effects together for good: each flash of
 * the sunbeams has the particles add a bubble.
 */
#include "effects/background_fx.h"

#include <array>

namespace inkaroo {
namespace {

// The light that suits a background.
struct Lighting {
    std::string_view background;
    BeamStyle beams = BeamStyle::straight;
    Colour reflectionTint;
    double reflectionAlpha = 0.6;
};

constexpr auto lightings = std::to_array<Lighting>({
    {.background = "background00.png", .reflectionTint = {101, 55, 132}, .reflectionAlpha = 0.8},
    {.background = "background01.png", .beams = BeamStyle::slanted, .reflectionTint = {102, 242, 255}},
    {.background = "background02.png", .beams = BeamStyle::slanted, .reflectionTint = {255, 255, 40}},
    {.background = "background03.png", .beams = BeamStyle::slanted},
    {.background = "background04.png", .reflectionTint = {104, 15, 200}, .reflectionAlpha = 0.8},
    {.background = "background05.png", .reflectionTint = {200, 0, 0}},
    {.background = "background07.png",
     .beams = BeamStyle::slanted,
     .reflectionTint = {104, 15, 200},
     .reflectionAlpha = 0.5},
    {.background = "background10.png", .reflectionTint = {178, 75, 39}},
});

Lighting lightingOf(std::string_view background) {
    for (const Lighting& lighting : lightings)
        if (lighting.background == background) return lighting;
    // A background without a row, such as `background06.png`, still gets straight beams and a
    // reflection alpha of 0.6.
    return {};
}

} // namespace

BackgroundFx::BackgroundFx(const Context& shared) : GameObject(shared) {
    scope.listen(sunbeams.flashed, [this] { particles.addFullBubble(); }).detach();
}

void BackgroundFx::startBackgroundFX(std::string_view backgroundFile, ReflectionEdge reflectionSide) {
    const Lighting lighting = lightingOf(backgroundFile);
    sunbeams.startSunbeams(lighting.beams);
    // With `none` the reflection is not touched at all, so one that is already showing is not
    // hidden here.
    if (reflectionSide != ReflectionEdge::none)
        reflection.showReflection(reflectionSide, lighting.reflectionTint, lighting.reflectionAlpha);
    burb.start();
    trail.stopBubbles();
}

void BackgroundFx::stopBackgroundFX() {
    sunbeams.hideSunbeams();
    burb.stop();
    trail.stopBubbles();
    reflection.hideReflection();
    // Sent once the effects have been told to stop, and on every call, even if nothing was
    // running.
    stopped.emit();
}

} // namespace inkaroo
