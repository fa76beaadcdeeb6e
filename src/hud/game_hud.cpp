/*
 * Builds the level's buttons below the screen edge, slides them in for play and parks them again
 * when play stops. Quit and retry presses leave as signals, while the hint press goes to the hint
 * offer. `addGameHud` must run first, because showing and hiding both use the buttons it makes.
 * Showing sets the screen mode to `inGame`, and hiding normally moves that on to `waitEndGame`.
 */
#include "hud/game_hud.h"

#include "frame/holders.h"
#include "frame/result_vars.h"
#include "frame/settings.h"
#include "hud/hint_offer.h"
#include "services/analytics_utils.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "util/ratio_pose.h"
#include "widgets/protect_bubble.h"

#include <fmt/format.h>

namespace inkaroo {
namespace {

constexpr double parkedY = screenH + 50;
constexpr double sealY = 940;
constexpr Ms slideTime = 800ms;

} // namespace

GameHud::GameHud(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {
    // Covers a hint just bought as well as one shown again: the button goes as soon as the hint is
    // up.
    scope.listen(links.hintOffer.hintShown, [this] { hideHintButton(); }).detach();
}

void GameHud::addGameHud() {
    movesCount.build();
    const RowFit row = bottom_row::fit(engine);
    quitIngameButton = addHudButton("quit", row, bottom_row::leftCorner, [this] { onQuitButton(); });
    tipIngameButton = addHudButton("help", row, bottom_row::hint, [this] { onHintButton(); });
    retryIngameButton = addHudButton("retry", row, bottom_row::rightCorner, [this] { onRetryButton(); });
    // The guard bubbles work with these two buttons, so they are handed over only once both exist.
    links.protect_bubble.setLevelButtons(quitIngameButton, retryIngameButton);

    hintPurchased = holders.hud2Holder->make<Image>("shop_purchased_seal.png", Vec2{row.x.at(bottom_row::hint), sealY});
    // It goes with the button that it marks.
    hintPurchased->ratioScale(row.size, row.size);
    hintPurchased->visible = false;
}

Owned<Button> GameHud::addHudButton(std::string_view image, const RowFit& row, bottom_row::Place place,
                                    Callback onClick) {
    const ButtonOptions options{
        .image = image, .at = {row.x.at(place), parkedY}, .scaleIn = false, .bounce = false, .size = row.size};
    return addButton(context(), options, std::move(onClick));
}

void GameHud::onQuitButton() {
    quitFunction();
    acknowledge("quit");
    sound_engine.playSound("zoomOut");
}

void GameHud::onHintButton() {
    acknowledge("hint");
    links.hintOffer.onHintButton();
}

void GameHud::onRetryButton() {
    retryWanted.emit();
    acknowledge("retry");
}

// For level 7 the retry button logs the campaign's text, then "ingame_level_7_button_retry".
void GameHud::acknowledge(std::string_view name) {
    sound_engine.playSound("button");
    analytics_utils.logEvent(
        fmt::format("{} ingame_level_{}_button_{}", toText(database.campaign()), links.result_vars.currentLevel, name));
}

void GameHud::showGameHud(HudParts parts) {
    if (!parts.noMoves) movesCount.slideIn();
    // Comes before the `noRetry` case, which takes the right-hand bubble away again.
    links.protect_bubble.showAll();
    if (parts.noRetry)
        links.protect_bubble.hideProtectBubble(Corner::right);
    else
        slideIn(*retryIngameButton, 200ms);
    // The delays stagger the row: retry at 200 ms, quit at 400, hint at 600 and its seal at 700.
    slideIn(*quitIngameButton, 400ms);
    if (links.hintOffer.available())
        showHintButton();
    else
        hideHintButton();
    settings.mode = ScreenMode::inGame;
}

void GameHud::slideIn(Button& button, Ms delay) {
    // Set before the slide, so the button listens while it is still on its way.
    button.listening = true;
    button.tweenTo({.y = ProtectBubbles::buttonY}, {slideTime, Ease::easeOutElastic, delay});
}

void GameHud::showHintButton() {
    // Undoes `hideHintButton`, which hides the button by its alpha alone.
    tipIngameButton->alpha = 1;
    slideIn(*tipIngameButton, 600ms);
    hintPurchased->visible = links.hintOffer.bought();
    // The seal is no child of the button, so it gets a slide of its own, from 1040 up to 940.
    hintPurchased->y = sealY + 100;
    sealSlide = scope.tween(hintPurchased, {.y = sealY}, {slideTime, Ease::easeOutElastic, 700ms});
}

void GameHud::hideHintButton() {
    tipIngameButton->alpha = 0;
    hintPurchased->visible = false;
    sealSlide = {};
}

void GameHud::hideGameHud(HudExit exit) {
    // Stopped for every exit; `strobeMoves` starts it afresh below. `keepMoves` only halts the
    // counter's slide, and `keepState` lets even that run on.
    movesCount.stopStrobe();
    if (exit != HudExit::keepState) {
        // Only a level in play moves on; a hide during any other screen leaves its mode alone.
        if (settings.mode == ScreenMode::inGame) settings.mode = ScreenMode::waitEndGame;
        movesCount.stopSlide();
    }
    if (exit == HudExit::parkMoves) movesCount.park();
    if (exit == HudExit::strobeMoves) movesCount.startStrobe();

    hideHintButton();
    links.protect_bubble.hideAll();
    for (Button* button : {&*quitIngameButton, &*tipIngameButton, &*retryIngameButton}) {
        // Must precede the parking, or a slide still under way would carry the button back up.
        button->stop();
        button->listening = false;
        // One that a guard bubble has just swollen would peep over the edge.
        button->sized(1).applyTo(*button);
        button->y = parkedY;
    }
}

void GameHud::showInfoScreen(std::string_view file, Ms time, HudExit exit) {
    info = holders.uiHolder->make<Image>(file, screenCentre);
    info->ratioScale(0.01, 0.01);
    scope.tween(info, ratioPose(engine, {.scale = 1}), {500ms, Ease::easeOutElastic}).detach();
    // The shrinking starts after `time`, counted from the call, and the picture is removed when it
    // ends: with 2000 ms it is gone after 2500.
    scope.tween(info, ratioPose(engine, {.scale = 0.1}), {500ms, Ease::easeIn, time}, [this] { info = {}; }).detach();
    hideGameHud(exit);
}

void GameHud::dismiss() {
    hideGameHud();
    info = {};
    links.hintOffer.dismiss();
}

} // namespace inkaroo
