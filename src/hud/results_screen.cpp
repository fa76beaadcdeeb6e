/*
 * Builds the board of a finished level, fills it anew for each finish and leaves it by one of two
 * signals. addResultsScreen has to come first, as showResultsScreen only resets and animates the
 * pieces made there. Score and record are saved while the board is being filled, before it is
 * seen. The group's visible flag tells whether the screen is open, and the showing scope holds its
 * animations and touch handlers.
 */
#include "hud/results_screen.h"

#include "effects/background_fx.h"
#include "effects/firework.h"
#include "frame/holders.h"
#include "frame/result_vars.h"
#include "frame/settings.h"
#include "hud/flying_pearls.h"
#include "hud/level_score.h"
#include "hud/total_score.h"
#include "services/analytics_utils.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "text/fonts.h"
#include "util/ratio_pose.h"
#include "util/row_fit.h"

#include <fmt/format.h>

namespace inkaroo {
namespace {

// The time to beat, in frames, on a level for which the slot has no record at all.
constexpr int missingRecord = 9999;
constexpr int celebrationBubbles = 40;
// On the board, between the lines of the best score and the best time.
constexpr double recordsY = -373;
constexpr double badgeX = -186;
constexpr double badgeScale = 1.2;
// Where the words "Best score" and "Best time" begin, right of the badge.
constexpr double wordsX = -100;

} // namespace

ResultsScreen::ResultsScreen(const Context& context, const Links& neighbours)
    : GameObject(context), links(neighbours) {}

void ResultsScreen::addResultsScreen() {
    group = holders.uiHolder->make<Group>(Vec2{screenHalfW - 30, screenH - 50});
    group->visible = false;
    group->add<Image>("results_paal.png", Vec2{30, -150});
    const Ref<Image> sign = group->add<Image>("results_bord.png", Vec2{30, -695});
    sign->setAnchor(anchor::top);
    sign->setScale(1.75, 1.3);
    group->add<Image>("results_icons.png", Vec2{30, -500});
    group->insert(fonts.getFont(FontName::results));

    const Ref<Image> timeRecordHider = group->add<Image>("black_pixel.png", Vec2{146, recordsY});
    timeRecordHider->setScale(52, 29);
    timeRecordHider->alpha = 0.5;
    timeRecordNew = group->add<Image>("results_knock.png", Vec2{badgeX, recordsY});
    next = group->add<Image>("button_next.png", Vec2{150, -170});
    retry = group->add<Image>("button_retry.png", Vec2{-90, -170});
}

void ResultsScreen::showResultsScreen(Exits ways) {
    exits = ways;
    holders.startWaterZoom();
    sound_engine.playMusic("music_score");
    settings.mode = ScreenMode::showResults;
    fillResults();
    links.showPearls.flyToEnd();

    showButton(next, 100ms, [this] { clickMapHandler(); });
    showButton(retry, 0ms, [this] { clickRetryHandler(); });
    group->visible = true;
    Pose{.xScale = 0.5, .rotation = -45}.applyTo(*group);
    // Detached, the tween is left to the scope, and cancelAll in closeResults is what ends it
    // early.
    showing.tween(group, {.xScale = 1, .rotation = 0}, {1300ms, Ease::easeOutElastic, 40ms}).detach();
}

void ResultsScreen::fillResults() {
    logEvent("");
    const Campaign campaign = database.campaign();
    const int level = links.result_vars.currentLevel;
    const int time = links.result_vars.getTime();
    const int score = levelScore(time);
    // The answer already takes this score into account, so the best on the board is never below
    // the score beside it.
    const int bestScore = links.totalScore.saveLevelScore(campaign, level, score);

    const SaveKey<int> recordKey = keys::timeRecord(campaign, level);
    const int record = database.find(recordKey).value_or(missingRecord);
    // An equal time is no new record: it shows no badge and saves nothing.
    timeRecordNew->visible = time < record;
    if (time < record) {
        // At once rather than when the board closes, so that a game that ends while it is up keeps its record.
        database.save(recordKey, time);
        showRecordBadge();
    }

    // record still holds the value from before the save above, so the smaller of the two is the
    // best time now. Against an old record of 1800 frames, a finish in 1750 shows 1750 and one in
    // 2000 shows 1800.
    const std::string lines =
        fmt::format("{}|{}|{}|{}", score, formatFrameTime(time), bestScore, formatFrameTime(std::min(time, record)));
    fonts.setText(FontName::results, lines)->startWobble();
}

void ResultsScreen::showRecordBadge() {
    // At a hundredth of its size the badge is all but unseen during the 900 ms before it grows.
    timeRecordNew->ratioScale(0.01, 0.01);
    timeRecordNew->rotation = 30;
    showing.tween(timeRecordNew, {.rotation = 0}, {4000ms, Ease::easeInOutElastic}).detach();
    // It hangs over the board's edge, and shrinks where it would reach past the screen's or onto the words.
    const double halfWidth = engine.pictures.file(timeRecordNew->file())->size.x * badgeScale / 2;
    // The fit works with positions on the screen, while the badge is placed within the group. So
    // group->x is added on the way in and taken off the result.
    const PictureFit fit = fitBesideWords(engine, group->x + badgeX, halfWidth, group->x + wordsX);
    timeRecordNew->x = fit.x - group->x;
    showing
        .tween(timeRecordNew, ratioPose(engine, {.scale = badgeScale * fit.size}),
               {4000ms, Ease::easeOutElastic, 900ms})
        .detach();
    // This comes 300 ms after the badge starts to grow. Leaving the board sooner cancels it with
    // the rest of the scope.
    showing.after(1200ms, [this] { celebrateRecord(); }).detach();
}

void ResultsScreen::celebrateRecord() {
    sound_engine.playSound("newRecord");
    links.background_fx.stopBubbles();
    for (int i = 0; i < celebrationBubbles; ++i) {
        // The bubbles start up to 200 to either side of the centre and 50 to 230 below it.
        const Vec2 offset{decoration.between(-200, 200), 140 + decoration.between(-90, 90)};
        links.background_fx.showBreathBubble(
            screenCentre + offset,
            {.frame = decoration.integer(1, 4), .size = decoration.between(1, 2), .parent = holders.hud2Holder});
    }
    sound_engine.playOneOf("hit", 2);
    sound_engine.playOneOf("applause", 2);
    links.firework.addParticles(20, {129, 558}, 250);
}

void ResultsScreen::showButton(const Ref<Image>& button, Ms delay, Callback action) {
    button->ratioScale(0.1, 0.1);
    showing.tween(button, ratioPose(engine, {.scale = 1}), {1700ms, Ease::easeOutElastic, delay}).detach();
    const auto click = [onLift = std::move(action)](const Touch& touch) {
        // Only the lift acts, not the press.
        if (touch.lifted()) onLift();
        return true;
    };
    showing.onTouch(button, click).detach();
}

void ResultsScreen::clickMapHandler() {
    // This goes the retry way in full, so clickAgain is emitted and the retry event is logged.
    if (exits == Exits::retryOnly)
        clickRetryHandler();
    else
        leaveBy(clickMap, "_button_to_map_clicked");
}

void ResultsScreen::clickRetryHandler() {
    leaveBy(clickAgain, "_button_retry_clicked");
}

void ResultsScreen::leaveBy(const Signal<>& exit, std::string_view event) {
    // Closing hides the group, so a second click on either button ends here.
    if (!group->visible) return;
    // Closed before the signal goes out, so that a listener that opens the screen again does not
    // have it closed behind its back.
    closeResults();
    exit.emit();
    sound_engine.playSound("button");
    logEvent(event);
}

void ResultsScreen::closeResults() {
    links.showPearls.addAtOnce();
    fonts.setText(FontName::results, " ")->stopWobble();
    holders.endWaterZoom();
    showing.cancelAll();
    group->visible = false;
}

void ResultsScreen::logEvent(std::string_view suffix) {
    // A retry on level 7 gives "normal screen_results_level_7_button_retry_clicked".
    analytics_utils.logEvent(fmt::format("{} screen_results_level_{}{}", toText(database.campaign()),
                                         links.result_vars.currentLevel, suffix));
}

} // namespace inkaroo
