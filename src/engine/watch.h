#pragma once

#include <memory>
#include <stdexcept>

namespace inkaroo {

// The base of an object that others point at without owning it.
class Watchable {
public:
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

protected:
    Watchable() = default;
    ~Watchable() = default;

private:
    template <class T>
    friend class Watch;

    std::shared_ptr<const bool> existence = std::make_shared<const bool>(true);
};

// A pointer that is empty once its target has been destroyed.
template <class T>
class Watch {
public:
    Watch() = default;
    Watch(T& watched) : target(&watched), existence(static_cast<const Watchable&>(watched).existence) {}

    T* get() const { return existence.expired() ? nullptr : target; }
    T* operator->() const {
        if (existence.expired()) throw std::logic_error("an object was used through an empty watch");
        return target;
    }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target = nullptr;
    std::weak_ptr<const bool> existence;
};

} // namespace inkaroo
