#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace inkaroo {

// A checked handle to a display object, free to copy and to capture. It is true while the object is alive. A removed
// object can still be read and written through it, to no effect; only an empty handle throws.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(std::shared_ptr<T> target) : node(std::move(target)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : node(other.node) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!node) throw std::logic_error("a display object was used through an empty handle");
        return *node;
    }
    explicit operator bool() const { return node && node->alive(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return node == other.node;
    }

protected:
    template <class U>
    friend class Ref;

    std::shared_ptr<T> node;
};

// The handle that keeps a display object alive: destroying or reassigning it removes the object.
template <class T>
class [[nodiscard]] Owned : public Ref<T> {
public:
    Owned() = default;
    explicit Owned(std::shared_ptr<T> target) : Ref<T>(std::move(target)) {}
    Owned(Owned&& other) noexcept : Ref<T>(other.release()) {}
    template <std::derived_from<T> U>
    Owned(Owned<U>&& other) noexcept : Ref<T>(other.release()) {}
    Owned& operator=(Owned&& other) noexcept {
        const Owned previous{std::exchange(this->node, std::exchange(other.node, nullptr))};
        return *this;
    }
    ~Owned() {
        if (this->node) this->node->remove();
    }

private:
    template <class U>
    friend class Owned;
    friend class Group;

    Ref<T> release() { return Ref<T>{std::exchange(this->node, nullptr)}; }
};

} // namespace inkaroo
