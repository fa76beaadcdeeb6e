/*
 * Keeps a group's list of children and walks it to measure, draw, prepare and release them. The
 * list's order is the drawing order. A listed child's holder points back at its group, so the list
 * and the pointer have to change together. When the group goes, the children it owns are removed
 * and the others are merely let go.
 */
#include "engine/group.h"

#include "engine/engine.h"

#include <algorithm>

namespace inkaroo {

// Only running out of memory could throw here, and that ends the game anyway.
Group::~Group() { // NOLINT(bugprone-exception-escape)
    releaseChildren();
}

void Group::insert(const Ref<Node>& child) {
    // A copy, as the caller's may be the very entry that is about to be unlinked.
    Ref<Node> moved = child;
    // A removed object cannot come back, and a removed group takes nobody in, as it has already
    // released its children.
    if (!moved->alive() || !alive()) return;
    if (moved->holder) moved->holder->unlink(*moved);
    moved->holder = this;
    members.push_back(std::move(moved));
}

void Group::insertAtBack(const Ref<Node>& child) {
    const Node& moved = *child;
    insert(child);
    // The holder tells whether insert took the child in; if so it is the last entry, and A B C
    // becomes C A B.
    if (moved.holder == this) std::rotate(members.begin(), members.end() - 1, members.end());
}

void Group::setMask(std::string_view file, Vec2 centre) {
    mask = engine.pictures.file(file);
    maskCentre = centre;
}

std::optional<Rect> Group::maskBounds() const {
    if (!mask) return std::nullopt;
    return Rect::around(maskCentre, mask->size);
}

std::optional<Rect> Group::localBounds() const {
    std::optional<Rect> all;
    for (const auto& child : members) {
        const auto own = child->localBounds();
        // A child without bounds is left out, so that it does not stretch the box toward (0, 0).
        if (!own) continue;
        const Rect placed = boundingBox(child->transform().apply(*own));
        all = all ? boundingBox(*all, placed) : placed;
    }
    return all;
}

void Group::drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const {
    const auto window = maskBounds();
    if (window) canvas.beginMasked();
    const Node* cover = engine.coverWithin(*this);
    // Drawing starts at the cover. With children A, B and C and B as the cover, A is only prepared
    // while B and C are drawn.
    const auto firstShown =
        cover ? std::ranges::find_if(members, [&](const Ref<Node>& child) { return &*child == cover; })
              : members.begin();
    for (auto hidden = members.begin(); hidden != firstShown; ++hidden)
        if ((*hidden)->visible) (*hidden)->prepareContent(canvas);
    for (auto child = firstShown; child != members.end(); ++child) (*child)->draw(canvas, toContent, paint);
    if (window) canvas.endMasked(mask, toContent.apply(*window));
}

void Group::prepareContent(Canvas& canvas) const {
    for (const auto& child : members)
        if (child->visible) child->prepareContent(canvas);
}

void Group::onRemove() {
    releaseChildren();
}

void Group::entrust(Node& child) {
    child.ownedByHolder = true;
    // A removed group's insert has turned the child away, so no group would ever end it.
    if (!alive()) child.remove();
}

void Group::unlink(Node& child) {
    child.holder = nullptr;
    std::erase_if(members, [&](const Ref<Node>& member) { return &*member == &child; });
}

void Group::releaseChildren() {
    // The list is swapped out and each holder cleared before remove is called, so remove has no
    // group to unlink from and cannot disturb this loop. A second call finds an empty list.
    for (const auto& child : std::exchange(members, {})) {
        child->holder = nullptr;
        if (child->ownedByHolder) child->remove();
    }
}

} // namespace inkaroo
