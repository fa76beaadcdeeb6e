/*
 * Shows the moves as one group in the bottom row, made of a flash, a plate and the digits. build
 * has to come before doFlash, slideIn and park, which use what it makes. setMoves and the strobe
 * work on the shared moves font's text instead.
 */
#include "hud/moves_counter.h"

#include "frame/holders.h"
#include "text/fonts.h"
#include "widgets/bottom_row.h"

namespace inkaroo {
namespace {

constexpr double restY = screenH - 60;
constexpr double parkedY = screenH + 50;
constexpr double strobeDegreesPerFrame = 12;

} // namespace

void MovesCounter::build() {
    const RowFit row = bottom_row::fit(engine);
    group = holders.hud2Holder->make<Group>(Vec2{row.x.at(bottom_row::moves), screenH + 30});
    group->visible = false;
    // It stands in the bottom row, with the HUD's buttons.
    group->ratioScale(row.size, row.size);
    flash = group->add<Image>("help_hitclick_white.png", Vec2{-20, -30});
    flash->alpha = 0;
    group->add<Image>("moves_count.png");

    const Ref<BitmapText>& movesText = fonts.getFont(FontName::moves);
    group->insert(movesText);
    movesText->x = 25;
}

void MovesCounter::setMoves(int moves) {
    fonts.setText(FontName::moves, moves);
}

void MovesCounter::doFlash() {
    flash->setScale(0.2);
    flash->alpha = 1;
    flash->rotation = decoration.between(0, 360);
    flashing = scope.tween(flash, {.scale = 1.4, .alpha = 0}, {160ms});
}

void MovesCounter::slideIn() {
    group->visible = true;
    slide = scope.tween(group, {.y = restY}, {2000ms, Ease::easeOutElastic});
}

void MovesCounter::park() {
    group->y = parkedY;
    group->visible = false;
}

void MovesCounter::startStrobe() {
    // At 12 degrees a frame a full swing takes 30 frames. Where the sine is 0 the digits have
    // scale 1.6 and y 0; at 1 they have 2.2 and at -1 they have 1.0, both times 40 up.
    strobe = scope.eachFrame([text = fonts.getFont(FontName::moves), rot = 270.0]() mutable {
        rot += strobeDegreesPerFrame;
        const double swing = std::sin(rot * PIrot);
        text->setScale(1.6 + 0.6 * swing);
        text->y = -40 * std::abs(swing);
    });
}

void MovesCounter::stopStrobe() {
    strobe = {};
    // The strobe ends at whatever size and height its last frame set, so both are put back.
    Pose{.y = 0, .scale = 1}.applyTo(*fonts.getFont(FontName::moves));
}

} // namespace inkaroo
