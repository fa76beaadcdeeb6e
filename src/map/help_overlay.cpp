/*
 * Shows the hints of two tutorials, which share one help star. Signals from the level controller
 * lead the basics from the fish to the treasure and then stop them. The move tutorial lives in
 * moveTutorial until destroy() ends it, and the basics call destroy() first, so that the two do
 * not compete for the star.
 */
#include "map/help_overlay.h"

#include "map/map_links.h"
#include "play/level_controller.h"
#include "widgets/click_circle.h"
#include "widgets/help_star.h"

namespace inkaroo {
namespace {

constexpr double basicsScale = 0.85;

} // namespace

HelpOverlay::HelpOverlay(const Context& context, const MapLinks& neighbours) : GameObject(context), links(neighbours) {
    scope.listen(links.game_main.basicsBegan, [this] { initTutorialBasics(); }).detach();
    scope.listen(links.game_main.basicsFishBeaten, [this] { nextTutorialBasics(); }).detach();
    scope.listen(links.game_main.firstChestReached, [this] { stopBasics(); }).detach();
}

void HelpOverlay::initTutorialMove(Callback onLearnt) {
    moveTutorial.emplace(context(), links, std::move(onLearnt)).start();
}

void HelpOverlay::initTutorialBasics() {
    destroy();
    links.help_star.init("dash all|the fish!!", {.delay = 5000ms, .scale = basicsScale});
}

void HelpOverlay::nextTutorialBasics() {
    links.help_star.stop();
    links.help_star.init("now go to|the treasure!", {.delay = 4000ms, .scale = basicsScale});
}

void HelpOverlay::stopBasics() {
    links.help_star.stop();
}

void HelpOverlay::destroy() {
    links.click_circle.fadeOutHand();
    // Without a move tutorial the star is left alone, since it may be showing a hint of the
    // basics.
    if (!moveTutorial) return;
    links.help_star.stop(true);
    links.click_circle.destroy();
    moveTutorial->fishBubbles.clear();
    moveTutorial.reset();
}

} // namespace inkaroo
