/*
 * Lets pieces be dragged between a tray at the foot of the screen and the playfield, and turns the
 * result into a level. A touch on a piece goes to `pickUp`, which stores it in `dragged`; the
 * screen-wide handler `drag` then moves it until the finger lifts, and `drop` decides where it
 * belongs. `inField` records that decision and tells `getLevelData` which fish to include. The
 * hero and the chest are borrowed, so `destroy` has to put them out of sight.
 */
#include "editor/editor.h"

#include "actors/chest.h"
#include "actors/hero.h"
#include "frame/holders.h"
#include "services/sound_engine.h"
#include "util/library.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr double trayY = screenH - 50;
constexpr double dividerY = screenH - 100;
// A piece that is let go this low falls back into the tray.
constexpr double trayReach = dividerY - 45;
constexpr double edgeMargin = 33;
constexpr std::size_t maxFish = 25;

} // namespace

const Editor::PieceKind Editor::startKind{.traySlot = {125, trayY}, .iconScale = 0.75};
const Editor::PieceKind Editor::finishKind{.traySlot = {205, trayY}, .iconScale = 0.65, .playfieldScale = 0.8};
const Editor::PieceKind Editor::fishKind{.traySlot = {285, trayY}};

Editor::Editor(const Context& context, Hero& hero, Chest& chest, const std::optional<LevelData>& layout)
    : GameObject(context),
      inko(hero), start{.kind = startKind, .image = hero.image}, finish{.kind = finishKind, .image = chest.image} {
    divider = holders.backgroundHolder->make<Image>("editor_line.png", Vec2{screenHalfW, dividerY});
    divider->xScale = -1;

    // The last level may have left the chest open and high in the air.
    chest.reset(finishKind.traySlot);
    chest.onStop();
    place(finish, layout ? layout->finish : finishKind.traySlot);

    holders.inkoHolder->insert(inko.image);
    place(start, layout ? layout->start : startKind.traySlot);
    inko.setMode(HeroMode::idle);
    inko.image->rotation = 270;
    inko.initNewBreahtBubble();

    shoal = holders.fxUnderInkoHolder->make<Group>();
    if (layout)
        for (const FishEntry& fish : layout->fish) addFish(fish.at);
    // The spare for the tray comes after the layout's fish, so a layout that fills the cap keeps
    // all its fish and leaves the tray without one.
    addFish(fishKind.traySlot);
    scope.onScreenTouch([this](const Touch& touch) { return drag(touch); }).detach();
}

LevelData Editor::getLevelData() const {
    LevelData level{.start = start.image->position(),
                    .finish = finish.image->position(),
                    .moves = 20,
                    .background = std::string{background},
                    .music = "music_ingame_1"};
    // Fish in the tray are left out, but the hero and the chest are written with whatever position
    // they have.
    for (const Piece& fish : fieldList)
        if (fish.inField) level.fish.push_back({.at = fish.image->position(), .scale = fishKind.playfieldScale});
    return level;
}

void Editor::destroy() {
    Pose{.x = -400, .scale = finishKind.playfieldScale}.applyTo(*finish.image);
    inko.setVisibleFalse();
}

void Editor::place(Piece& piece, Vec2 at) {
    // Only a position exactly equal to the slot counts as the tray, so a layout saved with the
    // hero still there brings him back at icon size.
    piece.inField = at != piece.kind.traySlot;
    piece.image->setPosition(at);
    piece.image->setScale(piece.inField ? piece.kind.playfieldScale : piece.kind.iconScale);
    piece.image->visible = true;

    // The handler keeps a reference to the piece, and `dragged` keeps a pointer. Both stay valid
    // because `start` and `finish` are members and a deque does not move its elements when it
    // grows at the end.
    const auto onTouch = [this, &piece](const Touch& touch) {
        if (touch.phase != TouchPhase::began) return false;
        pickUp(piece, touch.position);
        return true;
    };
    scope.onTouch(piece.image, onTouch).detach();
}

void Editor::addFish(Vec2 at) {
    // The cap counts tray fish as well as those in the field, since entries are not taken out of
    // the list.
    if (fieldList.size() >= maxFish) return;
    const Ref<Group> image = shoal->add<Group>();
    const Ref<Sprite> clip = image->add<Sprite>(library.get(SpriteSetName::fish), Vec2{0, -5});
    clip->xScale = decoration.sign();
    clip->play("wink");
    fieldList.push_back({.kind = fishKind, .image = image, .clip = clip});
    place(fieldList.back(), at);
}

void Editor::pickUp(Piece& piece, Vec2 finger) {
    dragged = &piece;
    // Stops a slide back to the tray, which would otherwise pull the piece away from the finger.
    piece.tween = {};
    if (piece.clip) {
        addFish(fishKind.traySlot);
        piece.image->toFront();
        piece.clip->play("wink");
    }
    // Keeps the piece from jumping under the finger. A piece at (300, 400) touched at (310, 390)
    // gives a grip of (-10, 10), which `drag` adds to each later touch position.
    grip = piece.image->position() - finger;
    piece.image->setScale(piece.kind.playfieldScale);
    sound_engine.playOneOf("pop", 2);
}

bool Editor::drag(const Touch& touch) {
    if (!dragged || touch.phase == TouchPhase::began) return false;
    const Vec2 to = touch.position + grip;
    dragged->image->setPosition(
        {std::clamp(to.x, edgeMargin, screenW - edgeMargin), std::clamp(to.y, edgeMargin, screenH - edgeMargin)});
    // `dragged` is cleared as the piece is handed over, so further touches are ignored until the
    // next `pickUp`.
    if (touch.lifted()) drop(*std::exchange(dragged, nullptr));
    return true;
}

void Editor::drop(Piece& piece) {
    sound_engine.playOneOf("pop", 2);
    // The limit works out at 145 above the foot of the screen: a piece at `screenH - 150` stays,
    // and one at exactly `screenH - 145` goes back.
    piece.inField = piece.image->y < trayReach;
    if (piece.inField) return;
    piece.image->setScale(piece.kind.iconScale);
    piece.tween = scope.tween(piece.image, {.position = piece.kind.traySlot}, {800ms, Ease::easeOutElastic});
}

} // namespace inkaroo
