#pragma once

#include "services/game_object.h"
#include "widgets/bottom_row.h"
#include "widgets/button.h"

#include <array>

namespace inkaroo {

class BackgroundFx;
class Cursor;

enum class Corner { left, right };

// The soap bubbles over the two corner buttons. A first tap pops one; only a second reaches its button.
class ProtectBubbles : public GameObject {
public:
    // Where the buttons of the bottom row rest.
    static constexpr double buttonY = bottom_row::y;

    ProtectBubbles(const Context& context, Cursor& aim, BackgroundFx& effects);

    void onCreate();
    void setLevelButtons(const Ref<Button>& quit, const Ref<Button>& retry);
    void setMapButtons(const Ref<Button>& back, const Ref<Button>& options);

    // As the bottom row fits.
    void showAll();
    // Where a corner's button and bubble stand, in the bottom row.
    double cornerX(Corner corner) const;
    void hideAll();
    void hideProtectBubble(Corner corner);

private:
    // What a bubble stands for on one kind of screen.
    struct Guarded {
        Ref<Button> button;
        std::string_view label;
    };

    struct ProtectBubble {
        Owned<Image> bubble;
        Owned<Image> clickAgain;
        Guarded inLevel;
        Guarded onMap;
        Tween tween;
        double size = 1;
    };

    ProtectBubble& at(Corner corner) { return itemList.at(static_cast<std::size_t>(corner)); }
    void addProtectBubble(Corner corner);
    void pop(ProtectBubble& item);
    void askAgain(ProtectBubble& item, const Guarded& guarded);

    Cursor& cursor;
    BackgroundFx& background_fx;
    std::array<ProtectBubble, 2> itemList;
};

} // namespace inkaroo
