/*
 * Plays the shop by touch, from the entrance to a purchase, and checks the outfit, the pearls and
 * what survives a restart. Costumes are tried on by swimming into them, then confirmed or
 * cancelled in a popup. Pearl packs go through the desktop's test store, whose ledger file shows
 * which payments are still open. Several tests stop the game between two steps of a purchase and
 * start it again on the same folder. Options such as platform and screen must be set before the
 * first visit, which starts the game.
 */
#include "support/progress_fixture.h"

#include <fmt/core.h>

#include <cstdio>
#include <memory>

namespace inkaroo {
namespace {

using enum PopupButton;
using testing::HasSubstr;
using testing::Not;

constexpr int second = framesPerSecond;
constexpr int topHat = 2;
constexpr int rastaHat = 6;
// Tests set the balance to this price or one pearl below it, to hit both sides of the limit.
constexpr int rastaPrice = 10;

class Purchases : public ProgressFixture {
protected:
    // Starts the game in a slot with the given pearls and walks through the shop into one of its
    // rooms.
    void visit(MapType room, int pearlCount) {
        enterSlotWith(3, pearlCount);
        journey::enterShop(driver());
        journey::enterRoom(driver(), room);
    }
    // Waits for the hero to have landed from any earlier try-on.
    void bump(int item) const {
        driver().wait(2 * second);
        journey::swimToItem(driver(), item);
    }
    // Leaves one place at a time: from a room it takes two calls to reach the map. The shop and
    // the map share the same screen mode, so awaiting that mode does not tell them apart.
    void goBack() const {
        driver().wait(2 * second);
        journey::pressCorner(driver(), Corner::left);
        journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    }
    bool wears(int name, CostumeType type = CostumeType::hat) const {
        // The lookup's result is dereferenced, so the name must exist for that type.
        return game().dress_costume.has(*findCostume(type, name));
    }
    // The purchases as stored: each identifier with a comma before it, in the order bought, such
    // as ",upg_4,upg_2".
    std::string owned() const { return game().database.load(keys::shop); }
};

TEST_F(Purchases, TheEntranceLosesItsBadgeOnceTheShopHasBeenSeen) {
    // The badge is recognised as an extra child of the icon's image, beyond the one that is there
    // without it.
    const auto badged = [this] { return game().shop_icon.obj->image->children().size() > 1; };
    enterSlotWith(3);
    EXPECT_TRUE(badged());
    journey::enterShop(driver());
    driver().wait(2 * second);
    EXPECT_TRUE(onScreen("schildpad.png"));
    goBack();
    EXPECT_FALSE(onScreen("schildpad.png"));
    EXPECT_FALSE(badged());
}

TEST_F(Purchases, ACostumeThatIsTriedAndCancelledComesOffAgain) {
    visit(MapType::shopHats, 500);
    bump(rastaHat);
    driver().wait(second);
    EXPECT_TRUE(wears(rastaHat));
    EXPECT_TRUE(onScreen("10"));
    answer(cancel);
    EXPECT_FALSE(wears(rastaHat));
    EXPECT_EQ(pearls(), 500);
    EXPECT_EQ(owned(), "");
}

TEST_F(Purchases, ThePriceTagFitsATallScreen) {
    // Must precede visit(), which starts the game with these options.
    options.screen = Vec2{540, 1200};
    visit(MapType::shopHats, 0);
    bump(topHat);
    driver().wait(second);
    const Rect button = game().popups.top()->cancel.image->contentBounds();
    EXPECT_LT(button.x + button.width, screenW);
}

TEST_F(Purchases, OnePearlTooFewLeadsToThePacks) {
    visit(MapType::shopHats, rastaPrice - 1);
    bump(rastaHat);
    answer(confirm);
    EXPECT_THAT(popupText(), HasSubstr("you dont have 10 pearls"));
    EXPECT_FALSE(wears(rastaHat));
    EXPECT_EQ(pearls(), rastaPrice - 1);
    EXPECT_EQ(owned(), "");

    // The second confirmation accepts the offer of pearls and leads into the room where packs are
    // sold.
    answer(confirm);
    journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    EXPECT_EQ(game().database.levelType(), MapType::shopGame);
}

TEST_F(Purchases, ABoughtCostumeIsWornInALevelAndAfterARestart) {
    visit(MapType::shopHats, rastaPrice);
    bump(rastaHat);
    answer(confirm);
    EXPECT_TRUE(onScreen("shop_congrats.png"));
    EXPECT_EQ(pearls(), 0);
    // The first step leaves the hat room, where the congratulations must disappear, and the second
    // leaves the shop.
    goBack();
    EXPECT_FALSE(onScreen("shop_congrats.png"));
    goBack();
    journey::enterLevel(driver(), 1);
    ASSERT_TRUE(reaches(ScreenMode::inGame));
    EXPECT_TRUE(onScreen("shop_hats_6.png"));

    enterSlot(1);
    EXPECT_TRUE(wears(rastaHat));
    // The outfit belongs to a slot, while purchases are shared: slot 2 does not wear the hat but
    // owns it.
    enterSlot(2);
    EXPECT_FALSE(wears(rastaHat));
    EXPECT_TRUE(game().shop_items.hasPurchased("hat_6"));
}

TEST_F(Purchases, ThePriceAndTheCostumeReachTheDiskTogether) {
    visit(MapType::shopHats, 25);
    // With 0 frames after the tap nothing is saved: 25 pearls and no hat. With 1 frame both
    // changes are there: 15 pearls and the hat. The first round changes nothing, so the second
    // starts from the same state.
    for (const int framesUntilKill : {0, 1}) {
        bump(rastaHat);
        driver().wait(2 * second);
        driver().tapOn("shop_popup_buy.png");
        driver().wait(framesUntilKill);
        // Starts the game again from what is on the disk. The saved place is the hat room, so the
        // next round can swim to the hat at once.
        enterSlot();
        const bool landed = framesUntilKill > 0;
        EXPECT_EQ(pearls(), landed ? 25 - rastaPrice : 25);
        EXPECT_EQ(owned(), landed ? ",hat_6" : "");
        EXPECT_EQ(wears(rastaHat), landed);
    }
}

TEST_F(Purchases, AnOwnedCostumeGoesOffAndOnForFreeAndComesBackAfterATryOn) {
    visit(MapType::shopHats, 100);
    bump(rastaHat);
    answer(confirm);
    bump(topHat);
    // Trying on another hat takes the owned one off; cancelling has to put it back.
    EXPECT_FALSE(wears(rastaHat));
    answer(cancel);
    EXPECT_TRUE(wears(rastaHat));

    // Bumping into an owned costume toggles it without a popup: the first bump takes it off, the
    // second puts it on, and the balance stays at 90.
    for (const bool worn : {false, true}) {
        bump(rastaHat);
        EXPECT_EQ(wears(rastaHat), worn);
    }
    EXPECT_EQ(pearls(), 100 - rastaPrice);
}

TEST_F(Purchases, UpgradesActInThePreviewAndAreWornTogether) {
    visit(MapType::shopUpgrades, 500);
    bump(4);
    driver().wait(second);
    EXPECT_TRUE(onScreen("upgrade_laser.png"));
    answer(confirm);
    bump(2);
    driver().wait(2 * second);
    // The companion circles the hero while it is being tried and trails behind once it is bought.
    EXPECT_EQ(game().dress_costume.upgrade_cannonslower->mode(), UpgradeCannonslower::Mode::orbiting);
    answer(confirm);
    EXPECT_EQ(game().dress_costume.upgrade_cannonslower->mode(), UpgradeCannonslower::Mode::trailing);
    // Purchases are listed in the order bought, 4 before 2, whereas the worn upgrades are saved in
    // ascending order.
    EXPECT_EQ(owned(), ",upg_4,upg_2");
    EXPECT_EQ(game().database.load(keys::dress_upg_names), ",2,4");
}

TEST_F(Purchases, TheCompanionTakesUpItsOrbitWhereTheLastOneLeftIt) {
    visit(MapType::shopUpgrades, 500);
    // A reference to the holder rather than to the companion, so the lambda sees it become empty
    // and then hold the next one.
    const auto& companion = game().dress_costume.upgrade_cannonslower;
    const auto orbiting = [&] { return companion && companion->mode() == UpgradeCannonslower::Mode::orbiting; };
    // Where it is, seen from the hero's middle.
    const auto offset = [this] {
        return driver().find("upgrade_cannon_slower.png").value().centre() - hero().group->localToContent({});
    };
    bump(2);
    ASSERT_TRUE(driver().waitUntil(orbiting, 2 * second));
    driver().wait(second);
    // Two readings one wait apart give the length of a step along the orbit. The new companion,
    // read when it first orbits, must be about one such step from where the old one was last seen,
    // with a tenth of a step as tolerance.
    const Vec2 before = offset();
    driver().wait();
    const Vec2 left = offset();
    driver().tap(game().popups.top()->cancel.image->contentBounds().centre());
    ASSERT_TRUE(driver().waitUntil([&] { return !companion; }, 1));

    bump(2);
    ASSERT_TRUE(driver().waitUntil(orbiting, 2 * second));
    const double step = getDist(left - before);
    EXPECT_NEAR(getDist(offset() - left), step, step / 10);
}

class Packs : public Purchases {
protected:
    // Set in the constructor, so it is in place before a test starts the game; a test may still
    // replace it before its first visit.
    Packs() { options.platform = PlatformName::android; }

    // Starts with 7 pearls and stops with the store's dialog open. Item 1 is the pack of 200, so a
    // completed purchase gives 207.
    void orderLargePack() {
        visit(MapType::shopGame, 7);
        bump(1);
        answer(confirm);
    }
    std::string storeLedger() const { return folder.read("test_store.json"); }
    const std::string product = Config{}.pearls200.googleId;
};

TEST_F(Packs, ABoughtPackIsCreditedAndCountedUp) {
    orderLargePack();
    driver().tapOn("Buy");
    driver().wait(second / 2);
    // Half a second after the order the payment is still under way, and touches on the screen
    // behind must have no effect.
    driver().tapOn("button_quit.png");
    EXPECT_TRUE(game().popups.top()) << "the curtain let a touch through";

    driver().wait(second);
    EXPECT_EQ(pearls(), 207);
    EXPECT_TRUE(onScreen("shop_congrats.png"));
    EXPECT_FALSE(game().popups.blocking());
    EXPECT_THAT(storeLedger(), Not(HasSubstr(product)));
    // The balance is credited at once, but the number on the screen counts up to it and arrives
    // later.
    EXPECT_FALSE(onScreen("207"));
    driver().wait(3 * second);
    EXPECT_TRUE(onScreen("207"));

    bump(2);
    answer(confirm);
    driver().tapOn("Buy");
    driver().wait(2 * second);
    EXPECT_EQ(pearls(), 307);
}

// What the next start says of the folder, in a process of its own: it knows only the keys that hold before its `main`.
std::string nextStartIn(const std::string& documents) {
    // The order of the redirections matters: standard error is first sent to the pipe, then
    // standard output is discarded. The other way round both would be lost. The paths are in
    // single quotes and must not contain one.
    const std::string command =
        fmt::format("echo state | '{}' --platform Android --documents '{}' 2>&1 >/dev/null", INKAROO_DRIVE, documents);
    std::unique_ptr<FILE, int (*)(FILE*)> child{popen(command.c_str(), "r"), pclose};
    std::string said;
    // Takes the output in pieces of up to 255 characters and joins them, so long lines stay whole.
    for (std::array<char, 256> buffer{}; fgets(buffer.data(), buffer.size(), child.get());) said += buffer.data();
    // Closed by hand to get the exit status; release() keeps the smart pointer from closing the
    // stream a second time. The pointer is there for an exception on the way.
    const int status = pclose(child.release());
    // A failing process that prints nothing still gives a text here, so comparing with an empty
    // string catches it.
    return status == 0 ? said : fmt::format("exit status {}: {}", status, said);
}

TEST_F(Packs, EveryKindOfKeyThatPlayWritesOpensAtTheNextStartInAnotherProcess) {
    orderLargePack();
    driver().tapOn("Buy");
    driver().wait(2 * second);
    ASSERT_EQ(pearls(), 207);
    Database& store = game().database;
    // The rest of the families, as play writes them later.
    for (const Campaign campaign : {Campaign::normal, Campaign::maya}) {
        game().database_methods.changeLevelMode(1, LevelMode::played, campaign);
        store.save(keys::hint(campaign, 2), 1);
        store.save(keys::showAttention(campaign, 2), true);
        store.save(keys::timeRecord(campaign, 1), 480);
        store.save(keys::levelHiscore(campaign, 1), 900);
    }
    store.save(keys::moviePending("movie2"), false);
    driver().send(AppEvent::exit);
    // The game has to be gone before another process opens its folder.
    running.reset();
    EXPECT_EQ(nextStartIn(folder.path()), "");
}

TEST_F(Packs, AnItemOfTheGameRoomThatIsOwnedIsNotSoldAgain) {
    visit(MapType::shopGame, 7);
    game().shop_items.addPurchased("shop_game_2");
    bump(2);
    driver().wait(second);
    EXPECT_EQ(popupText(), "you have already purchased this item!");
    answer(ok);
    EXPECT_FALSE(game().popups.top());

    bump(1);
    driver().wait(second);
    EXPECT_THAT(popupText(), Not(HasSubstr("already")));
}

TEST_F(Packs, ACancelledPackOnlyClosesItsPopup) {
    orderLargePack();
    driver().tapOn("Cancel");
    driver().wait(second / 2);
    // The curtain stays for a while after the answer: still there at half a second, gone a second
    // later.
    EXPECT_TRUE(game().popups.blocking());
    driver().wait(second);
    EXPECT_FALSE(game().popups.blocking());
    EXPECT_FALSE(onScreen("shop_congrats.png"));
    EXPECT_EQ(pearls(), 7);
}

TEST_F(Packs, AKillBetweenPaymentAndCreditLosesNothing) {
    orderLargePack();
    driver().tapOn("Buy");
    driver().wait(second / 2);

    // Replaces the running game half a second after payment, before the credit. The ledger still
    // holds the order, and it goes to the slot entered next: the new slot 2 gets 200, not 207.
    startUp();
    journey::reachSlots(driver());
    EXPECT_THAT(storeLedger(), HasSubstr(product));
    driver().tap(SlotScreen::cardPosition(2));
    journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    EXPECT_EQ(pearls(), 200) << "a new slot's defaults overwrote the pack";
    EXPECT_THAT(storeLedger(), Not(HasSubstr(product)));
}

TEST_F(Packs, AKillBetweenCreditAndFinishPaysNothingTwice) {
    orderLargePack();
    driver().tapOn("Buy");
    // The ledger is copied while the payment is open and put back after the credit. The next start
    // then sees a store that was never told of the credit; paying again would give 407 instead of
    // 207.
    const std::string unfinished = storeLedger();
    ASSERT_THAT(unfinished, HasSubstr(product));
    ASSERT_TRUE(driver().waitUntil([this] { return pearls() == 207; }));
    running.reset();
    folder.write("test_store.json", unfinished);

    enterSlot();
    driver().wait(2 * second);
    EXPECT_EQ(pearls(), 207);
    EXPECT_THAT(storeLedger(), Not(HasSubstr(product)));
}

TEST_F(Packs, ADesktopHasNoStoreToBuyFrom) {
    options.platform = PlatformName::win;
    orderLargePack();
    EXPECT_FALSE(onScreen("Buy"));
    driver().wait(second);
    EXPECT_FALSE(game().popups.blocking());
    EXPECT_EQ(pearls(), 7);
}

} // namespace
} // namespace inkaroo
