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

    void applyTo(Node& node) const;
    // The node's present values of what this pose names.
    Pose readFrom(const Node& node) const;
    // Puts the node that far along from `start`, which `readFrom` gave, to this pose.
    void blendInto(Node& node, const Pose& start, double progress) const;
};

struct Timing {
    Ms time{};
    Ease curve = Ease::linear;
    Ms delay{};
};

} // namespace inkaroo
