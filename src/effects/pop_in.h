#pragma once

#include "engine/scope.h"

namespace inkaroo {

// Springs from a speck to its present size.
inline Tween popIn(Scope& scope, const Ref<Node>& object, Ms time, Ms delay = {}, Callback done = {}) {
    return scope.tweenFrom(object, {.scale = 0.01}, {time, Ease::easeOutElastic, delay}, std::move(done));
}

} // namespace inkaroo
