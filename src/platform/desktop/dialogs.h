#pragma once

#include "engine/engine.h"
#include "engine/scope.h"

#include <deque>

namespace inkaroo {

struct Dialog {
    struct Button {
        std::string label;
        Callback action;
    };

    std::string title;
    // Each is wrapped by itself.
    std::vector<std::string> paragraphs;
    // The back key presses the first.
    std::vector<Button> buttons;
};

// The device's own boxes, which lie over the game in a scene of their own. They show one at a time.
class Dialogs {
public:
    Dialogs(Pictures& pictures, Vec2 screenSize) : engine(pictures, 0, screenSize) {}

    void show(Dialog dialog);
    bool open() const { return !waiting.empty(); }

    void touch(const Touch& touch) { engine.touch(touch); }
    void back() { press(0); }
    void step() { engine.step(); }
    void draw(Canvas& canvas) const { engine.draw(canvas); }

private:
    void build();
    double addText(const Ref<Group>& card, const std::string& text, double size, Colour colour, double top);
    void addButtons(const Ref<Group>& card, double middle);
    void press(std::size_t button);

    Engine engine;
    Scope scope{engine};
    std::deque<Dialog> waiting;
    Owned<Group> view;
};

} // namespace inkaroo
