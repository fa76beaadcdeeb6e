/*
 * Turns touches into a turning hero, shots and queued moves. While the finger is down, aimAt
 * swings the cursor and a resting hero towards it; lifting it in a level fires a held gun or
 * spends a move and queues its target. Touches come in screen coordinates, and toWorld shifts them
 * for the queue. The level and the map share one subscription, so listening for either replaces
 * the other.
 */
#include "play/tap_input.h"

#include "actors/hero.h"
#include "bonus/mini_game.h"
#include "effects/cursor.h"
#include "frame/holders.h"
#include "frame/settings.h"
#include "hud/moves_counter.h"
#include "play/move_queue.h"
#include "play/play_state.h"

namespace inkaroo {
namespace {

constexpr Rect aboveButtons{0, 0, screenW, 846};
// Spans x 144 to 516 and y 846 to 940, which carries the playfield down between the corner
// buttons.
constexpr Rect betweenButtons{144, 846, 372, 94};
// A finger that strays by no more degrees than this lets the hero finish its opening turn.
constexpr double turnSlack = 5;

} // namespace

bool isInPlayfield(Vec2 point) {
    return aboveButtons.contains(point) || betweenButtons.contains(point);
}

TapInput::TapInput(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {}

void TapInput::listenInLevel() {
    touches = scope.onScreenTouch([this](const Touch& touch) { return onPlayTouch(touch); });
}

void TapInput::listenOnMap() {
    touches = scope.onScreenTouch([this](const Touch& touch) { return onMapTouch(touch); });
}

// The bonus game is played on the whole screen.
bool TapInput::accepts(const Touch& touch) {
    if (links.mini_game.activated() || isInPlayfield(touch.position)) return true;
    links.cursor.fadeOut();
    return false;
}

bool TapInput::onPlayTouch(const Touch& touch) {
    if (!accepts(touch)) return false;
    // Once the level is decided, a tap must not undo it.
    const bool decided = links.inko.mode() == HeroMode::killed || links.inko.mode() == HeroMode::waitFinish;
    const Vec2 target = Hero::checkEndXY(touch.position);
    if (touch.lifted()) {
        if (!decided) release(target);
        links.cursor.fadeOut();
    } else if (!decided) {
        aimAt(target, touch.phase == TouchPhase::began);
    }
    return true;
}

// A shot costs no move and works with none left, because the gun is asked about before canMove.
void TapInput::release(Vec2 target) {
    if (HeldGun* gun = links.inko.heldGun()) {
        gun->shoot(target);
        links.state.mode = PlayMode::waitMove;
    } else if (links.state.canMove()) {
        aimAt(target);
        spendMove(target);
    }
}

// The count falls at the tap and not at the start of the swim, so taps queued during a swim cannot
// outnumber the moves left. With noMoves set, nothing is counted.
void TapInput::spendMove(Vec2 target) {
    if (!links.state.noMoves) {
        links.movesCount.doFlash();
        links.movesCount.setMoves(--links.state.moves);
    }
    links.moveQueue.queueMove(toWorld(target));
}

bool TapInput::onMapTouch(const Touch& touch) {
    if (!accepts(touch) || settings.levelSelectDisabled) return false;
    const Ref<Group>& cursorImage = links.cursor.image;
    // The last tap left the cursor in the camera's holder, so it is brought back to the screen's.
    holders.uiHolder->insert(cursorImage);
    aimAt(touch.position, touch.phase == TouchPhase::began);
    if (touch.phase == TouchPhase::began) mapTouchBegan.emit();
    if (touch.lifted()) {
        const Vec2 target = toWorld(touch.position);
        links.moveQueue.queueMove(target);
        // The cursor fades on the spot that was tapped, while the camera moves on.
        holders.camHolder->insert(cursorImage);
        cursorImage->setPosition(target);
        links.cursor.fadeOut();
    }
    return true;
}

void TapInput::aimAt(Vec2 point, bool startTurn) {
    Hero& inko = links.inko;
    const double angle = getVectorRot(toWorld(point) - inko.image->position());
    links.cursor.setNewPos(point);
    links.cursor.image->rotation = angle;
    // While the hero swims or taps are queued, the cursor alone follows the finger.
    if (inko.mode() == HeroMode::moving || !links.moveQueue.empty()) return;

    if (startTurn) {
        inko.tweenRot(angle);
        // Later touches are measured against this. With a turn heading for 90, a finger at 93
        // leaves it running, while one at 97 stops it and sets 97 at once.
        newRot = angle;
    } else if (!inko.turning() || std::abs(wrapDegrees(angle - newRot)) > turnSlack) {
        inko.clearRotTween();
        inko.image->rotation = angle;
    }
}

Vec2 TapInput::toWorld(Vec2 point) const {
    // With a camera offset of -200, a touch at x 100 lies at 300 in the world.
    return {point.x - holders.cameraOffset(), point.y};
}

} // namespace inkaroo
