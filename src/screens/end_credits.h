#pragma once

#include "engine/roster.h"
#include "screens/bubble_stream.h"
#include "screens/credits_roll.h"

namespace inkaroo {

class PlayTimer;
class TotalScore;

// The credits roll round and round until the player closes them.
class EndCredits : public GameObject {
public:
    struct Links {
        PlayTimer& playTimer;
        BackgroundFx& background_fx;
        Toasty& toasty;
        TotalScore& totalScore;
    };

    EndCredits(const Context& context, const Links& neighbours);

    void show(Callback onDone);
    // Closes them and calls `onDone`.
    void destroy();
    bool creditsPlaying() const { return static_cast<bool>(roll); }

private:
    void addBackdrop();
    void showQuitButton();

    Links links;
    Callback done;
    Owned<Image> backdrop;
    Single<CreditsRoll> roll{engine};
    Owned<Image> quitButton;
    BubbleStream bubbles;
};

} // namespace inkaroo
