#pragma once

#include "actors/hero_animation.h"
#include "actors/hero_gear.h"
#include "frame/constants.h"
#include "services/game_object.h"

namespace inkaroo {

class BackgroundFx;
class Chest;
class EnergyBars;

enum class HeroMode {
    waitMove,
    moving,
    inCannon,
    gun,
    waitFinish,
    finish,
    cry,
    hitted,
    killed,
    bouncing,
    idle,
    addToBuyPopUp,
    addToTaxi,
};
std::string_view toText(HeroMode mode);

enum class HeroType { gameplay, levelSelect };
enum class Passage { enter, exit };
// What the hero met on a map. After a plain `bump` it goes on with its queued moves.
enum class MapBounce { levelEntered, movie, bump };

// Whoever steers the hero.
class MoveSource {
public:
    // Asked when a move has ended. It answers whether the hero is to settle where it is.
    virtual bool nextMove(HeroType type) = 0;

protected:
    ~MoveSource() = default;
};

// Inko: the player in a level, and the figure on the maps and in the shop.
class Hero : public GameObject {
public:
    struct Links {
        BackgroundFx& background_fx;
        EnergyBars& energyBars;
        Chest& chest;
    };

    static constexpr double halfW = inkoHalfW;
    static constexpr double headCollisionPoint = 70;
    static constexpr double headUp = -90;

    Hero(const Context& context, const Links& neighbours);

    void createSheet();
    void onCreate(MoveSource& source);

    HeroMode mode() const { return currentMode; }
    // In the taxi or in a cannon, what holds the hero moves it, and no tap may start a move that would stop it.
    bool held() const { return currentMode == HeroMode::addToTaxi || currentMode == HeroMode::inCannon; }
    HeroType type() const { return role; }
    HeroAnim animationMode() const { return animation.mode(); }
    const Ref<Sprite>& clip() const { return animation.clip; }
    // The step a frame of the present move or flight.
    Vec2 velocity() const { return motion.step; }
    Vec2 headPoint() const { return image->position() + polar(image->rotation, headCollisionPoint * image->xScale); }

    // Without a point, it stands where it last stood on the map.
    void reset(HeroType type, std::optional<Vec2> at = {});
    // A cannon, a gun and the finish are entered through their own functions.
    void setMode(HeroMode mode);
    void setAnimMode(HeroAnim mode, bool force = false) { animation.setAnimMode(mode, force); }
    void setVisibleFalse();
    // Stops all that moves it, and drops the queued moves.
    void clearEnterframeTweens();
    void clearBubbleList();
    // Starts the chain of breath bubbles afresh.
    void initNewBreahtBubble();

    // Aiming and swimming.
    static Vec2 checkEndXY(Vec2 point);
    void tweenRot(double angle);
    bool turning() const { return static_cast<bool>(rotTween); }
    void clearRotTween() { rotTween = {}; }
    void setMoveTween(Vec2 target);
    bool nextMove() { return moveSource->nextMove(role); }

    // Contacts.
    void wallHit();
    void robotHit(Vec2 push);
    void jellyHit();
    // A flight that jellyfish have kept up for this long is ended rather than mirrored again.
    bool bouncedOut() const;
    void endFlight();
    void doBossHit(double angle);
    // Throws the body that far along its heading, from where it springs back.
    void recoil(double offset, Ms time);

    // Cannons and guns.
    void enterCannon(Attachment& cannon);
    // Flies out along its rotation, until the border or a contact.
    void shootFromCannon();
    // Glides to where the gun lies.
    void takeGun(HeldGun& weapon, Vec2 at);
    // The last bullet is fired: the next tap is a move again.
    void releaseGun();
    Attachment* attachedToObject() const { return attachment.get(); }
    HeldGun* heldGun() const;

    // The dance into the chest.
    void finish(Callback onDone);

    // Poses for the maps and the save-slot screen.
    void levelBounceTween(MapBounce kind, Vec2 to);
    void resetGameSelect();
    void moveGameSelect(double y);

    // Carries the position, the heading and the scale.
    Owned<Group> image;
    // Inside `image`: the body with all that it wears and holds.
    Ref<Group> group;
    // What moves `image`. Others keep theirs here too, so that stopping the hero cancels it.
    Tween tween;

    Signal<Passage> cannonEvent;
    Signal<Passage> gunEvent;
    Signal<> resetEvent;
    // With the position of the chest's image.
    Signal<Vec2> finishEvent;
    Signal<> visibleFalseEvent;
    // The boss sends these two.
    Signal<> bossHitInko;
    Signal<> inkoHitBoss;

    // For the level controller.
    Signal<> settledInLevel;
    Signal<> rammed;
    Signal<> killedByBoss;

private:
    // A move to a point, or a flight to the border.
    struct Motion {
        Vec2 step;
        Vec2 end;
        double stepsLeft = 0;
        int jellyBounces = 0;
        Subscription running;
    };

    void stop();
    void comeToRest();

    void move();
    void endMove();
    void settle();
    void initBounceMove();
    void startFlight(Vec2 step);
    void bounceMove();
    bool checkBorder();
    void doBubbles();
    void stopShort();

    void waitOnChest();
    void swimOntoChest(Vec2 chestAt, Ms time);
    void followChest();
    void leapIntoChest(Callback onDone);
    void dropIntoBuyPopUp();
    void leapToTaxi();

    Links links;
    HeroAnimation animation{context()};
    MoveSource* moveSource = nullptr;
    HeroMode currentMode = HeroMode::idle;
    HeroType role = HeroType::levelSelect;
    double speed = 0;
    Motion motion;
    int stepsUntilTrailBubble = 0;
    Watch<Attachment> attachment;
    Tween rotTween;
    Tween groupTween;
    Timer breathTimer;
    Timer danceTimer;
};

} // namespace inkaroo
