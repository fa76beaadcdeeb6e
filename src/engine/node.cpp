/*
 * Places a node within its group, passes transforms and paint on for drawing, and ends its life. A
 * node's transform leads from its own coordinates to its holder's, and contentTransform multiplies
 * these up through the holders. Removal is final: the node is marked as ended first, then leaves
 * its group and loses its handlers.
 */
#include "engine/node.h"

#include "engine/engine.h"

#include <algorithm>

namespace inkaroo {

Node::Node(Engine& owner, Vec2 at) : x(at.x), y(at.y), engine(owner) {
    ++engine.liveNodes;
}

Node::~Node() {
    // Only one whose constructor threw gets here without having been removed.
    if (alive()) --engine.liveNodes;
}

void Node::setAnchor(Vec2 fraction) {
    const Rect bounds = localBounds().value_or(Rect{});
    // With bounds of {-50, -20, 100, 40}, the fraction {0, 0.5} puts the pivot at {-50, 0}.
    pivot = {bounds.x + bounds.width * fraction.x, bounds.y + bounds.height * fraction.y};
}

void Node::retainRatio() {
    xScale *= engine.contentScaleX();
}

void Node::ratioScale(double horizontal, double vertical) {
    setScale(horizontal * engine.contentScaleX(), vertical);
}

Rect Node::contentBounds() const {
    return boundingBox(contentTransform().apply(localBounds().value_or(Rect{})));
}

bool Node::shown() const {
    if (!visible || alpha <= 0) return false;
    // At the top of the chain only the stage itself counts as shown, so an object in no group does
    // not.
    return holder ? holder->shown() : this == &*engine.stage();
}

Ref<Group> Node::parent() const {
    return holder ? Ref<Group>{std::static_pointer_cast<Group>(holder->shared_from_this())} : Ref<Group>{};
}

void Node::toFront() {
    if (holder) holder->insert(Ref<Node>{shared_from_this()});
}

void Node::toBack() {
    if (holder) holder->insertAtBack(Ref<Node>{shared_from_this()});
}

void Node::remove() {
    if (!alive()) return;
    // Set before anything else, so that a further call made along the way returns at once and the
    // node is counted off only once.
    life->ended = true;
    --engine.liveNodes;
    // Comes before unlink, which may drop the last other reference to this node.
    engine.freeAfterFrame(shared_from_this());
    if (holder) holder->unlink(*this);
    touchHandlers.clear();
    onRemove();
}

Transform Node::transform() const {
    const Vec2 heading = rotation == 0 ? Vec2{1, 0} : polar(rotation);
    Transform result{.xAxis = heading * xScale, .yAxis = Vec2{-heading.y, heading.x} * yScale};
    // Chosen so that the pivot lands on the position. At {100, 50}, turned by 90 with a pivot of
    // {10, 0}, the turned pivot is {0, 10} and the origin {100, 40}.
    result.origin = position() - result.turn(pivot);
    return result;
}

Transform Node::contentTransform() const {
    return holder ? holder->contentTransform() * transform() : transform();
}

void Node::draw(Canvas& canvas, const Transform& outer, const Paint& inherited) const {
    if (!visible) return;
    if (alpha <= 0) {
        prepareContent(canvas);
        return;
    }
    // An elastic tween can swing the alpha past 1.
    const Paint paint{.tint = inherited.tint * tint,
                      .alpha = inherited.alpha * std::min(alpha, 1.0),
                      .blend = blend == Blend::normal ? inherited.blend : blend};
    drawContent(canvas, outer * transform(), paint);
}

} // namespace inkaroo
