/*
 * Moves a board onto the screen and off again. The constructor puts the group at the start of its
 * path and begins the way in, `close` replaces that tween with the way out, and `gone` is emitted
 * when this has ended. In between, touches on the group reach the derived class through `tapped`.
 */
#include "screens/sub_panel.h"

#include "frame/holders.h"

namespace inkaroo {

SubPanel::Path SubPanel::slidingTo(Vec2 place) {
    return {.start = {.x = place.x, .y = screenH + 110},
            .in = {{.y = place.y}, {600ms, Ease::easeOutElastic}},
            .out = {{.y = screenH + 300}, {400ms, Ease::easeInBack}}};
}

// For `side` 1 the board turns from 90 degrees to 0 and leaves at -110, on the other side from
// where it came; -1 mirrors both.
SubPanel::Path SubPanel::swinging(double side) {
    return {.start = {.x = screenHalfW, .y = screenH, .rotation = 90 * side},
            .in = {{.rotation = 0}, {1500ms, Ease::easeOutElastic}},
            .out = {{.rotation = -110 * side}, {500ms, Ease::easeIn}}};
}

SubPanel::SubPanel(const Context& context, std::string_view file, const Path& path)
    : GameObject(context), group(holders.uiHolder->make<Group>()), board(group->add<Image>(file)), wayOut(path.out) {
    board->setAnchor(anchor::bottom);
    path.start.applyTo(*group);
    tween = scope.tween(group, path.in.to, path.in.timing);
    const auto click = [this](const Touch& touch) {
        // Only a lifted touch counts as a tap, but the others are taken as well.
        if (touch.lifted()) tapped(touch.position);
        return true;
    };
    scope.onTouch(group, click).detach();
}

void SubPanel::close() {
    // Taking the leg out leaves `wayOut` empty, which is how a second call is told from the first.
    const auto leg = std::exchange(wayOut, std::nullopt);
    if (!leg) return;
    onClose();
    tween = scope.tween(group, leg->to, leg->timing, [this] { gone.emit(); });
}

} // namespace inkaroo
