#pragma once

#include "services/game_object.h"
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
    static constexpr double buttonY = 905;

    ProtectBubbles(const Context& context, Cursor& aim, BackgroundFx& effects);

    void onCreate();
    void setLevelButtons(const Ref<Button>& quit, const Ref<Button>& retry);
    void setMapButtons(const Ref<Button>& back, const Ref<Button>& options);

    // At that share of their size, to go with a row of buttons that has been shrunk to fit.
    void showAll(double size = 1);
    // Where a corner's button and bubble stand: `buttonOffset` in from the edge, or as far as a bubble of that share
    // of its size, kept in proportion, must come in to lie within the screen.
    double cornerX(Corner corner, double size = 1) const;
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
