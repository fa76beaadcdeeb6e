#pragma once

#include "engine/roster.h"
#include "map/move_tutorial.h"

namespace inkaroo {

// The two tutorials: moving, on a new slot's first map, and the basics, in its first level.
class HelpOverlay : public GameObject {
public:
    HelpOverlay(const Context& context, const MapLinks& neighbours);

    void initTutorialMove(Callback onLearnt);

    void initTutorialBasics();
    void nextTutorialBasics();
    void stopBasics();

    // Ends the move tutorial, and fades the tapping hand out whoever called for it.
    void destroy();

    Single<MoveTutorial> moveTutorial{engine};

private:
    const MapLinks& links;
};

} // namespace inkaroo
