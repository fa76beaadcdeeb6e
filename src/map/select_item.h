#pragma once

#include "actors/hero.h"
#include "services/game_object.h"

namespace inkaroo {

class SelectScreen;
struct MapLinks;

// One thing on a map that the hero can be sent to.
class SelectItem : public GameObject {
public:
    virtual ~SelectItem() = default;

    // Taps and the hero are measured against this point.
    virtual Vec2 position() const = 0;
    // How much wider it is drawn in content units than on 2:3, which widens its reach with it. A round item keeps its
    // proportions on a stretched screen.
    virtual double widening() const { return engine.contentScaleX(); }
    // The share of its size at which it is drawn where the screen has no room for more (`mapItemSize`), which its
    // reach follows.
    virtual double size() const { return 1; }
    // The hero has arrived. The answer is how it leaves again; none when the item has taken charge of it.
    virtual std::optional<MapBounce> react() = 0;

protected:
    explicit SelectItem(SelectScreen& screen);

    // Both of these end the map's taps and hide its buttons at once.
    // After the delay the hero's position is saved, and `next` is called.
    void leaveAfter(Ms delay, Callback next);
    // Swallows the hero: the image spins away, the hero's spot behind it is saved, and `next` is called.
    Tween swallowHero(const Ref<Node>& image, Callback next);

    SelectScreen& map;
    const MapLinks& links;

private:
    void suspendMap();
};

} // namespace inkaroo
