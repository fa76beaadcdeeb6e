/*
 * Drives one scene: step runs the scheduled work of a frame and then frees what was removed, so
 * that a callback does not lose its object while it runs. Touches go to the captor if there is
 * one, otherwise to the listeners under the finger and last to `screenTouches`.
 */
#include "engine/engine.h"

#include "engine/hit_test.h"

namespace inkaroo {
namespace {

std::size_t countTouchHandlers(const Node& node) {
    std::size_t count = node.touchHandlers.size();
    if (const Group* group = node.asGroup())
        for (const auto& child : group->children()) count += countTouchHandlers(*child);
    return count;
}

} // namespace

// Both generators follow from the one seed, inverted for decoration so that they start apart. A
// 1000 by 2000 screen gives a correction of (640 * 2000) / (960 * 1000), about 1.33.
Engine::Engine(Pictures& pictureSource, std::uint64_t seed, Vec2 screenSize)
    : pictures(pictureSource), rules(seed), decoration(~seed),
      stretchCorrection((contentSize.x * screenSize.y) / (contentSize.y * screenSize.x)),
      root(std::make_shared<Group>(*this)) {}

Engine::~Engine() {
    root = {};
    scheduler.clear();
    screenTouches.clear();
    // Comes last, to free what the steps above may have put in the graveyard.
    freeRemoved();
}

void Engine::step() {
    scheduler.runFrame();
    freeRemoved();
    scheduler.sweep();
}

void Engine::draw(Canvas& canvas) const {
    root->draw(canvas, {}, {});
}

void Engine::touch(const Touch& touch) {
    // A capture lasts for one touch, so a new one starts without it even if the last was never
    // lifted.
    if (touch.phase == TouchPhase::began) touchCaptor = {};
    if (const Ref<Node> captor = touchCaptor) {
        // Whatever the captor answers, nobody else is offered the touch.
        captor->touchHandlers.offer(touch);
    } else if (std::ranges::none_of(listenersAt(root, touch.position),
                                    [&](const auto& node) { return node->touchHandlers.offer(touch); })) {
        screenTouches.offer(touch);
    }
    if (touch.lifted()) touchCaptor = {};
}

void Engine::captureTouch(const Ref<Node>& captor) {
    touchCaptor = captor;
}

void Engine::freeRemoved() {
    // Freeing one thing removes the things that it owned.
    while (!graveyard.empty()) std::exchange(graveyard, {}).clear();
}

const Node* Engine::coverWithin(const Group& group) const {
    // Even at an alpha of 0.99 the scene beneath would show through, so that counts as no cover.
    if (!cover || !cover->shown() || cover->alpha < 1) return nullptr;
    // Climbs from the cover through its parents until the next one up is `group`; a cover outside
    // the group ends at the root and gives null.
    for (Ref<Node> node = cover; node;) {
        const Ref<Group> holder = node->parent();
        if (holder && &*holder == &group) return &*node;
        node = holder;
    }
    return nullptr;
}

Census Engine::census() const {
    // Touch handlers on nodes are counted by walking down from the root, so those on a node
    // outside the tree are left out.
    return {.nodes = liveNodes,
            .tweens = scheduler.count(Phase::tweens),
            .timers = scheduler.count(Phase::timers),
            .handlers = scheduler.count(Phase::handlers) + scheduler.count(Phase::lateHandlers) + screenTouches.size() +
                        countTouchHandlers(*root)};
}

} // namespace inkaroo
