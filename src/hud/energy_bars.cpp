/*
 * Draws both fighters' bars as one backdrop, with a cover per bar that widens as energy is lost. A
 * hit lowers the number, redraws the cover and flashes a strip that both bars share.
 * `addEnergyBar` must come before the first hit, since it builds the pictures.
 */
#include "hud/energy_bars.h"

#include "effects/cursor.h"
#include "frame/holders.h"
#include "hud/game_hud.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr double barY = 54;

} // namespace

EnergyBars::EnergyBars(const Context& context, GameHud& hud, Cursor& aim)
    : GameObject(context), gameHud(hud), cursor(aim) {}

void EnergyBars::addEnergyBar() {
    // The pictures last until `destroyEnergyBars`; a new fight without that only refills them.
    if (!group) build();
    flash = {};
    loseEnergy->alpha = 0;
    for (EnergyBar* bar : {&inkoEnergy, &bossEnergy}) {
        bar->w = maxWidth;
        bar->showLoss();
    }
}

void EnergyBars::build() {
    group = holders.hudHolder->make<Group>();
    group->add<Image>("energybar.png", Vec2{screenHalfW, 5})->setAnchor(anchor::top);
    for (EnergyBar* bar : {&inkoEnergy, &bossEnergy}) {
        bar->cover = group->add<Image>("energybaremptybar.png", Vec2{bar->innerX, barY});
        bar->cover->setAnchor(bar->outward < 0 ? anchor::right : anchor::left);
    }
    loseEnergy = group->add<Image>("energybarbar.png", Vec2{0, barY});
    loseEnergy->pivot = {2, 0};
}

bool EnergyBars::reduceEnergyBar(Fighter fighter) {
    EnergyBar& bar = fighter == Fighter::inko ? inkoEnergy : bossEnergy;
    // The last hit takes just what is left: the hero's bar goes 182, 129, 76, 23, 0, and the
    // boss's 182, 144, 106, 68, 30, 0.
    const int lost = std::min(bar.reduce, bar.w);
    bar.w -= lost;
    bar.showLoss();
    flashLoss(bar, lost);
    if (bar.w > 0) return false;
    gameHud.hideGameHud(HudExit::keepMoves);
    cursor.hide();
    return true;
}

void EnergyBars::EnergyBar::showLoss() const {
    // The lost units over the picture's width. The small addend keeps the scale above zero on a
    // full bar.
    cover->xScale = 0.0001 + (maxWidth - w) / cover->width();
}

// The strip lies over the piece that was just lost, and shrinks toward what is left.
void EnergyBars::flashLoss(const EnergyBar& bar, int lost) {
    // A first hit on the boss puts the strip at 375 + 38 = 413 with scale 9.5; one on the hero at
    // 264 - 53 = 211 with -13.25, mirrored.
    loseEnergy->x = bar.innerX + bar.outward * (maxWidth - bar.w);
    loseEnergy->xScale = bar.outward * lost * 0.25;
    loseEnergy->alpha = 1;
    flash = scope.tween(loseEnergy, {.xScale = bar.outward * 0.01, .alpha = 0.2}, {600ms},
                        [this] { loseEnergy->alpha = 0; });
}

} // namespace inkaroo
