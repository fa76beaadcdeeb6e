/*
 * Puts the turtle together from pictures in one group and starts its endless motions, each running
 * by itself. The eyes run on two timers: one draws a new action every few seconds, the other steps
 * through the glances of the current one. `Shop` builds the turtle a frame after it is asked to,
 * and can call that off.
 */
#include "shop/shopkeeper.h"

#include "effects/endless_motion.h"
#include "frame/holders.h"

#include <array>

namespace inkaroo {
namespace {

using enum Shopkeeper::Eye;
using Glance = Shopkeeper::Glance;

constexpr Ms oneFrame = toMs(1);
constexpr Vec2 offScreen{screenW + 33, 270};
constexpr double restX = 60;
constexpr double bobHeight = 10;
constexpr Ms bobTime = 3000ms;
// From the centre of a leg's picture.
constexpr Vec2 farHip{6, -20};
constexpr Vec2 nearHip{-6, -24};

// The actions are constants with static storage, because the timers hold spans into them from one
// glance to the next. The empty last glance opens both eyes.
constexpr auto blink =
    std::to_array<Glance>({{squinting, squinting, 66ms}, {closed, closed, 66ms}, {squinting, squinting, 66ms}, {}});
constexpr auto wink =
    std::to_array<Glance>({{open, squinting, 66ms}, {open, closed, 660ms}, {open, squinting, 66ms}, {}});
constexpr auto squint = std::to_array<Glance>({{squinting, squinting}});
constexpr auto halfSquint = std::to_array<Glance>({{open, squinting}});

std::span<const Glance> drawEyeAction(Random& random) {
    // Draws up to 39 blink, 40 to 64 wink, 65 to 79 squint with both eyes, and the rest squint
    // with one.
    const int draw = random.integer(1, 100);
    if (draw < 40) return blink;
    if (draw < 65) return wink;
    if (draw < 80) return squint;
    return halfSquint;
}

} // namespace

Shopkeeper::Shopkeeper(const Context& context)
    : GameObject(context), group(holders.fxUnderInkoHolder->make<Group>(offScreen)) {
    group->setScale(0.75);
    // The order of adding is the order of drawing: far legs, shell, head, near legs. Fore and hind
    // legs start with opposite signs and so paddle against each other.
    addLeg("achterpoot_achter.png", {505, 830}, farHip, -12);
    addLeg("voorpoot_achter.png", {226, 812}, farHip, 12);
    group->add<Image>("schildpad.png", Vec2{380, 550});
    addHead();
    addLeg("achterpoot_voor.png", {550, 826}, nearHip, -6);
    addLeg("voorpoot_voor.png", {264, 820}, nearHip, 6);

    nextEyeAction();
    swingBetween(scope, group, {.y = offScreen.y - bobHeight}, {.y = offScreen.y}, bobTime).detach();
    // Moves only x, while the bobbing above moves only y, so the two can run together.
    scope.tween(group, {.x = restX}, {1200ms, Ease::easeOutElasticTweeked, oneFrame + 200ms}).detach();
}

void Shopkeeper::addLeg(std::string_view file, Vec2 at, Vec2 pivot, double paddle) {
    const Ref<Image> leg = group->add<Image>(file, at);
    leg->pivot = pivot;
    swingBetween(scope, leg, {.rotation = paddle}, {.rotation = -paddle}, bobTime).detach();
}

void Shopkeeper::addHead() {
    const Ref<Group> head = group->add<Group>(Vec2{246, 814});
    head->pivot = {202, 182};
    head->add<Image>("hoofd.png")->setAnchor(anchor::topLeft);
    const auto addLids = [&](Vec2 lower, Vec2 upper) {
        return Lids{.squint = head->add<Image>("onder_lid.png", lower),
                    .closed = head->add<Image>("boven_lid.png", upper)};
    };
    leftEye = addLids({23, 63}, {25, 59});
    rightEye = addLids({89, 105}, {90, 98});

    const auto sway = [this](int) {
        // Each leg of the sway draws its own angle and duration, which keeps it from looking
        // mechanical.
        return Leg{{.rotation = decoration.integer(-10, 10)}, {Ms{decoration.integer(3000, 6000)}, Ease::inOutQuad}};
    };
    repeatLegs(scope, head, sway).detach();
}

void Shopkeeper::nextEyeAction() {
    glance(drawEyeAction(decoration));
    // The longest action, the wink, takes 66 + 660 + 66 = 792 ms. It is over well before the 3000
    // ms that pass at least until the next, so two actions do not mix.
    winkTimer = scope.after(Ms{decoration.between(3000, 9000)}, [this] { nextEyeAction(); });
}

// The last glance of an action stays until the next action.
void Shopkeeper::glance(std::span<const Glance> action) {
    const auto set = [](const Lids& lids, Eye eye) {
        lids.squint->visible = eye == squinting;
        lids.closed->visible = eye == closed;
    };
    set(leftEye, action.front().left);
    set(rightEye, action.front().right);
    // A single glance sets no timer, so the time given to an action's last glance has no effect.
    if (action.size() > 1) animTimer = scope.after(action.front().time, [this, action] { glance(action.subspan(1)); });
}

void Shop::initialize() {
    building = scope.after(oneFrame, [this] { shopkeeper.emplace(context()); });
}

void Shop::destroy() {
    // A turtle that is still due must be called off too, or it would appear after the shop has
    // closed.
    building = {};
    shopkeeper.reset();
}

} // namespace inkaroo
