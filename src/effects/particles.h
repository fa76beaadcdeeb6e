#pragma once

#include "effects/turn_pool.h"
#include "engine/sprite.h"
#include "services/game_object.h"

namespace inkaroo {

struct BreathOptions {
    // 1 and 2 are bubbles, 3 and 4 stars.
    int frame = 1;
    // Multiplies its scale and its speed.
    double size = 1;
    // `fxHolder` when it is empty.
    Ref<Group> parent;
    // The bubble follows this object's sideways moves, the more the bigger it is.
    Ref<Node> scrollSource;
};

enum class StandingKind { bubble, star };

// The pool of bubbles and stars that the whole game shares. A request that meets a busy particle is dropped.
class Particles : public GameObject {
public:
    explicit Particles(const Context& shared) : GameObject(shared) {}
    void createParticleList();

    void showBreathBubble(Vec2 at, const BreathOptions& options);
    // That many breath bubbles of mixed sizes, from up to `spread` away on each axis.
    void showBubbleCloud(Vec2 at, int count, double spread, const Ref<Group>& parent);
    void addStandingBubble(Vec2 at, const Ref<Group>& parent, StandingKind kind);
    void showSparks(Vec2 at, int count, std::optional<int> frame);
    void addFullBubble();

    // These three take every particle, whatever it is doing.
    void showZoomBubbles();
    void showFullScreenBubbles();
    void resetAllBubble();

private:
    struct FxParticle {
        Owned<Sprite> clip;
        // Its effect's tween or per-frame handler.
        TaskHandle motion;

        bool busy() const { return clip->visible; }
        void begin(const Ref<Group>& layer, int frame, Colour tint);
        void reset();
    };

    // Runs `step` in every frame, and frees the particle when it answers false.
    void drive(FxParticle& particle, std::function<bool(Sprite&)> step);
    void startFullBubble(FxParticle& particle);

    TurnPool<FxParticle, 40> pool;
};

} // namespace inkaroo
