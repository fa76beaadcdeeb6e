#pragma once

#include "actors/pearl_host.h"
#include "engine/sprite.h"
#include "levels/entries.h"
#include "objects/target.h"

namespace inkaroo {

// Drifts along its path and spins. A punch in the face knocks it out of the screen; any other touch hurts the hero.
class BossItem : public Target {
public:
    enum class Mode { normal, hitted, endKill, killed };

    BossItem(LevelObjects& level, const BossEntry& entry);

    // The reaction to each frame of contact with the hero.
    void checkCollision();

    Mode mode = Mode::normal;
    const double halfW;
    PearlHost pearlHost;

private:
    enum class Face { balloon = 1, ouch, grin, normal };

    void setAnimation(Face face);
    void spin(double accel);
    void moving();
    void hitInko(double angle);
    void doInkoPunch(double angle);
    void flyAway(double angle);
    void punchedAway();
    void endPunchedAway();
    void punchBack();
    void kill();
    void mimicBalloon();

    BossEntry path;
    Ref<Sprite> clip;
    std::vector<HitFlash> hitList;
    Vec2 speed;
    // Where it was last punched.
    Vec2 home;
};

using Boss = Kind<BossItem>;

} // namespace inkaroo
