#pragma once

#include "bonus/bonus_links.h"
#include "bonus/help_card.h"
#include "engine/roster.h"
#include "engine/sprite.h"

namespace inkaroo {

// The way into the bonus game: a creature that takes the entrance fee and eats it until it bursts.
class FeedScreen : public GameObject, private BonusLinks {
public:
    FeedScreen(const Context& context, const BonusLinks& links);

    Signal<Vec2> burst;
    // The player could not pay, and has gone to buy pearls.
    Signal<> leftForShop;

private:
    void dropIn();
    void tryToPay();
    void startFeeding();
    void sendPearl();
    void feedVodada();
    void riseBubble();

    Owned<Sprite> vodada;
    // Mirrored, so that its mouth faces the pearl counter.
    Vec2 size{-1, 1};
    int pearlCount = 0;
    Single<HelpCard> helpCard{engine};
    Subscription touches;
    Timer payGate;
};

} // namespace inkaroo
