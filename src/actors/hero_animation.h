#pragma once

#include "engine/sprite.h"
#include "services/game_object.h"

namespace inkaroo {

enum class HeroAnim { none, idle, think, hit, swim, dance, cry, bored, inCannon, cannonShot };

// The hero's body: which sequence it shows, and what follows when one ends.
class HeroAnimation : public GameObject {
public:
    explicit HeroAnimation(const Context& context) : GameObject(context) {}

    void createSheet(const Ref<Group>& body);

    HeroAnim mode() const { return current; }
    // The animation that is already on show goes on undisturbed, unless it is forced.
    void setAnimMode(HeroAnim mode, bool force = false);
    // Stands still on one frame of a sequence, and counts as `mode`.
    void hold(std::string_view sequence, int frame, HeroAnim mode);

    // Shakes the device, where that is switched on.
    void rumble() const;

    Ref<Sprite> clip;

private:
    void play(std::string_view sequence, double x);
    void animEventHandler(SpriteEvent event);
    void fidget();

    HeroAnim current = HeroAnim::none;
};

} // namespace inkaroo
