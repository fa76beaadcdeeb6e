/*
 * Gathers the touch listeners under a point by walking the display tree from the topmost child
 * down, taking the point into each node's own coordinates on the way. A group has no touch area of
 * its own and is found only through a child that was hit.
 */
#include "engine/hit_test.h"

#include <algorithm>

namespace inkaroo {
namespace {

void addWithParents(Ref<Node> node, std::vector<Ref<Node>>& found) {
    // A parent of several hit children is listed once, where the topmost of them put it.
    for (; node; node = node->parent())
        if (node->touchHandlers.size() > 0 && std::find(found.begin(), found.end(), node) == found.end())
            found.push_back(node);
}

void collect(const Ref<Node>& node, Vec2 pointInParent, std::vector<Ref<Node>>& found) {
    if (!node->visible || (node->alpha <= 0 && !node->touchableWhenClear)) return;
    const auto point = node->transform().undo(pointInParent);
    if (!point) return;

    const Group* group = node->asGroup();
    if (!group) {
        if (const auto bounds = node->localBounds(); bounds && bounds->contains(*point)) addWithParents(node, found);
        return;
    }
    if (const auto window = group->maskBounds(); window && !window->contains(*point)) return;
    const auto& children = group->children();
    std::for_each(children.rbegin(), children.rend(), [&](const Ref<Node>& child) { collect(child, *point, found); });
}

} // namespace

std::vector<Ref<Node>> listenersAt(const Ref<Group>& stage, Vec2 point) {
    std::vector<Ref<Node>> found;
    collect(stage, point, found);
    return found;
}

} // namespace inkaroo
