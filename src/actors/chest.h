#pragma once

#include "actors/pearl_host.h"
#include "effects/particle_methods.h"
#include "engine/sprite.h"
#include "hud/pointing_finger.h"
#include "services/game_object.h"

namespace inkaroo {

class BackgroundFx;
class ResultVars;

// It is `open` when no target is left in play, and `opened` once the last of them has landed in it.
enum class ChestMode { waitOpen, open, opened, ended, close };
std::string_view toText(ChestMode mode);

// The goal of every level.
class Chest : public GameObject {
public:
    struct Links {
        const ResultVars& result_vars;
        BackgroundFx& background_fx;
        ParticleMethods& particle_methods;
    };

    static constexpr double halfW = 36;

    Chest(const Context& context, const Links& neighbours);

    void onCreate();
    // Locks it and lets it grow in at a level's finish.
    void reset(Vec2 at);
    // Stops all that it runs.
    void onStop();
    void hideImage() { image->visible = false; }

    void resetHitItems() { energy = 0; }
    void addHitItem() { ++energy; }
    bool awaitsTargets() const { return energy > 0; }
    // A target was beaten. It answers whether that was the last, which then has to fly in.
    bool checkFishHit();
    // A target lands with that step a frame.
    void checkFishHit(Vec2 step);
    void doOpenChest(Vec2 step);

    ChestMode mode() const { return currentMode; }
    void setMode(ChestMode mode);
    // Its place in the level, about which `image` bobs.
    Vec2 position() const { return home; }
    // Where the hero reaches it.
    Rect box() const { return Rect::around(home, {2 * halfW, 2 * halfW}); }
    // Appears there, as the prize of the bonus game.
    void popUpAt(Vec2 at);
    void stopFinger();
    void stopWobble() { wobble = {}; }

    Owned<Group> image;
    // Inside `image`. It takes the recoil of a landing, and carries the hero away.
    Ref<Group> clipGroup;
    PearlHost pearlHost;

private:
    void growAt(Vec2 at, const Timing& timing);
    void open();
    void close();
    void breathe();
    void startFinger();

    Links links;
    Ref<Sprite> clip;
    Ref<Image> lock;
    ParticleList particleList;
    ChestMode currentMode = ChestMode::waitOpen;
    Vec2 home;
    // The targets that have yet to be beaten or to land.
    int energy = 0;
    PointingFinger finger;
    Timer fingerTimer;
    Timer breathTimer;
    Tween tween;
    Tween clipTween;
    Subscription wobble;
};

} // namespace inkaroo
