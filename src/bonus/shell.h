#pragma once

#include "bonus/drifter.h"
#include "effects/hit.h"
#include "effects/particle_methods.h"

namespace inkaroo {

// An angry fish in a shell. A hit on its open side breaks it for teeth; one on its back only shoves it along.
class Shell : public Drifter {
public:
    static constexpr int count = 20;

    // Shells are numbered from 1. The later ones swim faster and spin more slowly.
    Shell(const Context& context, const BonusLinks& links, Vec2 origin, int number);

    bool broken() const { return !image; }

private:
    void takeHit();
    void shove();
    void breakOpen();
    void fallFish();

    Ref<Image> image;
    ParticleList particleList;
    HitFlash hitFlash;
    Timer pokLock;
};

} // namespace inkaroo
