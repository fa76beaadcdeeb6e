#pragma once

#include "engine/image.h"
#include "levels/campaign.h"
#include "services/game_object.h"

namespace inkaroo {

// The taxi's sign on a campaign map, with a badge while the other campaign has levels to play.
class TaxiStop : public GameObject {
public:
    // It grows out of the ground, that much later than usual.
    TaxiStop(const Context& context, Campaign campaign, Ms extraDelay = {});

    Campaign campaign() const { return map; }
    // The middle of the sign, once it is fully grown.
    Vec2 boardingPoint() const;
    // Its reach grows with it.
    bool reaches(Vec2 point) const;
    bool willReach(Vec2 point) const;
    // A place out of its reach.
    Vec2 asidePoint() const;

    // Swells and sinks into the ground.
    void pop();

    // Empty when there is nothing to play.
    Owned<Image> badge;

private:
    void addBadge();
    double fullWidthScale() const;

    Campaign map;
    Owned<Image> image;
    Tween tween;
    Subscription pulse;
};

} // namespace inkaroo
