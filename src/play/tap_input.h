#pragma once

#include "services/game_object.h"

namespace inkaroo {

class Cursor;
class Hero;
class MiniGame;
class MoveQueue;
class MovesCounter;
struct PlayState;

// The screen, less its bottom edge and the two corners that hold buttons.
bool isInPlayfield(Vec2 point);

// Turns the finger into aiming, moves and shots.
class TapInput : public GameObject {
public:
    struct Links {
        PlayState& state;
        MoveQueue& moveQueue;
        Hero& inko;
        Cursor& cursor;
        MovesCounter& movesCount;
        const MiniGame& mini_game;
    };

    TapInput(const Context& context, const Links& neighbours);

    void listenInLevel();
    void listenOnMap();
    void stopListening() { touches = {}; }

    Signal<> mapTouchBegan;

private:
    bool accepts(const Touch& touch);
    bool onPlayTouch(const Touch& touch);
    bool onMapTouch(const Touch& touch);
    void release(Vec2 target);
    void spendMove(Vec2 target);
    void aimAt(Vec2 point, bool startTurn = false);
    Vec2 toWorld(Vec2 point) const;

    Links links;
    // The angle that the hero's opening turn is heading for.
    double newRot = 0;
    Subscription touches;
};

} // namespace inkaroo
