#pragma once

#include "engine/geometry.h"

#include <functional>

namespace inkaroo {

enum class TouchPhase { began, moved, ended, cancelled };

// In content units.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;

    // A cancelled touch counts as a lifted finger.
    bool lifted() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

// Answers whether it took the touch.
using TouchHandler = std::function<bool(const Touch&)>;

} // namespace inkaroo
