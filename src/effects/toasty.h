#pragma once

#include "engine/image.h"
#include "services/game_object.h"

#include <array>

namespace inkaroo {

// The diver who now and then peeks in from an edge of the screen and says a word.
class Toasty : public GameObject {
public:
    explicit Toasty(const Context& shared) : GameObject(shared) {}
    void onCreate();

    // Counts a knock-out towards his next visit.
    void addToastyCount();
    void showRandomToasty();

private:
    void visit(Vec2 from, Vec2 to);

    Owned<Image> image;
    Tween tween;
    std::array<std::string_view, 3> voiceOrder{"toasty_voice1", "toasty_voice2", "toasty_voice3"};
    std::size_t voiceIndex = 0;
    int diverCount = 0;
    int diverThreshold = 0;
};

} // namespace inkaroo
