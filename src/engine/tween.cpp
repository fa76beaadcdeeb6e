/*
 * Applies, reads and blends poses through one table that pairs each pose value with its node
 * member. The table knows only single axes, so poses pass through `perAxis` before they are
 * blended.
 */
#include "engine/tween.h"

#include "engine/node.h"

namespace inkaroo {
namespace {

struct Property {
    std::optional<double> Pose::*inPose;
    double Node::*inNode;
};

constexpr std::array<Property, 6> properties{{
    {&Pose::x, &Node::x},
    {&Pose::y, &Node::y},
    {&Pose::xScale, &Node::xScale},
    {&Pose::yScale, &Node::yScale},
    {&Pose::rotation, &Node::rotation},
    {&Pose::alpha, &Node::alpha},
}};

} // namespace

// `position` wins over `x` and `y`, but `scale` yields to the single axes: `scale` 2 with `xScale`
// 3 gives 3 and 2.
Pose Pose::perAxis() const {
    return {.x = position ? position->x : x,
            .y = position ? position->y : y,
            .xScale = xScale ? xScale : scale,
            .yScale = yScale ? yScale : scale,
            .rotation = rotation,
            .alpha = alpha};
}

void Pose::applyTo(Node& node) const {
    const Pose values = perAxis();
    // With equal ends and a progress of 1, blending simply assigns the values.
    blendPoses(node, values, values, 1);
}

Pose Pose::readFrom(const Node& node) const {
    Pose values = perAxis();
    for (const auto [inPose, inNode] : properties)
        if (values.*inPose) values.*inPose = node.*inNode;
    return values;
}

void blendPoses(Node& node, const Pose& from, const Pose& to, double progress) {
    for (const auto [inPose, inNode] : properties) {
        const auto &start = from.*inPose, &goal = to.*inPose;
        if (start && goal) node.*inNode = std::lerp(*start, *goal, progress);
    }
}

} // namespace inkaroo
