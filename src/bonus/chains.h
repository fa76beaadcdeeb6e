#pragma once

#include "engine/roster.h"
#include "engine/sprite.h"
#include "services/game_object.h"

#include <array>

namespace inkaroo {

class Firework;
class ShowPearls;

// The bonus game's small change: teeth fly to a chain, and five of them make a pearl. A part-filled chain keeps its
// teeth from one game to the next.
class Chains : public GameObject {
public:
    Chains(const Context& context, Firework& fireworks, ShowPearls& rewardPearls);

    void onCreate();
    // A new chain always rises into place; with `rise` an old one does so again.
    void show(bool rise = false);
    void hide();
    // A tooth whose turn comes while it is still in flight is lost.
    void launcheTooth(Vec2 from, int count);
    // One to three.
    void launcheTooth(Vec2 from);
    int teeth() const { return chain ? chain->frame() - 1 : 0; }

private:
    struct Tooth {
        Owned<Image> mc;
        Tween spin;
        Subscription flight;
    };

    void launch(Tooth& tooth, Vec2 from);
    void gainTooth();
    void addChain();
    void riseIntoPlace(Ms delay);
    void burst(const Ref<Sprite>& full);

    Firework& firework;
    ShowPearls& showPearls;
    std::array<Tooth, 40> pool;
    std::size_t nextTooth = 0;
    Ref<Sprite> chain;
    Tween tween;
};

} // namespace inkaroo
