/*
 * Counts towards a random threshold and, once it is reached, may slide the diver in from the
 * right, left or bottom edge, play a voice and slide him out again. onCreate must run first, since
 * it makes the image and draws the first threshold. A visit is two tweens in a row: the end of the
 * first plays the voice and starts the second.
 */
#include "effects/toasty.h"

#include "frame/holders.h"
#include "services/analytics_utils.h"
#include "services/sound_engine.h"
#include "util/shuffle.h"

namespace inkaroo {
namespace {

enum class Edge { right, left, bottom };

// How he leans in from one side.
struct Side {
    double xScale;
    double rotation;
    double hiddenX;
    double shownX;
};

constexpr Side leftSide{.xScale = 1, .rotation = 48, .hiddenX = -178, .shownX = -38};
constexpr Side rightSide{.xScale = -1, .rotation = -48, .hiddenX = 830, .shownX = 670};

constexpr Timing arrival{200ms};
constexpr Timing departure{.time = 300ms, .delay = 1000ms};

} // namespace

void Toasty::onCreate() {
    image = holders.loaderHolder->make<Image>("diver.png");
    image->setAnchor(anchor::bottom);
    image->visible = false;
    shuffle(voiceOrder, decoration);
    diverThreshold = decoration.integer(41, 100);
}

void Toasty::addToastyCount() {
    // With a threshold of 41, the first 40 calls return here and the 41st goes on.
    if (++diverCount < diverThreshold) return;
    // When the draw fails nothing shows, yet the count still starts over with a new threshold.
    if (decoration.oneIn(3)) showRandomToasty();
    diverThreshold = decoration.integer(51, 110);
    diverCount = 0;
}

void Toasty::showRandomToasty() {
    const Edge edge = decoration.pick({Edge::right, Edge::left, Edge::bottom});
    if (edge == Edge::bottom) {
        image->xScale = decoration.sign();
        image->rotation = 0;
        const double x = screenHalfW + decoration.integer(-200, 200);
        // He is anchored at his feet, so starting one image height below the screen's bottom hides
        // him wholly.
        return visit({x, screenH + image->height()}, {x, screenH});
    }
    const Side& side = edge == Edge::left ? leftSide : rightSide;
    image->xScale = side.xScale;
    image->rotation = side.rotation;
    const double y = screenHalfH + decoration.integer(-200, 480);
    visit({side.hiddenX, y}, {side.shownX, y});
}

void Toasty::visit(Vec2 from, Vec2 to) {
    analytics_utils.logEvent("diver_guy_appears");
    image->visible = true;
    image->setPosition(from);
    tween = scope.tween(image, {.position = to}, arrival, [this, from] {
        sound_engine.playSound(voiceOrder[voiceIndex]);
        // The order is shuffled once, in onCreate, so all three voices are heard before one
        // repeats.
        voiceIndex = (voiceIndex + 1) % voiceOrder.size();
        // The wait belongs to the departure: he arrives in 200 ms, stays 1000 ms and leaves in 300
        // ms, 1500 ms in all.
        tween = scope.tween(image, {.position = from}, departure, [this] { image->visible = false; });
    });
}

} // namespace inkaroo
