/*
 * Tests the hero against the objects of a level, once per call, and lets what it touches react.
 * The probe points are computed at the start and handed to each meeting, while the hero's mode is
 * read anew between meetings, so an early reaction decides which later ones still run. Some of the
 * first four meetings also take a hero that is waiting; those after them need one that is moving
 * at that point. The ends of a level are not carried out here but announced through signals.
 */
#include "play/collision_pass.h"

#include "actors/chest.h"
#include "actors/hero.h"
#include "objects/level_objects.h"
#include "play/play_state.h"
#include "play/tap_input.h"
#include "util/collision.h"

namespace inkaroo {

// Where the hero is felt for. They are fixed when a pass begins, whatever a reaction then does with the hero.
struct CollisionPass::ProbePoints {
    Vec2 centre;
    Vec2 head;
    Vec2 front;
    Vec2 side1;
    Vec2 side2;

    // Angles are in degrees: with a heading of 30 the sides are felt for at -60 and 120, as far
    // from the centre as the front is.
    ProbePoints(Vec2 at, double heading)
        : centre(at), head(at + polar(heading, Hero::headCollisionPoint)), front(at + polar(heading, Hero::halfW)),
          side1(at + polar(heading - 90, Hero::halfW)), side2(at + polar(heading + 90, Hero::halfW)) {}

    // Lets each item of that radius react that the head or the body touches.
    template <class Item, class Reaction>
    void meet(const Roster<Item>& items, double radius, Reaction react) const {
        // The head counts as a bare point, the body as a circle around the centre, hence the added
        // half width. With an item radius of 20 and a half width of 10, the head reacts within 20
        // and the centre within 30.
        checkDistCollision(items, {{head, radius}, {centre, radius + Hero::halfW}}, react);
    }

    // The sides are left out, so a box that merely brushes past the hero is not led into.
    bool leadInto(const Rect& box) const { return box.contains(head) || box.contains(front); }
    bool touch(const Rect& box) const { return leadInto(box) || box.contains(side1) || box.contains(side2); }
};

namespace {

// Gives the first match in roster order, or null when nothing matches. The item stays the roster's
// own.
template <class Item, class Test>
Item* firstOf(const Roster<Item>& items, Test test) {
    for (const auto& item : items)
        if (test(*item)) return item.get();
    return nullptr;
}

} // namespace

void CollisionPass::checkCollisions() {
    const Hero& inko = links.inko;
    const ProbePoints probes{inko.image->position(), inko.image->rotation};
    // Both tests ask for the mode when they are called, not once for the whole pass, so they see
    // what the previous reaction did to the hero.
    const auto moving = [&] { return inko.mode() == HeroMode::moving; };
    const auto afloat = [&] { return moving() || inko.mode() == HeroMode::waitMove; };

    if (moving()) meetPearls(probes);
    // While the hit animation plays the boss is not tested, so one touch is not reported again in
    // each frame of it.
    if (afloat() && inko.animationMode() != HeroAnim::hit) meetBoss(probes);
    if (afloat()) meetCannons(probes);
    if (moving() || inko.mode() == HeroMode::waitFinish) meetChest(probes);
    if (!moving()) return;

    // From here on a reaction that stops the hero does not end the pass, unless it loses the level.
    const auto lost = [&] { return links.state.mode == PlayMode::tryAgain; };
    meetWormsAndFish(probes);
    meetGuns(probes);
    if (!lost()) meetBarriers(probes);
    if (!lost()) meetJellyfish(probes);
}

void CollisionPass::meetPearls(const ProbePoints& probes) {
    probes.meet(links.objects.pearl.itemList, PearlItem::halfW, [](PearlItem& pearl) { pearl.catchPearl(); });
}

void CollisionPass::meetBoss(const ProbePoints& probes) {
    const Roster<BossItem>& bosses = links.objects.boss.itemList;
    // The radius comes from the first boss, so the roster must not be empty when it is read.
    if (!bosses.empty()) probes.meet(bosses, bosses.front().halfW, [](BossItem& boss) { boss.checkCollision(); });
}

void CollisionPass::meetCannons(const ProbePoints& probes) {
    Hero& inko = links.inko;
    CannonItem* catcher = nullptr;
    // This only picks the first cannon that fits; the hero is moved after the scan. The cannon it
    // is attached to is passed over, or it would be caught again by the one it is leaving.
    const auto consider = [&](CannonItem& cannon) {
        if (!catcher && &cannon != inko.attachedToObject() && !cannon.falling()) catcher = &cannon;
    };
    const Roster<CannonItem>& cannons = links.objects.cannon.itemList;
    // A moving hero is caught by head or body. A waiting one needs its centre within the cannon's
    // own half width, without the hero's added.
    if (inko.mode() == HeroMode::moving)
        probes.meet(cannons, CannonItem::halfW, consider);
    else
        checkDistCollision(cannons, {{probes.centre, CannonItem::halfW}}, consider);
    if (!catcher) return;

    links.objects.fish.checkShieldList();
    inko.enterCannon(*catcher);
    catcher->addInko();
    // Taps are the cannon's, until the hero next waits for one.
    links.input.stopListening();
}

void CollisionPass::meetChest(const ProbePoints& probes) {
    Chest& chest = links.finish;
    const bool waiting = links.inko.mode() == HeroMode::waitFinish;
    const bool reached = probes.touch(chest.box());

    // In a level without targets, no last one will land and burst the lock.
    if (reached && chest.mode() == ChestMode::open && !chest.awaitsTargets()) chest.doOpenChest(links.inko.velocity());

    // The mode is read again because the call above may have changed it. A waiting hero enters
    // without touching the box again, and since it is waiting it does not announce an early
    // arrival twice.
    if (chest.mode() == ChestMode::opened) {
        if (waiting || reached) enteredChest.emit();
    } else if (chest.mode() == ChestMode::open) {
        if (!waiting && reached) reachedChestEarly.emit();
    } else if (targetsBeaten()) {
        // The chest opens for the hero only from the next pass on, as the branches above have been
        // passed already.
        chest.setMode(ChestMode::open);
    }
}

bool CollisionPass::targetsBeaten() const {
    const LevelObjects& objects = links.objects;
    // A level with neither fish nor robots counts as beaten at once. A boss level needs a killed
    // boss, so an empty boss roster keeps the chest shut.
    if (links.state.levelType != LevelKind::boss)
        return objects.fish.itemList.empty() && objects.fish_robot.itemList.empty();
    return !objects.boss.itemList.empty() && objects.boss.itemList.front().mode == BossItem::Mode::killed;
}

void CollisionPass::meetWormsAndFish(const ProbePoints& probes) {
    probes.meet(links.objects.worm.itemList, WormItem::halfW, [](WormItem& worm) { worm.plet(); });
    // The first fish's radius serves them all.
    const Roster<FishItem>& school = links.objects.fish.itemList;
    if (!school.empty()) probes.meet(school, school.front().halfW, [](FishItem& fish) { fish.knockOut(); });
}

void CollisionPass::meetGuns(const ProbePoints& probes) {
    Hero& inko = links.inko;
    checkDistCollision(links.objects.gun.itemList, {{probes.centre, GunItem::halfW + Hero::halfW}}, [&](GunItem& gun) {
        if (!gun.lying()) return;
        // With one move left the gun is taken; with none the hero is set on the gun and the
        // level's end is announced.
        if (links.state.moves > 0) {
            inko.takeGun(gun, gun.image->position());
            gun.addInko();
            links.input.listenInLevel();
        } else {
            inko.image->setPosition(gun.image->position());
            outOfMoves.emit();
        }
    });
}

void CollisionPass::meetBarriers(const ProbePoints& probes) {
    LevelObjects& objects = links.objects;
    const auto touched = [&](const auto& barrier) { return probes.touch(barrier.box()); };
    bool blocked = firstOf(objects.wall.itemList, touched) != nullptr;

    // Keys are gathered before the doors are tried, so a key picked up in this pass already opens
    // a door in it.
    checkDistCollision(objects.key.itemList, {{probes.centre, KeyItem::reach}},
                       [&](KeyItem& key) { objects.key.addKey(key); });
    // Only the first door touched is dealt with. A broken door lets the hero through, unless a
    // wall is touched as well: `blocked` then stays true.
    if (DoorItem* door = firstOf(objects.door.itemList, touched)) {
        if (objects.key.carried()) {
            door->breakDoor();
            objects.key.useKey();
        } else {
            blocked = true;
        }
    }
    if (blocked) links.inko.wallHit();
}

void CollisionPass::meetJellyfish(const ProbePoints& probes) {
    Hero& inko = links.inko;
    JellyfishItem* jellyfish = firstOf(links.objects.jellyfish.itemList,
                                       [&](const JellyfishItem& item) { return probes.leadInto(item.box()); });
    if (!jellyfish) return;
    // A hero on a bounced flight just ends it, without being hit again.
    if (inko.bouncedOut()) {
        inko.endFlight();
        return;
    }
    // The head is where it was when the pass began, even if a wall has moved the hero since.
    inko.image->setPosition(probes.head);
    jellyfish->hit(inko.velocity().x);
    inko.jellyHit();
    // The move may have ended on this very spot, and taps have to wait for the flight all the same.
    links.state.mode = PlayMode::doMove;
}

} // namespace inkaroo
