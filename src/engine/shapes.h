#pragma once

#include "engine/node.h"

#include <vector>

namespace inkaroo {

// A filled rectangle, centred on its position.
class Box : public Node {
public:
    Vec2 size;
    Colour fill;
    // Half of a square's size makes it a disc.
    double cornerRadius = 0;
    // A border, centred on the edge.
    double strokeWidth = 0;
    Colour stroke;

    Box(Engine& owner, Vec2 extent, Colour colour, Vec2 at = {}) : Node(owner, at), size(extent), fill(colour) {}

    std::optional<Rect> localBounds() const override;

protected:
    void drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const override;
};

// Straight strokes from point to point.
class Polyline : public Node {
public:
    std::vector<Vec2> points;
    Colour stroke;
    double strokeWidth;

    Polyline(Engine& owner, std::vector<Vec2> path, Colour colour, double thickness)
        : Node(owner), points(std::move(path)), stroke(colour), strokeWidth(thickness) {}

    std::optional<Rect> localBounds() const override;

protected:
    void drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const override;
};

} // namespace inkaroo
