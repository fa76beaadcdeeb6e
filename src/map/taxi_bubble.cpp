/*
 * Runs a ride from the hero's touch of the stop to the new map. The touch ends the contact test
 * and creates a `TaxiRide`, whose two signals lead back here: once the bird is off the screen the
 * map is changed and the stop set up anew, and once the hero has landed the test starts again and
 * the map is shown.
 */
#include "map/taxi_bubble.h"

#include "actors/hero.h"
#include "frame/holders.h"
#include "map/map_backdrop.h"
#include "map/map_camera.h"
#include "map/map_links.h"
#include "play/level_controller.h"
#include "play/tap_bubbles.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "widgets/help_star.h"

namespace inkaroo {

void TaxiBubble::init(MapHost& screen, MapCamera& camera) {
    if (sign) return;
    host = &screen;
    sign.emplace(context(), database.campaign());
    if (sign->badge) camera.pin(sign->badge);

    // No ride may start by itself when the stop has grown.
    if (sign->willReach(links.inko.image->position())) links.inko.image->setPosition(sign->asidePoint());
    awaitHero();
}

// A hero that is on its way to a tap only swims past.
void TaxiBubble::awaitHero() {
    contactTest = scope.eachFrame([this] {
        if (!links.moveBubbles.lastBubble() && sign->reaches(links.inko.image->position())) doCollision();
    });
}

void TaxiBubble::doCollision() {
    // Ends the test from within its own callback, so the next frame cannot start a second ride.
    contactTest = {};
    host->hideMapButtons();
    links.help_star.stop();
    sign->pop();
    sound_engine.playSound("boing");

    holders.fxHolder->insert(links.inko.image);
    links.game_main.leaveMap();
    links.inko.setMode(HeroMode::addToTaxi);
    boarded.emit();

    const Campaign destination = otherCampaign(sign->campaign());
    host->foreseeMap(mapOf(destination));
    TaxiRide& flight = ride.emplace(context(), links.inko, destination);
    flight.scope.listen(flight.leftMap, [this, destination] { changeMap(destination); }).detach();
    flight.scope.listen(flight.landed, [this] { arrive(); }).detach();
}

void TaxiBubble::changeMap(Campaign destination) {
    const MapType type = mapOf(destination);
    database.save(keys::levelType, type);
    // With the stop's own 500 ms, it starts to grow 2500 ms into the bird's 3000 ms flight to the
    // Maya map, and 500 ms into the 2000 ms flight to the normal one.
    sign.emplace(context(), destination, destination == Campaign::maya ? 2000ms : 0ms);
    host->destroyCurScreen(true);
    showMapBackdrop(links.backdrop, type, true);
}

void TaxiBubble::arrive() {
    awaitHero();
    host->showMap();
}

void TaxiBubble::stop() {
    contactTest = {};
    // A carried hero's image hangs on the bird, so it is handed back before the ride goes.
    if (ride) ride->releaseHero();
    ride.reset();
    sign.reset();
}

} // namespace inkaroo
