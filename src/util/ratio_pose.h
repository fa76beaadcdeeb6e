#pragma once

#include "engine/engine.h"
#include "engine/tween.h"

namespace inkaroo {

// The same pose for an object that keeps its proportions on a stretched screen.
inline Pose ratioPose(const Engine& engine, Pose pose) {
    if (pose.scale) pose.xScale = pose.yScale = std::exchange(pose.scale, std::nullopt);
    if (pose.xScale) *pose.xScale *= engine.contentScaleX();
    return pose;
}

} // namespace inkaroo
