#pragma once

#include "engine/engine.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace inkaroo {

// Owns objects that come and go and that may be removed from inside their own callbacks. A removed one stops at once,
// through its `scope`, and is destroyed when the frame ends, before anything is drawn.
template <class T>
class Roster {
public:
    explicit Roster(Engine& owner) : engine(owner) {}

    template <class U = T, class... Args>
    U& add(Args&&... args) {
        auto item = std::make_unique<U>(std::forward<Args>(args)...);
        U& added = *item;
        items.push_back(std::move(item));
        return added;
    }

    // These two do nothing for an item that is not here.
    void remove(const T& item) {
        if (auto taken = take(item)) retire(std::move(taken));
    }
    void moveTo(Roster& other, const T& item) {
        if (auto taken = take(item)) other.items.push_back(std::move(taken));
    }

    void clear() {
        for (auto& item : std::exchange(items, {})) retire(std::move(item));
    }

    bool empty() const { return items.empty(); }
    std::size_t size() const { return items.size(); }
    bool contains(const T& item) const { return find(item) != items.end(); }
    T& operator[](std::size_t index) const { return *items.at(index); }
    T& front() const { return (*this)[0]; }
    T& back() const { return (*this)[size() - 1]; }

    // For loops that leave the roster as it is. They see pointers to the items.
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    // For loops that add or remove items. The pointers are good until the frame ends.
    std::vector<T*> snapshot() const {
        std::vector<T*> all;
        all.reserve(items.size());
        for (const auto& item : items) all.push_back(item.get());
        return all;
    }

private:
    auto find(const T& item) const {
        return std::find_if(items.begin(), items.end(), [&](const auto& held) { return held.get() == &item; });
    }

    std::unique_ptr<T> take(const T& item) {
        const auto place = find(item);
        if (place == items.end()) return nullptr;
        auto taken = std::move(items[static_cast<std::size_t>(place - items.begin())]);
        items.erase(place);
        return taken;
    }

    void retire(std::unique_ptr<T> item) {
        item->scope.cancelAll();
        engine.freeAfterFrame(std::move(item));
    }

    Engine& engine;
    std::vector<std::unique_ptr<T>> items;
};

// The same for a single object that is either there or not.
template <class T>
class Single {
public:
    explicit Single(Engine& engine) : roster(engine) {}

    // Removes the one that was there.
    template <class U = T, class... Args>
    U& emplace(Args&&... args) {
        reset();
        return roster.template add<U>(std::forward<Args>(args)...);
    }
    void reset() { roster.clear(); }

    explicit operator bool() const { return !roster.empty(); }
    // These throw when there is none.
    T& operator*() const { return roster.front(); }
    T* operator->() const { return &roster.front(); }

private:
    Roster<T> roster;
};

} // namespace inkaroo
