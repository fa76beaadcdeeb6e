/*
 * Draws the taxi's stop on a campaign map, tests whether a point touches its sign, and hangs a
 * pulsing badge on it when the other campaign has an open level. Position, sizes and badge poses
 * come from one of two constant styles chosen by campaign. The touch test follows the picture's
 * present scale, so the stop hardly reacts while it is still small. Once the hero boards, the
 * pulse and the badge end before the sign swells and sinks away.
 */
#include "map/taxi_stop.h"

#include "effects/endless_motion.h"
#include "frame/holders.h"
#include "levels/level_data.h"
#include "map/map_fit.h"
#include "store/database.h"
#include "util/ratio_pose.h"

namespace inkaroo {
namespace {

struct StopStyle {
    Vec2 at;
    Vec2 aside;
    double fullScale = 1;
    Pose smallBadge;
    Pose largeBadge;
};

constexpr StopStyle normalStop{.at = {570, 320},
                               .aside = {320, 546},
                               .smallBadge = {.xScale = 0.9, .yScale = 0.8, .alpha = 0.05},
                               .largeBadge = {.scale = 1.4, .alpha = 0.7}};
constexpr StopStyle mayaStop{.at = {521, 845},
                             .aside = {448, 830},
                             .fullScale = 0.75,
                             .smallBadge = {.xScale = 0.7, .yScale = 0.5, .alpha = 0.05},
                             .largeBadge = {.scale = 1.1, .alpha = 0.7}};

constexpr const StopStyle& styleOf(Campaign campaign) {
    return campaign == Campaign::normal ? normalStop : mayaStop;
}

constexpr Vec2 foot{17, 52};
// From the foot to the middle of the sign, and the reach about that, at scale 1.
constexpr Vec2 signOffset{-20, -80};
constexpr double reach = 50;

bool inReach(Vec2 point, const StopStyle& style, double scale) {
    return getDist(point - (style.at + signOffset * scale)) < reach * scale;
}

// Empty when the campaign has no open level.
std::string_view badgeFile(Database& database, Campaign campaign) {
    std::string_view file;
    for (int level = 1; level <= levelCount(campaign); ++level) {
        const auto mode = database.find(keys::levelMode(campaign, level));
        // A level with no record is passed over, but a locked one ends the search.
        if (mode == LevelMode::locked) break;
        if (mode != LevelMode::open) continue;
        if (!database.load(keys::showAttention(campaign, level))) return "new.png";
        // Provisional: a later open level without the attention flag still turns the answer into
        // `new.png`.
        file = "catchnew.png";
    }
    return file;
}

} // namespace

// `map` has to stay declared before `image`, whose position is looked up from it.
TaxiStop::TaxiStop(const Context& context, Campaign campaign, Ms extraDelay)
    : GameObject(context), map(campaign),
      image(holders.fxUnderInkoHolder->make<Image>("taxi_stop.png", styleOf(map).at)) {
    image->pivot = foot;
    image->ratioScale(0.01, 0.01);
    tween = scope.tween(image, ratioPose(engine, {.scale = styleOf(map).fullScale}),
                        {3000ms, Ease::easeOut, 500ms + extraDelay});
    addBadge();
}

void TaxiStop::addBadge() {
    const std::string_view file = badgeFile(database, otherCampaign(map));
    if (file.empty()) return;

    const StopStyle& style = styleOf(map);
    badge = holders.fx2Holder->make<Image>(file, style.at + signOffset * style.fullScale);
    Pose{.scale = 0.01, .alpha = 0}.applyTo(*badge);
    // Even legs swell to the large badge and odd ones fade to the small. The captured style is a
    // namespace constant, so it outlives the pulse.
    pulse = repeatLegs(scope, badge, [this, &style](int number) {
        // It goes with the badges of the map's levels.
        const double size = mapItemSize(engine, mapOf(map));
        Leg leg =
            badgeLeg(decoration, ratioPose(engine, number % 2 == 0 ? style.largeBadge : style.smallBadge, size), 800ms);
        if (number == 0) leg.timing = {1600ms, Ease::inOutQuad, 1400ms};
        return leg;
    });
}

// The x scale of the grown picture, which willReach() uses where reaches() reads the present one:
// 0.75 with a content scale of 1.2 gives 0.9, a radius of 45.
double TaxiStop::fullWidthScale() const {
    return styleOf(map).fullScale * engine.contentScaleX();
}

Vec2 TaxiStop::boardingPoint() const {
    return styleOf(map).at + signOffset * fullWidthScale();
}

bool TaxiStop::reaches(Vec2 point) const {
    return inReach(point, styleOf(map), image->xScale);
}

bool TaxiStop::willReach(Vec2 point) const {
    return inReach(point, styleOf(map), fullWidthScale());
}

Vec2 TaxiStop::asidePoint() const {
    return styleOf(map).aside;
}

void TaxiStop::pop() {
    pulse = {};
    badge = {};
    tween = scope.tween(image, ratioPose(engine, {.scale = 1.3}), {600ms, Ease::easeOutElastic}, [this] {
        tween = scope.tween(image, ratioPose(engine, {.xScale = 0.1, .yScale = 0.01}), {600ms, Ease::easeIn},
                            [this] { image->visible = false; });
    });
}

} // namespace inkaroo
