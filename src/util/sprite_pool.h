#pragma once

#include <deque>
#include <functional>
#include <vector>

namespace inkaroo {

// Reusable objects whose display object, `mc`, shows only while they are taken. It grows when it runs dry.
template <class T>
class SpritePool {
public:
    explicit SpritePool(std::function<T()> addFunction) : make(std::move(addFunction)) {}

    void grow(int count) {
        for (int i = 0; i < count; ++i) returnObj(objects.emplace_back(make()));
    }

    // The one that was returned last.
    T& getObj() {
        if (free.empty()) grow(1);
        T& object = *free.back();
        free.pop_back();
        object.mc->visible = true;
        return object;
    }

    void returnObj(T& object) {
        object.mc->visible = false;
        free.push_back(&object);
    }

private:
    std::function<T()> make;
    // A deque never moves what it holds.
    std::deque<T> objects;
    std::vector<T*> free;
};

} // namespace inkaroo
