#pragma once

#include "engine/group.h"
#include "engine/image.h"
#include "engine/scope.h"

#include <vector>

namespace inkaroo {

// The loading overlay, and the start-up stages that run behind it, one a frame.
class Loader {
public:
    explicit Loader(Engine& owner) : engine(owner), scope(owner) {}

    // Shows the overlay. The first stage runs in the next frame. While it shows, nothing beneath it takes a touch: the
    // screen there is not up yet.
    void firstLoad(std::vector<Callback> startUpStages);
    // From inside a stage: that stage will run again, after `resumeLoader`.
    void pause() { running = {}; }
    void resumeLoader();
    // Counted from 1: the stage that runs next.
    int stage() const { return static_cast<int>(stagesDone) + 1; }
    bool startedUp() const { return stagesDone == stages.size(); }

    const Ref<Group>& graphics() const { return overlay; }
    // Turns the wheel a little.
    void updateLoader();
    double wheelAngle() const { return wheel->rotation; }
    void setUpdating(bool on);

    void showGraphics() { overlay->visible = true; }
    void hideGraphics();
    // Gets the picture ready beneath the overlay, for the screen that shows when it goes.
    void getReady(std::string_view file);
    // Has the picture decoded from now on, for a screen to come while another is on show; the overlay then sends it
    // to the renderer when that screen is built behind it, with `getReady`.
    void foresee(std::string_view file);
    bool foresees(std::string_view file) const;
    // Lets go of what it foresaw, decoded or not: the screen to come waits behind a movie, which needs the memory more.
    void forget() { foreseen.clear(); }
    bool getLoading() const { return overlay->visible; }

private:
    void runStage();

    Engine& engine;
    Scope scope;
    Owned<Group> overlay;
    Ref<Image> wheel;
    Ref<Image> background;
    Ref<Image> updating;
    std::vector<Owned<Image>> readied;
    std::vector<Owned<Foreseen>> foreseen;
    std::vector<Callback> stages;
    std::size_t stagesDone = 0;
    Subscription running;
    Subscription swallowing;
};

} // namespace inkaroo
