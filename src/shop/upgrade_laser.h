#pragma once

#include "engine/image.h"
#include "services/game_object.h"
#include "shop/costumes.h"

#include <array>

namespace inkaroo {

class Cursor;
class Hero;
enum class CursorEvent;
enum class Passage;

// The beam along the hero's heading that three upgrades share: red from a cannon, green from the gun, else white.
class UpgradeLaser : public GameObject {
public:
    UpgradeLaser(const Context& context, Hero& hero, Cursor& cursor);

    // The shop's preview shows the colour of the first.
    void setActiveTypes(std::vector<Upgrade> lasers);

private:
    struct Glow {
        Ref<Image> image;
        double phase = 0;
    };

    void onCannon(Passage passage);
    void onGun(Passage passage);
    void onCursor(CursorEvent event);
    void reset();
    void showIfActive(Upgrade type);
    void show();
    void hide();
    void launch(Glow& glow);
    void moveGlows();

    Hero& inko;
    Owned<Group> group;
    std::array<Glow, 6> glows;
    std::vector<Upgrade> activeTypes;
    bool inCannon = false;
    bool withGun = false;
    bool hidden = true;
    Tween fade;
};

} // namespace inkaroo
