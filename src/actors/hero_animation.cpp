/*
 * Plays the hero's sequences and picks what follows when one ends or loops. setAnimMode() records
 * the animation in current, sets the clip going and adds a sound or a rumble where one belongs.
 * The clip's events come back through animEventHandler(), which returns to idle, keeps a swim
 * going or lets an idle hero fidget. createSheet() has to run before anything is played, as it
 * makes the clip.
 */
#include "actors/hero_animation.h"

#include "platform/platform.h"
#include "services/sound_engine.h"
#include "sheets/sheets.h"
#include "util/library.h"

#include <numeric>

namespace inkaroo {
namespace {

// The body stands this far ahead of the hero's centre, except while it swims.
constexpr double restingX = 15;
// A long swim repeats its stroke from this frame on.
constexpr int strokeFrame = 7;

// Sequences count places in this list. Places 1 to 83 match the sheet; 84 to 92 run from frame 84
// to 88 and back for the cry; 93 to 102 are frame 1, frame 89, seven times frame 90 and frame 89
// again, which holds the bored pose without more drawings.
SpriteSetRef heroSet(Pictures& pictures) {
    std::vector<int> frames(83);
    std::iota(frames.begin(), frames.end(), 1);
    frames.insert(frames.end(), {84, 85, 86, 87, 88, 87, 86, 85, 84});
    frames.insert(frames.end(), {1, 89, 90, 90, 90, 90, 90, 90, 90, 89});
    return makeSpriteSet(pictures, sheets::inko(),
                         {
                             {.name = "idle", .first = 1, .count = 20, .duration = 20 * 4 * tick},
                             {.name = "think", .first = 21, .count = 20, .duration = 20 * 4 * tick, .loops = 1},
                             {.name = "hit", .first = 41, .count = 20, .duration = 20 * 3 * tick, .loops = 1},
                             {.name = "swim", .first = 61, .count = 15, .duration = 15 * 1.2 * tick, .loops = 1},
                             {.name = "dance", .first = 76, .count = 8, .duration = 8 * 3.5 * tick},
                             {.name = "cry", .first = 84, .count = 9, .duration = 9 * 11 * tick, .loops = 1},
                             {.name = "bored", .first = 93, .count = 10, .duration = 104 * tick, .loops = 1},
                         },
                         frames);
}

} // namespace

void HeroAnimation::createSheet(const Ref<Group>& body) {
    clip = body->add<Sprite>(heroSet(engine.pictures), Vec2{restingX, 0});
    // It is drawn head up, while a heading of 0 points right.
    clip->rotation = 90;
    scope.listen(clip->events, [this](SpriteEvent event) { animEventHandler(event); }).detach();
}

void HeroAnimation::setAnimMode(HeroAnim mode, bool force) {
    if (mode == current && !force) return;
    current = mode;
    switch (mode) {
    case HeroAnim::none: break;
    case HeroAnim::idle: play("idle", restingX); break;
    case HeroAnim::think: play("think", restingX); break;
    case HeroAnim::dance: play("dance", restingX); break;
    case HeroAnim::cry: play("cry", restingX); break;
    case HeroAnim::bored: play("bored", restingX); break;
    case HeroAnim::hit:
        play("hit", restingX);
        rumble();
        break;
    case HeroAnim::swim:
        play("swim", 0);
        sound_engine.playSound("swim");
        break;
    case HeroAnim::inCannon:
        hold("swim", 4, mode);
        // hold() leaves x alone, so the 0 of an earlier swim would otherwise stay.
        clip->x = restingX;
        break;
    case HeroAnim::cannonShot:
        play("swim", 0);
        clip->setFrame(5);
        if (decoration.oneIn(5)) sound_engine.playSound("whee");
        sound_engine.playSound("swim");
        break;
    }
}

// Recording the mode here makes setAnimMode() ignore a later request for the same one, unless it
// is forced.
void HeroAnimation::hold(std::string_view sequence, int frame, HeroAnim mode) {
    current = mode;
    clip->prepare(sequence);
    clip->setFrame(frame);
}

void HeroAnimation::rumble() const {
    if (platform.config.doRumble) platform.system.vibrate();
}

void HeroAnimation::play(std::string_view sequence, double x) {
    clip->play(sequence);
    clip->x = x;
}

void HeroAnimation::animEventHandler(SpriteEvent event) {
    if (event == SpriteEvent::loop) {
        if (current == HeroAnim::idle) fidget();
    } else if (clip->sequence() == "swim") {
        // Chosen by sequence and not by current, so that a cannon shot, which also plays the swim,
        // keeps its stroke going too.
        clip->play("swim");
        clip->setFrame(strokeFrame);
    } else {
        setAnimMode(HeroAnim::idle);
    }
}

void HeroAnimation::fidget() {
    // At each loop of idle, 2 draws in 20 start a think, 1 in 20 turns bored, and the other 17
    // leave idle running.
    const int draw = decoration.integer(1, 20);
    if (draw <= 2) setAnimMode(HeroAnim::think);
    if (draw == 20) setAnimMode(HeroAnim::bored);
}

} // namespace inkaroo
