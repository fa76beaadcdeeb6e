#pragma once

#include "engine/roster.h"
#include "screens/bubble_stream.h"
#include "screens/credits_roll.h"

#include <vector>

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

    // Lays out the backdrop and the roll's pictures, still clear, as the last movie begins: no frame of the credits
    // need decode them.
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
    // Hold the roll's pictures, which come with the credits, for as long as they run.
    std::vector<Owned<Image>> pictures;
    Single<CreditsRoll> roll{engine};
    Owned<Image> quitButton;
    BubbleStream bubbles;
};

} // namespace inkaroo
