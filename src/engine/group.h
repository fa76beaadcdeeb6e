#pragma once

#include "engine/node.h"

#include <vector>

namespace inkaroo {

// Display objects that move as one, drawn from the first to the last.
class Group : public Node {
public:
    explicit Group(Engine& owner, Vec2 at = {}) : Node(owner, at) {}
    ~Group() override; // NOLINT(bugprone-exception-escape): see the definition

    // A new object on top of this group, which lives as long as the handle. It outlives the group if the handle
    // does, and is then merely off the screen.
    template <std::derived_from<Node> T, class... Args>
    Owned<T> make(Args&&... args) {
        Owned<T> child{std::make_shared<T>(engine, std::forward<Args>(args)...)};
        insert(child);
        return child;
    }

    // A new object on top of this group, which lives as long as the group it is in.
    template <std::derived_from<Node> T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...).release();
        entrust(*child);
        return child;
    }

    // Moves an object here, on top or beneath the others. It keeps its coordinates.
    void insert(const Ref<Node>& child);
    void insertAtBack(const Ref<Node>& child);
    const std::vector<Ref<Node>>& children() const { return members; }

    // Shows and touches the group only within a picture, centred on a point of its own coordinates.
    void setMask(std::string_view file, Vec2 centre);
    // None for a group without a mask.
    std::optional<Rect> maskBounds() const;

    std::optional<Rect> localBounds() const override;
    const Group* asGroup() const override { return this; }

protected:
    void drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const override;
    void prepareContent(Canvas& canvas) const override;
    void onRemove() override;

private:
    friend class Node;

    void entrust(Node& child);
    void unlink(Node& child);
    void releaseChildren();

    std::vector<Ref<Node>> members;
    PictureRef mask;
    Vec2 maskCentre;
};

} // namespace inkaroo
