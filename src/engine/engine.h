#pragma once

#include "engine/group.h"
#include "engine/random.h"
#include "engine/scheduler.h"

namespace inkaroo {

// How much is alive, to show up leaks.
struct Census {
    std::size_t nodes = 0;
    std::size_t tweens = 0;
    std::size_t timers = 0;
    std::size_t handlers = 0;

    friend bool operator==(const Census&, const Census&) = default;
};

// One scene with its time and its chance. It must outlive everything that is made with it.
class Engine {
public:
    // `screenSize` is the device's screen, over which the content is stretched.
    Engine(Pictures& pictureSource, std::uint64_t seed, Vec2 screenSize = contentSize);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Runs one frame: timers, tweens, sprites, handlers, late handlers, then the freeing of what was removed.
    void step();
    void draw(Canvas& canvas) const;
    FrameNumber frame() const { return scheduler.frame(); }
    Ms now() const { return toMs(frame()); }

    // Offers it to the topmost listener under the finger, its parents, then on downward, last to `screenTouches`.
    void touch(const Touch& touch);
    // Sends the rest of this touch to that object alone.
    void captureTouch(const Ref<Node>& captor);

    // The root of the scene.
    const Ref<Group>& stage() const { return root; }
    // What hides the whole screen while it is shown whole: what lies beneath it is not drawn, only got ready.
    void setCover(const Ref<Node>& node) { cover = node; }
    // The member of that group which is, or holds, the cover when the cover is shown.
    const Node* coverWithin(const Group& group) const;
    // What a width is multiplied by to undo the screen's stretch; 1 on a 2:3 screen.
    double contentScaleX() const { return stretchCorrection; }

    // Keeps an object until the frame ends, because one of its own functions may still be running.
    void freeAfterFrame(std::shared_ptr<void> object) { graveyard.push_back(std::move(object)); }
    void freeRemoved();
    Census census() const;

    Pictures& pictures;
    // Two generators, so that a sparkle more or less never changes what happens in a level.
    Random rules;
    Random decoration;
    Scheduler scheduler;
    Chain<Touch> screenTouches;

private:
    friend class Node;

    double stretchCorrection;
    Ref<Node> cover;
    std::size_t liveNodes = 0;
    std::vector<std::shared_ptr<void>> graveyard;
    Ref<Node> touchCaptor;
    Owned<Group> root;
};

} // namespace inkaroo
