#pragma once

#include "services/game_object.h"

namespace inkaroo {

enum class CursorEvent { down, up };

// The cross of light that marks where the finger aims.
class Cursor : public GameObject {
public:
    // Its users turn it, and move it between layers.
    Owned<Group> image;
    // "down" when it appears and "up" when it fades out.
    Signal<CursorEvent> events;

    explicit Cursor(const Context& shared) : GameObject(shared) {}
    void addCursor();

    // Also shows it.
    void setNewPos(Vec2 at);
    void show();
    void fadeOut();
    // At once, and without an event.
    void hide();
    bool hidden() const { return cursorHidden; }

private:
    bool cursorHidden = true;
    Tween fade;
};

} // namespace inkaroo
