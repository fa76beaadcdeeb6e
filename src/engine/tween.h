#pragma once

#include "engine/easing.h"
#include "engine/geometry.h"
#include "engine/time.h"

#include <optional>

namespace inkaroo {

class Node;

// Values of a display object; those left out are left alone.
struct Pose {
    std::optional<Vec2> position;
    std::optional<double> x;
    std::optional<double> y;
    // Both axes.
    std::optional<double> scale;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;

    // The same values, with `position` and `scale` split into their axes.
    Pose perAxis() const;
    void applyTo(Node& node) const;
    // The node's present values of what this pose names.
    Pose readFrom(const Node& node) const;
};

// Puts the node that far along from one pose to the other. Both are per axis and name the same values.
void blendPoses(Node& node, const Pose& from, const Pose& to, double progress);

struct Timing {
    Ms time{};
    Ease curve = Ease::linear;
    Ms delay{};
};

} // namespace inkaroo
