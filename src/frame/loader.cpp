#include "frame/loader.h"

#include "engine/engine.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr Vec2 overlayCentre{320, 410};
constexpr Vec2 wheelOffset{65, 33};
constexpr double wheelStep = 5;

} // namespace

void Loader::firstLoad(std::vector<Callback> startUpStages) {
    overlay = engine.stage()->make<Group>(overlayCentre);
    // The wheel fills the window of the backdrop.
    engine.setCover(overlay);
    wheel = overlay->add<Image>("loading_wheel.png", wheelOffset);
    background = overlay->add<Image>("loading.png");
    updating = overlay->add<Image>("updating.png");
    setUpdating(false);
    swallowing = scope.onTouch(overlay, [](const Touch&) { return true; });

    stages = std::move(startUpStages);
    stagesDone = 0;
    resumeLoader();
}

void Loader::resumeLoader() {
    running = scope.eachFrame([this] { runStage(); });
}

void Loader::runStage() {
    stages.at(stagesDone)();
    // The stage may have paused the loader.
    if (!running) return;
    updateLoader();
    ++stagesDone;
    if (startedUp()) running = {};
}

void Loader::updateLoader() {
    wheel->rotation += wheelStep;
}

void Loader::hideGraphics() {
    overlay->visible = false;
    // The screen that they were for is built, and holds its own.
    readied.clear();
    foreseen.clear();
}

void Loader::getReady(std::string_view file) {
    // Clear, it is got ready by every frame that draws the overlay, and never drawn.
    readied.push_back(overlay->make<Image>(file));
    readied.back()->alpha = 0;
}

void Loader::foresee(std::string_view file) {
    foreseen.push_back(engine.stage()->make<Foreseen>(file));
}

bool Loader::foresees(std::string_view file) const {
    return std::ranges::any_of(foreseen, [&](const Owned<Foreseen>& picture) { return picture->file() == file; });
}

void Loader::setUpdating(bool on) {
    background->visible = !on;
    updating->visible = on;
}

} // namespace inkaroo
