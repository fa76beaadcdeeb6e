#pragma once

#include "effects/turn_pool.h"
#include "engine/sprite.h"
#include "services/game_object.h"

namespace inkaroo {

class Firework;
class FlyingPearls;

// The bonus game's small change: teeth fly to a chain, and five of them make a pearl. A part-filled chain keeps its
// teeth from one game to the next.
class Chains : public GameObject {
public:
    Chains(const Context& context, Firework& fireworks, FlyingPearls& rewardPearls);

    void onCreate();
    // A new chain always rises into place; with `rise` an old one does so again.
    void show(bool rise = false);
    void hide();
    // A tooth whose turn comes while it is still in flight is lost.
    void launcheTooth(Vec2 from, int count);
    int teeth() const { return chain ? chain->frame() - 1 : 0; }

private:
    struct Tooth {
        Owned<Image> mc;
        Tween spin;
        Subscription flight;

        bool busy() const { return mc->visible; }
    };

    void launch(Tooth& tooth, Vec2 from);
    void gainTooth();
    void addChain();
    void riseIntoPlace(Ms delay);
    void burst(const Ref<Sprite>& full);

    Firework& firework;
    FlyingPearls& showPearls;
    TurnPool<Tooth, 40> pool;
    Ref<Sprite> chain;
    Tween tween;
};

} // namespace inkaroo
