#pragma once

#include "bonus/drifter.h"
#include "bonus/payout.h"

namespace inkaroo {

// Drifts in from far away. Once hit it flies to the top of the screen, shakes, and pops into pearls or teeth.
class Gift : public Drifter {
public:
    static constexpr int count = 4;

    Gift(const Context& context, const BonusLinks& links, PayMode mode);

private:
    void takeHit();
    void flyToTop();
    void popKado();
    void explodeShake();
    void payOut();

    const PayMode payMode;
    int shakeDx = 0;
    Tween tween;
};

} // namespace inkaroo
