/*
 * Turns boxes and polylines into triangles for the canvas, with soft edges where needed. Outlines
 * are built with equal point counts and already mapped by `toContent`; a fan fills the inner one,
 * and bands between outlines carry the fade from full coverage to none. A polyline becomes one
 * rounded box per segment, so both classes share `addRounded`.
 */
#include "engine/shapes.h"

#include <algorithm>

namespace inkaroo {
namespace {

using Outline = std::vector<Vec2>;
using Triangles = std::vector<ShadedPoint>;

// Edges fade out over this many units, which smooths them without multisampling.
constexpr double feather = 1;
constexpr int pointsPerCorner = 9;

// The edge of a rounded rectangle, pushed outward by `grow`. All of them have the same number of points.
Outline roundedOutline(Vec2 size, double radius, double grow, const Transform& toContent) {
    // Shrinking past the middle stops at 0, so an outline collapses and never turns inside out.
    const Vec2 half{std::max(size.x / 2 + grow, 0.0), std::max(size.y / 2 + grow, 0.0)};
    // A sharp corner stays sharp however far it grows. Its nine points then coincide, which keeps
    // the count at 36 for `addBand`.
    const double bend = radius > 0 ? std::clamp(radius + grow, 0.0, std::min(half.x, half.y)) : 0;
    Outline outline;
    double angle = 0;
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        const Vec2 centre{side.x * (half.x - bend), side.y * (half.y - bend)};
        for (int step = 0; step < pointsPerCorner; ++step)
            outline.push_back(toContent.apply(centre + polar(angle + 90.0 * step / (pointsPerCorner - 1), bend)));
        angle += 90;
    }
    return outline;
}

// All triangles share the first point, which fills the outline correctly only because it is
// convex.
void addFan(Triangles& out, const Outline& outline) {
    for (std::size_t i = 2; i < outline.size(); ++i)
        out.insert(out.end(), {{outline[0]}, {outline[i - 1]}, {outline[i]}});
}

// The band between two outlines, solid along the first.
void addBand(Triangles& out, const Outline& solid, const Outline& other, double otherCoverage) {
    // Points are paired by index, so both outlines need the same count; the modulo closes the
    // ring.
    for (std::size_t i = 0; i < solid.size(); ++i) {
        const std::size_t next = (i + 1) % solid.size();
        const ShadedPoint across{other[i], otherCoverage};
        out.insert(out.end(), {{solid[i]}, {solid[next]}, across, {solid[next]}, {other[next], otherCoverage}, across});
    }
}

void addRounded(Triangles& out, Vec2 size, double radius, const Transform& toContent) {
    // An upright rectangle keeps hard edges, or a curtain would let a line of light in around the screen.
    const bool crisp = radius == 0 && toContent.xAxis.y == 0 && toContent.yAxis.x == 0;
    // The fade straddles the true edge: a side 5 from the centre is solid up to 4.5 and gone at
    // 5.5.
    const Outline solid = roundedOutline(size, radius, crisp ? 0 : -feather / 2, toContent);
    addFan(out, solid);
    if (!crisp) addBand(out, solid, roundedOutline(size, radius, feather / 2, toContent), 0);
}

Paint coloured(Paint paint, Colour colour) {
    paint.tint = paint.tint * colour;
    return paint;
}

} // namespace

std::optional<Rect> Box::localBounds() const {
    return Rect::around({}, size);
}

void Box::drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const {
    Triangles triangles;
    addRounded(triangles, size, cornerRadius, toContent);
    canvas.drawTriangles(triangles, coloured(paint, fill));
    if (strokeWidth <= 0) return;

    const auto edge = [&](double grow) { return roundedOutline(size, cornerRadius, grow, toContent); };
    // Each fade counts for half its width. A border of 3 gives a reach of 1: solid from -1 to 1,
    // faded out at -2 and 2.
    const double reach = std::max(strokeWidth - feather, 0.0) / 2;
    triangles.clear();
    addBand(triangles, edge(-reach), edge(-reach - feather), 0);
    addBand(triangles, edge(-reach), edge(reach), 1);
    addBand(triangles, edge(reach), edge(reach + feather), 0);
    canvas.drawTriangles(triangles, coloured(paint, stroke));
}

std::optional<Rect> Polyline::localBounds() const {
    std::optional<Rect> all;
    for (const Vec2 point : points) {
        const Rect dot = Rect::around(point, {strokeWidth, strokeWidth});
        all = all ? boundingBox(*all, dot) : dot;
    }
    return all;
}

void Polyline::drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const {
    Triangles triangles;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 run = points[i] - points[i - 1];
        const Vec2 along = polar(getVectorRot(run));
        // The box's x axis follows the segment from its midpoint. For points 10 apart and a width
        // of 4 the box is 14 long, so its end arcs are centred on the points.
        const Transform place{.xAxis = along, .yAxis = {-along.y, along.x}, .origin = points[i - 1] + run / 2};
        // Round ends join the strokes at any angle.
        addRounded(triangles, {getDist(run) + strokeWidth, strokeWidth}, strokeWidth / 2, toContent * place);
    }
    canvas.drawTriangles(triangles, coloured(paint, stroke));
}

} // namespace inkaroo
