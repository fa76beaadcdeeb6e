#pragma once

#include "engine/image.h"
#include "levels/campaign.h"
#include "services/game_object.h"

namespace inkaroo {

class Firework;
class FlyingPearls;
class PearlCounter;

// Keeps each level's best score and their sum, which it counts up on the maps. Every 250 points pay a pearl as the sum
// is saved; the count shows each of them flying to the counter.
class TotalScore : public GameObject {
public:
    TotalScore(const Context& context, FlyingPearls& pearls, PearlCounter& counter, Firework& sparks);

    // Loads the slot's scores, and leaves the display hidden.
    void init();
    // Keeps the higher score, and answers with the level's best.
    int saveLevelScore(Campaign campaign, int level, int score);
    // Counts on from the number last shown. A total of 0 shows nothing.
    void showScoreUi();
    void hide();

private:
    void build();
    void updateTotal();
    void countUpScore();
    void stopCounting();
    void spark();
    void onScoreMilestone();
    void layoutScore();

    FlyingPearls& showPearls;
    PearlCounter& pearlCounter;
    Firework& firework;
    Owned<Image> scoreBack;
    Owned<Image> scoreLogo;

    int currentTotal = 0;
    int shownTotal = 0;
    int countedFrames = 0;
    bool countSoundOn = false;
    Subscription counting;
};

} // namespace inkaroo
