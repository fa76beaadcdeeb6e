/*
 * Places a costume's image for the frame the hero shows, either from hand-made poses or by
 * following the body's computed pose.
 */
#include "shop/costume_layer.h"

namespace inkaroo {
namespace {

// In a cannon the body sits this much further forward than when it swims.
constexpr double cannonShift = 15;

void poseByHand(Node& image, const HandPosed& fit, HeroAnim animation, int frame) {
    // The shot borrows the swim rows, so it needs none of its own.
    if (animation == HeroAnim::cannonShot) animation = HeroAnim::swim;
    fit.base.applyTo(image);
    // Every matching row is applied in turn, so a later one overrides an earlier one.
    for (const CustomPose& custom : fit.custom)
        if (custom.animation == animation && frame >= custom.firstFrame && frame <= custom.lastFrame)
            custom.pose.applyTo(image);
    // Added last, because the base pose sets x anew: hat 6's cap goes from 31 to 46.
    if (animation == HeroAnim::inCannon) image.x += cannonShift;
}

void pin(Node& image, const Pinned& fit, const Sprite& body) {
    const sheets::InkoPose onSheet = sheets::inkoWornPose(sheets::inkoMoment(body.sheetFrame()), fit.spot, fit.offset);
    image.setPosition(body.transform().apply(onSheet.at));
    image.setScale(onSheet.scale.x, onSheet.scale.y);
    image.rotation = body.rotation + onSheet.rotation;
}

} // namespace

void CostumeLayer::pose(Node& image, HeroAnim animation, const Sprite& body) const {
    if (const auto* byHand = std::get_if<HandPosed>(&fit)) return poseByHand(image, *byHand, animation, body.frame());
    pin(image, std::get<Pinned>(fit), body);
}

} // namespace inkaroo
