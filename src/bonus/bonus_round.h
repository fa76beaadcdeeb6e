#pragma once

#include "bonus/gift.h"
#include "bonus/shell.h"
#include "engine/roster.h"

namespace inkaroo {

// One timed play: its shells, its gifts and its clock. They drift on when the time is up.
class BonusRound : public GameObject {
public:
    // The shells burst out of `origin`.
    BonusRound(const Context& context, const BonusLinks& neighbours, Vec2 origin);

    // Lets the gifts in and starts the clock.
    void start(Callback onTimeUp);
    void stopCountdown() { countdown = {}; }
    // Stops the shells and gifts at once, and clears the countdown's text, which outlives it.
    void onDestroy();

    Roster<Shell> shells{engine};
    Roster<Gift> gifts{engine};

private:
    void countFrame();
    void showSplash(std::string_view file);

    BonusLinks links;
    Callback timeUp;
    Owned<Image> clock;
    Owned<Image> splash;
    int frames = 0;
    Subscription countdown;
};

} // namespace inkaroo
