#include "monkey/dead_ends.h"

#include "autoplay/journey.h"
#include "monkey/places.h"

#include <algorithm>

namespace inkaroo::monkey {
namespace {

constexpr int framesPerTry = framesPerSecond / 2;
// Ample for the longest way: out of a level, past a movie and the credits, and home by taxi.
constexpr int mostTries = 240;
constexpr int framesToCalmDown = 5 * framesPerSecond;
// In degrees: what rounding leaves of a move's own heading.
constexpr double headingSlack = 1;

bool isSwimmingPlace(std::string_view place) {
    return place.ends_with("level") || place == "move tutorial" || place == "pearl intro" ||
           std::ranges::any_of(mapTypes, [&](MapType type) { return toText(type) == place; });
}

// Swims straight at that point of the world.
bool headsFor(const Hero& inko, Vec2 target) {
    if (inko.mode() != HeroMode::moving || !inko.image->shown()) return false;
    const Vec2 way = target - inko.image->position();
    return std::abs(wrapDegrees(getVectorRot(way) - getVectorRot(inko.velocity()))) < headingSlack;
}

bool tapIfShown(Driver& driver, std::string_view fileOrText) {
    const auto bounds = driver.find(fileOrText);
    if (bounds) driver.tap(bounds->centre());
    return bounds.has_value();
}

// A beaten boss takes the buttons with it, and jellyfish may bar the straight way to the chest.
void swimToChest(Driver& driver, Random& random) {
    if (driver.game().inko.mode() == HeroMode::moving) return;
    const Vec2 detour{random.between(0, screenW), random.between(0, screenH)};
    driver.tap(random.oneIn(2) ? detour : driver.game().finish.position());
}

void tapWayOut(Driver& driver, std::string_view place, Random& random) {
    if (place == "dialog") {
        for (const std::string_view label : dialogButtons)
            if (tapIfShown(driver, label)) return;
    } else if (place == "popup") {
        const Popup& popup = *driver.game().popups.top();
        driver.tap((popup.cancel.image ? popup.cancel : popup.ok).image->contentBounds().centre());
    } else if (place == "movie" || place == "credits") {
        if (!tapIfShown(driver, "button_quit.png")) driver.tap(screenCentre);
    } else if (place == "ending") {
        swimToChest(driver, random);
    } else {
        tapIfShown(driver, place == "results" ? "button_next.png" : "button_quit.png");
    }
}

} // namespace

void findWayHome(Driver& driver, Random& random) {
    const bool withKeys = random.oneIn(2);
    if (placeOf(driver) == "slots") journey::enterSlot(driver, 1);
    for (int tries = 0; tries < mostTries; ++tries) {
        const std::string_view place = placeOf(driver);
        if (place == "slots") return;
        // The key does not lead out of every screen, and it quits the game until a chosen slot has been entered.
        if (withKeys && tries % 2 == 0 && place != "loading")
            driver.press(Key::back);
        else
            tapWayOut(driver, place, random);
        driver.wait(framesPerTry);
    }
    throw std::runtime_error("there is no way back to the slots");
}

bool checkHeroObeys(Driver& driver) {
    const Game& game = driver.game();
    const Hero& inko = game.inko;
    const std::string_view place = placeOf(driver);
    if (!isSwimmingPlace(place)) return false;
    if (driver.waitUntil([&] { return placeOf(driver) != place; }, framesToCalmDown)) return false;

    // A tap is the cannon's or the gun's to take, and a boss or a robot fish may be shoving the hero about.
    const auto excused = [&] { return placeOf(driver) != place || inko.attachedToObject(); };
    // A move may wait behind others, and on the scrolling map the hero may never rest: it obeys once it swims at a
    // point that was tapped.
    std::vector<Vec2> tapped;
    const auto obeys = [&] { return std::ranges::any_of(tapped, [&](Vec2 target) { return headsFor(inko, target); }); };
    for (int tries = 0; tries < mostTries; ++tries) {
        if (excused()) return false;
        tapped.push_back(screenCentre - Vec2{game.holders.cameraOffset(), 0});
        driver.tap(screenCentre);
        if (driver.waitUntil([&] { return excused() || obeys(); }, framesPerTry)) return !excused();
    }
    throw std::runtime_error("the hero takes no taps");
}

} // namespace inkaroo::monkey
