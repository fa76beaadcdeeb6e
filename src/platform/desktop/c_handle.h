#pragma once

#include <memory>
#include <type_traits>

namespace inkaroo {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        // FFmpeg's functions want the pointer's address, so that they can clear it.
        if constexpr (std::is_invocable_v<decltype(release), T*>)
            release(object);
        else
            release(&object);
    }
};

// Owns an object of a C library, given the function that frees it.
template <class T, auto release>
using CHandle = std::unique_ptr<T, Releaser<release>>;

} // namespace inkaroo
