#pragma once

#include "engine/engine.h"
#include "engine/scope.h"
#include "engine/shapes.h"

#include <gmock/gmock.h>

namespace inkaroo {

// An engine with no files behind it: every picture is 100 by 100.
class EngineFixture : public testing::Test, private Pictures {
protected:
    void run(int frames) {
        while (frames-- > 0) engine.step();
    }

    // A callback that writes the word into the log.
    Callback note(std::string word) {
        return [this, word = std::move(word)] { log.push_back(word); };
    }

    static Owned<Box> square(const Ref<Group>& parent, Vec2 at = {}) {
        return parent->make<Box>(Vec2{100, 100}, Colour::white(), at);
    }

    Engine engine{*this, 1};
    Ref<Group> stage = engine.stage();
    Scope scope{engine};
    std::vector<std::string> log;

private:
    PictureRef file(std::string_view name) override { return text(name, 0); }
    PictureRef text(std::string_view words, double fontSize) override {
        return std::make_shared<Picture>(Picture{std::string{words}, fontSize, {100, 100}});
    }
};

} // namespace inkaroo
