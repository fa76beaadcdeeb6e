#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

struct ScreenLinks;

// Stands in for the "normal" map until the slot's first pearl has been caught.
class PearlIntro : public GameObject {
public:
    static bool due(Database& database);

    PearlIntro(const Context& context, const ScreenLinks& links);

    void sendSignAway();

private:
    void moveTitleUp();

    Owned<Image> title;
    Owned<Image> sign;
    Tween titleTween;
    Timer titleTimer;
};

} // namespace inkaroo
