/*
 * Bundles references to the modules that the bonus game's classes act on. The types are only
 * declared here, so a source file that calls one must include its header.
 */
#pragma once

namespace inkaroo {

class BackgroundFx;
class Chains;
class ClickCircle;
class Firework;
class FlyingPearls;
class GameHud;
class HelpStar;
class Hero;
class Hit;
class ParticleMethods;
class PearlCounter;
class Popups;

// What the bonus game and its pieces act on.
struct BonusLinks {
    // References cannot be left empty, so each module must exist before the bundle is built, and
    // must outlive it.
    BackgroundFx& background_fx;
    Firework& firework;
    ParticleMethods& particle_methods;
    Hit& hit;
    Popups& popups;
    HelpStar& help_star;
    ClickCircle& click_circle;
    GameHud& gameHud;
    PearlCounter& pearlCounter;
    FlyingPearls& showPearls;
    Hero& inko;
    Chains& chains;
};

} // namespace inkaroo
