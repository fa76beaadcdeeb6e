#pragma once

#include "app/game.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>

namespace inkaroo {

// The game on a FakePhone, held just before its hand-over to the screens: every service is there and nothing uses it.
class LoadedGame : public testing::Test {
protected:
    static constexpr int handOverStage = 17;

    LoadedGame() {
        while (game.loader.stage() < handOverStage) game.step();
        game.loader.pause();
        game.loader.hideGraphics();
    }

    void enterNewSlot() {
        game.settings.gameNumber = 1;
        game.database_methods.startDataBase();
        game.sound_engine.initVolumes();
    }

    void run(int frames) {
        while (frames-- > 0) game.step();
    }

    void tap(Vec2 at) {
        game.touch({TouchPhase::began, at});
        game.touch({TouchPhase::ended, at});
    }

    // The pictures of that file which can be seen, bottom to top.
    std::vector<const Image*> shown(std::string_view file) const {
        std::vector<const Image*> found;
        collect(*game.engine.stage(), file, found);
        return found;
    }

    FakePhone phone;
    Game game{phone.platform, 1};
    Scope scope{game.engine};

private:
    static void collect(const Node& node, std::string_view file, std::vector<const Image*>& found) {
        const auto* image = dynamic_cast<const Image*>(&node);
        if (image && image->shown() && image->file().starts_with(file)) found.push_back(image);
        if (const Group* group = node.asGroup())
            for (const auto& child : group->children()) collect(*child, file, found);
    }
};

} // namespace inkaroo
