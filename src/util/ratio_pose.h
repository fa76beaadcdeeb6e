#pragma once

#include "engine/engine.h"
#include "engine/tween.h"

#include <algorithm>

namespace inkaroo {

// The share of its size at which something laid out across the 2:3 screen keeps its proportions on a narrower one and
// still fits across it: 1 on one as wide as 2:3 or wider.
inline double narrowFit(const Engine& engine) {
    return std::min(1.0, 1 / engine.contentScaleX());
}

// The same pose for an object that keeps its proportions on a stretched screen.
inline Pose ratioPose(const Engine& engine, Pose pose) {
    if (pose.scale) pose.xScale = pose.yScale = std::exchange(pose.scale, std::nullopt);
    if (pose.xScale) *pose.xScale *= engine.contentScaleX();
    return pose;
}

// The same at that share of its size, as a row fits it (`rowFit`).
inline Pose ratioPose(const Engine& engine, Pose pose, double size) {
    for (std::optional<double>* scale : {&pose.scale, &pose.xScale, &pose.yScale})
        if (*scale) **scale *= size;
    return ratioPose(engine, pose);
}

} // namespace inkaroo
