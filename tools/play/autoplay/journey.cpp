/*
 * Walks a driver through the screens around the levels: slots, maps, popups, taxi and shop. A step
 * typically taps, then waits on a condition over the game's state, and await turns a timeout into
 * an exception. Conditions may act too: skipMovies and the chases tap from inside them. Swimming
 * takes map points, which onScreen shifts by the camera offset, and scrolls until the target can
 * be tapped.
 */
#include "autoplay/journey.h"

#include <algorithm>

namespace inkaroo::journey {
namespace {

constexpr int second = framesPerSecond;
// Where a tap is sure to count as a move.
constexpr Rect tappable{5, 5, screenW - 10, 841};
constexpr double taxiClearance = 100;
// Until the names have begun to roll and the logo has landed.
constexpr int creditsWatched = 5 * second;

void await(Driver& driver, std::string_view what, const std::function<bool()>& condition, int frames = 60 * second) {
    if (!driver.waitUntil(condition, frames)) throw std::runtime_error("waited in vain for " + std::string{what});
}

// Watched for a while first, as a player would. A tap brings the quit button.
void closeCredits(Driver& driver) {
    // Takes two calls: the first finds no button, watches and taps to bring it up; a later one
    // finds it and presses it.
    if (driver.find("button_quit.png")) return driver.tapOn("button_quit.png");
    driver.wait(creditsWatched);
    driver.tap(screenCentre);
}

// Called from conditions that are checked again and again, so one call makes one move and leaves
// the outcome to the next check.
void skipMovies(Driver& driver) {
    if (!driver.device().movies().file().empty()) {
        driver.wait();
        driver.tap(screenCentre);
    } else if (driver.game().endcredits.creditsPlaying()) {
        closeCredits(driver);
    }
}

bool swimming(Driver& driver) {
    const Hero& inko = driver.game().inko;
    return inko.mode() == HeroMode::moving || inko.mode() == HeroMode::bouncing;
}

// With a camera offset of -300, map x 800 lies at screen x 500.
Vec2 onScreen(Driver& driver, Vec2 point) {
    return point + Vec2{driver.game().holders.cameraOffset(), 0};
}

void swimToScreenPoint(Driver& driver, Vec2 point) {
    driver.tap(point);
    await(driver, "the hero to arrive",
          [&] { return !swimming(driver) || driver.game().settings.levelSelectDisabled; });
}

// Takes a map point, not a screen point.
bool isOpenWater(Game& game, Vec2 point) {
    if (game.taxi_bubble.sign && getDist(game.taxi_bubble.sign->boardingPoint() - point) < taxiClearance) return false;
    const SelectScreen& map = *game.level_select.map;
    return std::ranges::none_of(map.selectItemList, [&](const auto& item) {
        return getDist(item->position() - point) < map.layout.hitRadius + 10;
    });
}

// Swims to the edge of the view, which takes the camera along.
void scroll(Driver& driver, bool toRight) {
    Game& game = driver.game();
    const double before = game.holders.cameraOffset();
    // Starts at mid-height and climbs in steps of 20 until no item or taxi stop is near, so that
    // the swim enters nothing.
    Vec2 edge{toRight ? tappable.right() : tappable.x, screenHalfH};
    while (!isOpenWater(game, edge - Vec2{before, 0})) edge.y -= 20;
    swimToScreenPoint(driver, edge);
    // Without this, swimTo would scroll for ever towards a point past the end of the map.
    if (game.holders.cameraOffset() == before) throw std::runtime_error("the map scrolls no further");
}

// The old map is in the same screen mode, so the type has to change first; otherwise awaitScreen
// could return while the old map is still on show.
void awaitMapOf(Driver& driver, MapType type) {
    await(driver, toText(type), [&] { return driver.game().database.levelType() == type; });
    awaitScreen(driver, ScreenMode::showSelectScreen);
}

} // namespace

void awaitScreen(Driver& driver, ScreenMode mode) {
    Game& game = driver.game();
    await(driver, toText(mode), [&] {
        skipMovies(driver);
        return game.settings.mode == mode && !game.loader.getLoading() && driver.device().movies().file().empty() &&
               !game.video_player.moviePlaying() && !game.endcredits.creditsPlaying();
    });
}

void reachSlots(Driver& driver) {
    awaitScreen(driver, ScreenMode::showGameSelectScreen);
    // A popup over the slots is turned down before a card is tapped.
    if (driver.game().popups.top()) answerPopup(driver, PopupButton::cancel);
    driver.wait(2 * second);
}

void enterSlot(Driver& driver, int slot) {
    reachSlots(driver);
    driver.tap(SlotScreen::cardPosition(slot));
    awaitScreen(driver, ScreenMode::showSelectScreen);
}

void pressCorner(Driver& driver, Corner corner) {
    const Vec2 at{corner == Corner::left ? buttonOffset : screenW - buttonOffset, ProtectBubbles::buttonY};
    // Long enough for a popped bubble to have formed again.
    driver.wait(4 * second + 1);
    driver.tap(at);
    driver.tap(at);
}

void answerPopup(Driver& driver, PopupButton button) {
    await(driver, "a popup", [&] { return driver.game().popups.top() != nullptr; });
    driver.wait(2 * second);
    // Looked up after the wait, so that it is the popup on top at the moment of the tap.
    const Popup& popup = *driver.game().popups.top();
    const Popup::Button& pressed = button == PopupButton::ok       ? popup.ok
                                   : button == PopupButton::cancel ? popup.cancel
                                                                   : popup.confirm;
    driver.tap(pressed.image->contentBounds().centre());
    driver.wait(second / 2);
}

void swimTo(Driver& driver, Vec2 point) {
    while (onScreen(driver, point).x > tappable.right()) scroll(driver, true);
    while (onScreen(driver, point).x < tappable.x) scroll(driver, false);
    swimToScreenPoint(driver, onScreen(driver, point));
}

void swimToItem(Driver& driver, int number) {
    // Numbers count from 1 and the list from 0, so level 1 is posList[0]; a number of 0 would wrap
    // to a huge index.
    swimTo(driver, driver.game().level_select.map->layout.posList[static_cast<std::size_t>(number - 1)]);
}

void passMoveTutorial(Driver& driver) {
    Game& game = driver.game();
    swimTo(driver, MoveTutorial::circleAt);
    const Roster<FishBubble>& bubbles = game.help_overlay.moveTutorial->fishBubbles;
    await(driver, "the first level's bubble", [&] {
        const auto next = std::ranges::find_if(bubbles, [](const auto& bubble) { return bubble->whole(); });
        // Taps only while the hero rests, at the bubble's place of that moment; one that is no
        // longer whole is passed over for the next.
        if (next != bubbles.end() && !swimming(driver)) driver.tap((*next)->position());
        return !game.level_select.map->selectItemList.empty() && !swimming(driver);
    });
}

void enterLevel(Driver& driver, int level) {
    Game& game = driver.game();
    swimToItem(driver, level);
    await(driver, "the level", [&] {
        skipMovies(driver);
        return !game.ui.mapScreen && !game.loader.getLoading() && driver.device().movies().file().empty();
    });
}

void leaveResults(Driver& driver) {
    awaitScreen(driver, ScreenMode::showResults);
    driver.wait(3 * second);
    driver.tapOn("button_next.png");
    awaitScreen(driver, ScreenMode::showSelectScreen);
}

void buyLevel(Driver& driver, int level) {
    // Two visits: the first sets off the lock, the second brings the popup that asks for the
    // payment.
    swimToItem(driver, level);
    swimToItem(driver, level);
    answerPopup(driver, PopupButton::confirm);
}

void catchFirstPearl(Driver& driver) {
    Game& game = driver.game();
    const Roster<PearlItem>& pearls = game.level_objects.pearl.itemList;
    const auto chase = [&] {
        // Each stroke is aimed afresh, at where the pearl is once the last stroke has ended.
        if (PearlIntro::due(game.database) && !swimming(driver)) driver.tap(pearls.front().image->position());
        return static_cast<bool>(game.level_select.map) && !swimming(driver);
    };
    await(driver, "the first pearl to be caught", chase, 300 * second);
}

void takeTaxi(Driver& driver) {
    Game& game = driver.game();
    // Read before the trip, because the campaign changes on the way.
    const Campaign from = game.database.campaign();
    swimTo(driver, game.taxi_bubble.sign->boardingPoint());
    awaitMapOf(driver, mapOf(otherCampaign(from)));
}

void enterShop(Driver& driver) {
    Game& game = driver.game();
    // The turtle slides in, and may move on when the view scrolls.
    await(
        driver, "the shop",
        [&] {
            // Each check is a whole try: wait, see whether the shop has opened, else swim at the
            // turtle again. That takes seconds, hence a limit of 4 instead of the usual frame
            // count.
            driver.wait(2 * second);
            if (isShop(game.database.levelType())) return true;
            swimTo(driver, game.shop_icon.obj->image->position());
            return false;
        },
        4);
    awaitMapOf(driver, MapType::shopMain);
}

void enterRoom(Driver& driver, MapType room) {
    // The boxes fly to their places first.
    driver.wait(4 * second);
    // Rooms are numbered by their distance from shopMain in MapType: the one that follows it
    // directly is item 1.
    swimToItem(driver, static_cast<int>(room) - static_cast<int>(MapType::shopMain));
    awaitMapOf(driver, room);
}

} // namespace inkaroo::journey
