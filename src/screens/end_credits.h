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

    // Lays out the backdrop, still clear, as the last movie begins: the first frame of the credits need not decode it.
    void getReady();
    void show(Callback onDone);
    // Closes them and calls `onDone`.
    void destroy();
    bool creditsPlaying() const { return static_cast<bool>(roll); }

private:
    void listenToBackdrop();
    void showQuitButton();

    Links links;
    Callback done;
    Owned<Image> backdrop;
    Single<CreditsRoll> roll{engine};
    Owned<Image> quitButton;
    BubbleStream bubbles;
};

} // namespace inkaroo
