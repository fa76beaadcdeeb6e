/*
 * Shows the save slots as cards and turns a tap into a deletion or a choice. Used and empty cards
 * live in two groups that slide in from opposite sides, and the figures of the used ones are three
 * text columns across all slots. Choosing sets settings.gameNumber, which blocks further taps, and
 * ends in the chosen signal. The texts are set through fonts, so the owner must call destroy() to
 * blank them before it frees the screen.
 */
#include "screens/slot_screen.h"

#include "actors/hero.h"
#include "effects/background_fx.h"
#include "effects/pop_in.h"
#include "frame/holders.h"
#include "frame/settings.h"
#include "map/map_position.h"
#include "outreach/gamecenter.h"
#include "screens/screen_links.h"
#include "services/analytics_utils.h"
#include "services/play_timer.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "store/database_methods.h"
#include "text/fonts.h"
#include "util/row_fit.h"
#include "widgets/popups.h"

#include <fmt/format.h>

namespace inkaroo {
namespace {

// From the middle of a used card.
constexpr Vec2 newCardOffset{-11, 11};
constexpr Vec2 numberOffset{-195, 25};
// Only a first place: fitBadges() sets x again once the texts are known.
constexpr Vec2 badgeOffset{155, 10};
// The delete mark lies right of and above this.
constexpr Vec2 deleteCorner{155, -10};

// The pointer to a member lets one loop read a different figure for each column. The unit follows
// the number, as in "42%".
struct Column {
    FontName font;
    int SlotSummary::*value;
    std::string_view unit;
};

// The progress column must stay last, because fitBadges() measures the last one.
constexpr std::array<Column, 3> columns{{
    {.font = FontName::gameScore, .value = &SlotSummary::score},
    {.font = FontName::gamePearls, .value = &SlotSummary::pearls},
    {.font = FontName::gameProgress, .value = &SlotSummary::percentPlayed, .unit = "%"},
}};

// The number is placed in the layer itself and not in the card's group, so it can pop in
// separately.
Owned<Image> makeNumber(const Ref<Group>& layer, int slot) {
    return layer->make<Image>(fmt::format("game{}.png", slot), SlotScreen::cardPosition(slot) + numberOffset);
}

} // namespace

SlotScreen::SlotScreen(const Context& context, const ScreenLinks& neighbours)
    : GameObject(context), links(neighbours), background(holders.uiHolder->make<Image>(backdrop, screenCentre)),
      usedCards(holders.hudHolder->make<Group>()), newCards(holders.hud2Holder->make<Group>()),
      breath(context, links.background_fx, BubbleStream::Kind::lively) {
    analytics_utils.logEvent("screen_game_select");
    fonts.setText(FontName::letters, "select save game");
    addLogo();

    // Slots count from 1, and the number must be set before addGame() reads the card.
    int slot = 0;
    for (Card& card : cards) {
        card.slot = ++slot;
        addGame(card);
    }
    // Waits for the whole loop, since a column needs the summary of every card.
    fillSlotTexts();
    scope.tweenFrom(usedCards, {.x = screenW}, {1000ms, Ease::easeOutElastic, 17ms}).detach();
    scope.tweenFrom(newCards, {.x = -screenW}, {1600ms, Ease::easeOutElastic, 17ms}).detach();

    if (links.gamecenter.isSupported()) addLeaderboardBubble();
    links.background_fx.showFullScreenBubbles();
    breath.start();
    sound_engine.playSound("zoomOut");
}

void SlotScreen::addLogo() {
    logo = holders.uiHolder->make<Image>("logo.png", Vec2{screenHalfW, 128});
    // The swing starts when the pop-in has ended.
    popIn(scope, logo, 900ms, 500ms, [this] {
        swingBetween(scope, logo, {.rotation = 8}, {.rotation = -8}, 1500ms).detach();
    }).detach();
}

void SlotScreen::addLeaderboardBubble() {
    links.gamecenter.init();
    gameCenter = usedCards->make<Image>("gcBubble.png", Vec2{screenHalfW, 894});
    gameCenter->retainRatio();
    // The handle is kept so that choose() can stop the breathing before it removes the picture.
    popIn(scope, gameCenter, 3500ms, 900ms, [this] { gameCenterBreathing = breathe(scope, gameCenter); }).detach();
    const auto bubbleClick = [this](const Touch& touch) {
        if (touch.lifted()) onLeaderboardTap();
        return false;
    };
    scope.onTouch(gameCenter, bubbleClick).detach();
}

void SlotScreen::onLeaderboardTap() {
    // With the setting off, a tap starts a new sign-in attempt through init() and opens no
    // leaderboard.
    if (settings.useGameCenter)
        links.gamecenter.showLeaderboards();
    else
        links.gamecenter.init(true);
}

void SlotScreen::addGame(Card& card) {
    // Read afresh on each call, which is how a card becomes an empty one after its slot has been
    // deleted.
    card.summary = summarizeSlot(database, card.slot);
    if (card.summary) {
        drawUsed(card, usedCards);
        // The numbers come one after the other: slot 1 after 450 ms, slot 2 after 700 ms.
        popIn(scope, card.number, 800ms, 200ms + 250ms * card.slot).detach();
    } else {
        drawNew(card);
    }
    // The handler keeps a reference to the card, so the cards must not move in memory while the
    // screen exists.
    const auto cardClick = [this, &card](const Touch& touch) {
        // Once a slot is chosen, no other can be.
        if (touch.lifted() && !settings.gameNumber) onSlotTap(card, touch.position);
        return true;
    };
    scope.onTouch(card.picture, cardClick).detach();
}

// The layer is a parameter because choose() also uses this to turn an empty card into a used one
// within the group of new cards. The badge is placed relative to the card, the number relative to
// the layer.
void SlotScreen::drawUsed(Card& card, const Ref<Group>& layer) {
    auto group = layer->make<Group>(cardPosition(card.slot));
    group->add<Image>("game_select_played.png");
    card.badge = group->add<Image>("inko_gameselect.png", badgeOffset);
    card.picture = std::move(group);
    card.number = makeNumber(layer, card.slot);
}

void SlotScreen::drawNew(Card& card) {
    card.picture = newCards->make<Image>("game_select_new.png", cardPosition(card.slot) + newCardOffset);
    card.number = makeNumber(newCards, card.slot);
    // Pale for as long as the slot is empty; drawUsed() makes a fresh number at full strength.
    card.number->alpha = 0.3;
}

// Each text is a column with one line for each slot.
void SlotScreen::fillSlotTexts() {
    for (const Column& column : columns) {
        std::vector<std::string> lines;
        // An empty slot gives a space, which keeps the lines below it level with their cards.
        // Scores of 120, none and 45 become "120| |45".
        for (const Card& card : cards)
            lines.push_back(card.summary ? fmt::format("{}{}", *card.summary.*column.value, column.unit) : " ");
        usedCards->insert(fonts.setText(column.font, fmt::to_string(fmt::join(lines, "|"))));
    }
    // Must follow the texts, because it measures how far the progress column reaches.
    fitBadges();
}

// Each hero keeps its proportions right of its slot's share played, and shrinks where it would lie on it.
void SlotScreen::fitBadges() {
    const double playedRight = fonts.getFont(columns.back().font)->contentBounds().right();
    const double halfWidth = engine.pictures.file("inko_gameselect.png")->size.x / 2;
    for (const Card& card : cards) {
        // Cards that were never drawn as used have no badge to fit.
        if (!card.badge) continue;
        const PictureFit fit =
            fitBesideWords(engine, cardPosition(card.slot).x + badgeOffset.x, halfWidth, playedRight);
        // The fit is in screen units but the badge hangs in the card's group, so the card's x is
        // taken off: a fit at 480 on a card at 320 gives 160.
        card.badge->x = fit.x - cardPosition(card.slot).x;
        card.badge->ratioScale(fit.size, fit.size);
    }
}

void SlotScreen::onSlotTap(Card& card, Vec2 at) {
    // With a card at (320, 400) the corner is (475, 390), so taps from x 475 rightwards and y 390
    // upwards ask to delete. On an empty card the same spot chooses it.
    const Vec2 corner = cardPosition(card.slot) + deleteCorner;
    if (card.summary && at.x >= corner.x && at.y <= corner.y)
        askToDelete(card);
    else
        choose(card);
}

void SlotScreen::askToDelete(Card& card) {
    const PopupOptions question{.text = "are you sure you want to delete this savegame?", .autoClose = true};
    popup = links.popups.open(question, [this, &card](PopupButton answer) { onDeleteAnswer(card, answer); });
    sound_engine.playSound("button_close", true);
}

void SlotScreen::onDeleteAnswer(Card& card, PopupButton answer) {
    if (answer != PopupButton::confirm) return sound_engine.playSound("zoomOut");
    // The slot's data must be gone before addGame() summarizes it again, and the columns are
    // rewritten after that because each holds a line for this slot.
    database.dropTable(card.slot);
    links.database_methods.resetDataBase(card.slot);
    addGame(card);
    fillSlotTexts();
    sound_engine.playSound("zoomIn");
}

void SlotScreen::choose(Card& card) {
    // From here on the cards ignore taps, including a second one on this card while its animation
    // runs.
    settings.gameNumber = card.slot;
    settings.userData = {.inkoLevelSelect = loadMapPosition(context())};
    // The breathing is stopped before its picture is released. Both are already empty where no
    // leaderboard bubble was added.
    gameCenterBreathing = {};
    gameCenter = {};
    breath.stop();
    links.playTimer.start();
    // A used slot is announced at once. A new one is first redrawn as used, and its signal waits
    // until the number has popped in.
    if (card.summary) return announce(false);

    drawUsed(card, newCards);
    scope.tweenFrom(card.picture, {.scale = 0.6}, {400ms, Ease::easeOutElastic, 17ms}).detach();
    popIn(scope, card.number, 400ms, 50ms, [this] { announce(true); }).detach();
    links.inko.moveGameSelect(card.picture->y);
    sound_engine.playSound("drip", true);
}

void SlotScreen::announce(bool firstStart) {
    fonts.setText(FontName::letters, "");
    // Comes last because the listener goes on to take this screen down.
    chosen.emit(firstStart);
}

void SlotScreen::destroy() {
    for (const Column& column : columns) fonts.setText(column.font, " ");
}

} // namespace inkaroo
