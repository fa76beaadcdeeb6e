#pragma once

#include "engine/sprite.h"
#include "levels/level_data.h"
#include "services/game_object.h"

#include <deque>

namespace inkaroo {

class Chest;
class Hero;

// The editor's playfield: the hero, the chest and fish, which are dragged out of a tray and back into it.
class Editor : public GameObject {
public:
    static constexpr std::string_view background = "background00.png";

    Editor(const Context& context, Hero& hero, Chest& chest, const std::optional<LevelData>& layout);

    LevelData getLevelData() const;
    // Takes the hero and the chest off the field, since they outlive it.
    void destroy();

private:
    struct PieceKind {
        Vec2 traySlot;
        double iconScale = 1;
        double playfieldScale = 1;
    };
    struct Piece {
        const PieceKind& kind;
        Ref<Group> image;
        // Of a fish only.
        Ref<Sprite> clip;
        bool inField = false;
        Tween tween;
    };

    static const PieceKind startKind;
    static const PieceKind finishKind;
    static const PieceKind fishKind;

    void place(Piece& piece, Vec2 at);
    void addFish(Vec2 at);
    void pickUp(Piece& piece, Vec2 finger);
    bool drag(const Touch& touch);
    void drop(Piece& piece);

    Hero& inko;
    Owned<Image> divider;
    Owned<Group> shoal;
    Piece start;
    Piece finish;
    std::deque<Piece> fieldList;
    Piece* dragged = nullptr;
    // From the finger to the dragged piece.
    Vec2 grip;
};

} // namespace inkaroo
