#pragma once

#include "engine/task.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace inkaroo {

// Handlers that are called in the order they were added. A handler may add or cancel handlers, or destroy the list.
template <class Signature>
class HandlerList {
public:
    using Handler = std::function<Signature>;

    Subscription connect(Handler handler, const std::shared_ptr<const Lifetime>& lifetime = {}) {
        std::erase_if(slots, [](const auto& slot) { return !slot->running(); });
        const auto& slot = slots.emplace_back(std::make_shared<Slot>());
        slot->lifetime = lifetime;
        slot->handler = std::move(handler);
        return Subscription{slot};
    }

    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot->running(); }));
    }

    void clear() {
        for (const auto& slot : std::exchange(slots, {})) slot->stopped = true;
    }

protected:
    struct Slot : Task {
        Handler handler;
    };

    std::vector<std::shared_ptr<Slot>> snapshot() const { return slots; }

private:
    std::vector<std::shared_ptr<Slot>> slots;
};

// News for whoever listens: how a lower floor tells a higher one.
template <class... Args>
class Signal : public HandlerList<void(Args...)> {
public:
    void emit(Args... args) const {
        for (const auto& slot : this->snapshot())
            if (slot->running()) slot->handler(args...);
    }
};

// An event that goes from handler to handler until one takes it by answering true.
template <class Event>
class Chain : public HandlerList<bool(const Event&)> {
public:
    bool offer(const Event& event) const {
        for (const auto& slot : this->snapshot())
            if (slot->running() && slot->handler(event)) return true;
        return false;
    }
};

} // namespace inkaroo
