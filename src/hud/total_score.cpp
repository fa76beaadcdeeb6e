#include "hud/total_score.h"

#include "effects/firework.h"
#include "frame/holders.h"
#include "hud/flying_pearls.h"
#include "hud/pearl_counter.h"
#include "levels/level_data.h"
#include "platform/platform.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "text/fonts.h"
#include "util/ratio_pose.h"

#include <algorithm>
#include <cstdint>

namespace inkaroo {
namespace {

constexpr int pointsPerPearl = 250;
constexpr int fastestCount = 5;
constexpr Vec2 logoAt{105, 22};
constexpr Vec2 rewardFrom{124, 30};
constexpr Vec2 rewardTo{596, 34};
// The back is as wide as this many of its pictures, and a quarter picture more for each unit of the digits.
constexpr double backMargins = 4;

} // namespace

TotalScore::TotalScore(const Context& context, FlyingPearls& pearls, PearlCounter& counter, Firework& sparks)
    : GameObject(context), showPearls(pearls), pearlCounter(counter), firework(sparks) {}

// What was saved has been paid, whether or not it was shown.
void TotalScore::init() {
    if (!scoreBack) build();
    shownTotal = database.load(keys::totalScore);
    pearlCounter.holdNone();
    layoutScore();
    updateTotal();
    hide();
}

void TotalScore::build() {
    scoreBack = holders.scoreHolder->make<Image>("black_pixel.png", Vec2{logoAt.x - 53, 27});
    scoreBack->pivot = {-2, 0};
    scoreLogo = holders.scoreHolder->make<Image>("map_score.png", logoAt);
    holders.scoreHolder->insert(fonts.getFont(FontName::totalScore));
}

int TotalScore::saveLevelScore(Campaign campaign, int level, int score) {
    const SaveKey<int> key = keys::levelHiscore(campaign, level);
    const int best = database.load(key);
    if (score <= best) return best;
    database.save(key, score);
    updateTotal();
    return score;
}

// The total never drops below what was saved. Its pearls are saved with it, so that neither can be had without the
// other, and the counter leaves them out until the count shows them.
void TotalScore::updateTotal() {
    std::int64_t scores = 0;
    for (const Campaign campaign : {Campaign::normal, Campaign::maya})
        for (int level = 1; level <= levelCount(campaign); ++level)
            scores += database.load(keys::levelHiscore(campaign, level));
    const int sum = saturated(scores);

    const int savedTotal = database.load(keys::totalScore);
    currentTotal = std::max(sum, savedTotal);
    if (sum <= savedTotal) return;
    platform.gameNetwork.submitScore("grp.inko_total_score", sum);
    database.save(keys::totalScore, sum);
    const int earned = sum / pointsPerPearl - savedTotal / pointsPerPearl;
    if (earned == 0) return;
    database.add(keys::totalPearls, earned);
    pearlCounter.holdBack(earned);
}

void TotalScore::showScoreUi() {
    if (currentTotal <= 0) return;
    holders.scoreHolder->visible = true;
    countedFrames = 0;
    counting = scope.eachFrame([this] { countUpScore(); });
}

void TotalScore::hide() {
    holders.scoreHolder->visible = false;
    stopCounting();
}

void TotalScore::stopCounting() {
    counting = {};
    if (std::exchange(countSoundOn, false)) sound_engine.stopChannel(Channel::scorecount);
}

void TotalScore::countUpScore() {
    // The step starts at 1 and gains a tenth a frame, rounded.
    const int add = std::min(fastestCount, (15 + ++countedFrames) / 10);
    const int before = shownTotal;
    // Wide, for a total at the top of the range.
    const std::int64_t wanted = std::int64_t{before} + add;
    shownTotal = static_cast<int>(std::min<std::int64_t>(wanted, currentTotal));
    if (shownTotal == wanted) {
        if (!std::exchange(countSoundOn, true)) sound_engine.playSound("scorecount");
        spark();
    } else {
        stopCounting();
    }
    if (shownTotal / pointsPerPearl > before / pointsPerPearl) onScoreMilestone();
    layoutScore();
}

void TotalScore::spark() {
    const Rect back = scoreBack->contentBounds();
    const Vec2 at = decoration.oneIn(4) ? Vec2{35, 30} : Vec2{decoration.between(back.x, back.right()), scoreBack->y};
    firework.addParticles(1, at, 100);
}

void TotalScore::onScoreMilestone() {
    sound_engine.playSound("scorePearl");
    if (!showPearls.showExplosionPearl(rewardFrom, rewardTo, decoration.between(20, 70), FlightMode::shown))
        pearlCounter.bringIn();

    const Ref<Image> sign = holders.textHolder->add<Image>("250+.png", Vec2{140, 30});
    sign->ratioScale(0.1, 0.1);
    const Pose gone = ratioPose(engine, {.y = 130, .scale = 2, .alpha = 0});
    scope.tween(sign, gone, {700ms}, [sign] { sign->remove(); }).detach();
}

void TotalScore::layoutScore() {
    scoreBack->setScale(backMargins + 0.25 * fonts.setText(FontName::totalScore, shownTotal)->width(), 10);
}

} // namespace inkaroo
