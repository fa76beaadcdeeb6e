#pragma once

#include "engine/canvas.h"
#include "engine/ref.h"
#include "engine/signal.h"
#include "engine/touch.h"

#include <optional>

namespace inkaroo {

class Engine;
class Group;

// Points of an object's own bounds, as fractions of its width and height.
namespace anchor {
inline constexpr Vec2 topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5}, centre{0.5, 0.5}, right{1, 0.5};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
} // namespace anchor

// A display object. A Group makes it, and it is reached through a Ref.
class Node : public std::enable_shared_from_this<Node> {
public:
    // Where the pivot lies, in the parent's coordinates.
    double x = 0;
    double y = 0;
    // A negative scale mirrors.
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    // The reference point that is placed, turned about and scaled about. Pictures and shapes have their centre at
    // (0, 0), so {10, 0} is 10 units right of the centre.
    Vec2 pivot;

    // A group hands these four down to its children.
    double alpha = 1;
    bool visible = true;
    Colour tint;
    Blend blend = Blend::normal;

    // Takes touches even at alpha 0.
    bool touchableWhenClear = false;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 point) {
        x = point.x;
        y = point.y;
    }
    void moveBy(Vec2 step) { setPosition(position() + step); }
    void setScale(double both) { setScale(both, both); }
    void setScale(double horizontal, double vertical) {
        xScale = horizontal;
        yScale = vertical;
    }
    // Moves the pivot to that `anchor`. The position stays, so the picture shifts.
    void setAnchor(Vec2 fraction);

    // Narrows or widens the object by what the screen's stretch will undo, so that it keeps its proportions.
    void retainRatio();
    // Sets the scale with that same correction.
    void ratioScale(double horizontal, double vertical);

    // In its own coordinates, before scale and rotation; none for an empty group.
    virtual std::optional<Rect> localBounds() const = 0;
    double width() const { return localBounds().value_or(Rect{}).width; }
    double height() const { return localBounds().value_or(Rect{}).height; }
    // The upright box around it as it is drawn, in content units.
    Rect contentBounds() const;
    Vec2 localToContent(Vec2 point = {}) const { return contentTransform().apply(point); }
    // Whether it and all the groups above it are on the stage, visible and above alpha 0.
    bool shown() const;

    // Empty for an object that is in no group.
    Ref<Group> parent() const;
    void toFront();
    void toBack();
    // Takes it off the screen for good, with its tweens and touch handlers.
    void remove();
    bool alive() const { return !life->ended; }

    // The rest is for the engine itself.
    Transform transform() const;
    Transform contentTransform() const;
    void draw(Canvas& canvas, const Transform& outer, const Paint& inherited) const;
    // A clear node is drawn as nothing, but its pictures are got ready for the moment it fades in.
    virtual void prepareContent(Canvas& /*canvas*/) const {}
    virtual const Group* asGroup() const { return nullptr; }
    std::shared_ptr<const Lifetime> lifetime() const { return life; }
    Chain<Touch> touchHandlers;

protected:
    explicit Node(Engine& owner, Vec2 at = {});

    virtual void drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const = 0;
    virtual void onRemove() {}

    Engine& engine;

private:
    friend class Group;

    Group* holder = nullptr;
    // Whether it goes when its group goes.
    bool ownedByHolder = false;
    std::shared_ptr<Lifetime> life = std::make_shared<Lifetime>();
};

} // namespace inkaroo
