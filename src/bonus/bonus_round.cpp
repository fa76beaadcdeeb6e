/*
 * Runs one timed play of the bonus game. The constructor makes the shells; `start` adds the gifts
 * and the clock and hooks a per-frame countdown that rewrites the digits once a second. At zero
 * the countdown unhooks itself, calls the callback given to `start` and shows the closing splash,
 * while shells and gifts stay until `onDestroy`. The frame count is not reset, so a round serves
 * for one start.
 */
#include "bonus/bonus_round.h"

#include "frame/holders.h"
#include "services/sound_engine.h"
#include "text/fonts.h"
#include "util/ratio_pose.h"
#include "util/row_fit.h"

namespace inkaroo {
namespace {

constexpr int playSeconds = 30;
constexpr int tickingSeconds = 10;
constexpr Vec2 clockAt{35, 35};
constexpr double clockScale = 1.5;
// Where the countdown's digits begin, right of the clock.
constexpr double digitsX = 70;

} // namespace

BonusRound::BonusRound(const Context& context, const BonusLinks& neighbours, Vec2 origin)
    : GameObject(context), links(neighbours) {
    for (int number = 1; number <= Shell::count; ++number) shells.add(context, links, origin, number);
}

void BonusRound::start(Callback onTimeUp) {
    // Drawn once, so the gifts of one round share the same mode.
    const PayMode payMode = choosePayMode(database, rules);
    for (int gift = 0; gift < Gift::count; ++gift) gifts.add(context(), links, payMode);

    clock = holders.uiHolder->make<Image>("clock.png", clockAt);
    // It shrinks where it would reach past the screen's edge or onto the digits.
    const double halfWidth = engine.pictures.file(clock->file())->size.x * clockScale / 2;
    const PictureFit fit = fitBesideWords(engine, clockAt.x, halfWidth, digitsX);
    clock->x = fit.x;
    clock->ratioScale(clockScale * fit.size, clockScale * fit.size);
    holders.uiHolder->insert(fonts.setText(FontName::bonusGameTime, playSeconds));
    timeUp = std::move(onTimeUp);
    countdown = scope.eachFrame([this] { countFrame(); });

    showSplash("minigame_go.png");
    scope.tween(splash, ratioPose(engine, {.scale = 1.2, .alpha = 0}), {800ms, Ease::easeOut}).detach();
}

void BonusRound::countFrame() {
    // Whole seconds only: after 20 * `framesPerSecond` frames, 30 - 20 leaves 10, which is the
    // first second that ticks. Zero ticks too, together with the alarm.
    if (++frames % framesPerSecond != 0) return;
    const int secondsLeft = playSeconds - frames / framesPerSecond;
    fonts.setText(FontName::bonusGameTime, secondsLeft);
    if (secondsLeft <= tickingSeconds) sound_engine.playSound("clock");
    if (secondsLeft > 0) return;

    sound_engine.playSound("alarm");
    // Before the callback, so that no later frame can report the end a second time.
    stopCountdown();
    // The round goes on using its own members after this call, so the callback must not destroy
    // it.
    timeUp();
    showSplash("minigame_timeup.png");
    scope.tween(splash, ratioPose(engine, {.scale = 1}), {500ms, Ease::easeOut}).detach();
    // The delay lets the first tween finish: full size at 500 ms, a rest until 600 ms, gone at
    // 1000 ms.
    scope.tween(splash, ratioPose(engine, {.scale = 1.6, .alpha = 0}), {.time = 400ms, .delay = 600ms}).detach();
}

void BonusRound::showSplash(std::string_view file) {
    splash = holders.textHolder->make<Image>(file, screenCentre);
    splash->ratioScale(0.4, 0.4);
}

void BonusRound::onDestroy() {
    fonts.setText(FontName::bonusGameTime, "");
    shells.clear();
    gifts.clear();
}

} // namespace inkaroo
