/*
 * Holds the recipes of the animation sets and builds a set from its recipe when it is first
 * wanted. `Library::get` looks in its map, asks `recipe` for the sheet, sequences and frame order
 * if nothing is there, and has `makeSpriteSet` assemble them. Later calls hand out the same shared
 * set.
 */
#include "util/library.h"

#include "sheets/layout.h"
#include "sheets/sheets.h"

namespace inkaroo {
namespace {

using sheets::CannonColour;

constexpr int forEver = 0;
constexpr int once = 1;

// A sequence names its first position and its length, counted from 1 in `frames` and not in the
// sheet. A change to the list therefore shifts what the sequences show.
struct Recipe {
    Sheet sheet;
    std::vector<Sequence> sequences;
    // None takes the sheet's frames as they come.
    std::vector<int> frames;
};

Recipe gunRecipe() {
    return {
        sheets::gun(), {{"idle", 1, 34, 136 * tick, forEver}, {"shoot", 35, 3, 1000ms, once}}, getList(1, 36, 35, 35)};
}

// The sequences lie end to end (1 to 15, 16 to 30, up to 61 to 64), so a new length for one moves
// the start of those after it.
Recipe fishRecipe() {
    return {sheets::fish(),
            {{"open", 1, 15, 80 * tick, forEver},
             {"wink", 16, 15, 80 * tick, once},
             {"close", 31, 15, 80 * tick, once},
             {"turn", 46, 15, 40 * tick, once},
             {"endHit", 61, 4, 1ms, once}}};
}

// "spitting" covers positions 3 to 5, which are sheet frames 3, 4 and 1, so it ends on the picture
// that "idle" shows.
Recipe cannonRecipe(CannonColour colour) {
    return {sheets::cannon(colour),
            {{"idle", 1, 1, tick, once}, {"holding", 2, 1, tick, once}, {"spitting", 3, 3, 15 * tick, once}},
            {1, 2, 3, 4, 1}};
}

// "wink" plays sheet frames 1, 3, 3, 1, and "all" holds frames 4 and 2.
Recipe cannonEyeRecipe(CannonColour colour) {
    return {
        sheets::cannonEye(colour), {{"wink", 1, 4, 24 * tick, once}, {"all", 5, 2, tick, once}}, {1, 3, 3, 1, 4, 2}};
}

Recipe recipe(SpriteSetName name) {
    using enum SpriteSetName;
    switch (name) {
    // Repeating a frame holds it longer: the first picture takes two of the three steps here, and
    // five of six in the shop.
    case editor: return {sheets::editor(), {{"all", 1, 3, 4000ms, forEver}}, {1, 1, 2}};
    case shop: return {sheets::shop(), {{"all", 1, 6, 2000ms, forEver}}, {1, 1, 1, 1, 1, 2}};
    case particles: return {sheets::particles(), {{"all", 1, 4, 60ms, once}}};
    case vodada:
        return {sheets::vodada(),
                {{"wait", 1, 6, 4500ms, forEver}, {"eat", 7, 2, 300ms, forEver}},
                {3, 3, 3, 3, 3, 2, 2, 1}};
    // The list interleaves the sheet: "flying" shows frames 1 and 3, "happy" 2 and 4.
    case pearl:
        return {
            sheets::pearl(), {{"flying", 1, 2, 4 * tick, forEver}, {"happy", 3, 2, 4 * tick, forEver}}, {1, 3, 2, 4}};
    case gun: return gunRecipe();
    case jellyfish:
        return {sheets::jellyfish(), {{"idle", 1, 10, 60 * tick, forEver}, {"bounce", 11, 4, 24 * tick, once}}};
    case jellyEye:
        return {sheets::jellyEye(),
                {{"wink", 1, 5, 20 * tick, once}, {"all", 6, 7, tick, forEver}},
                {1, 2, 3, 3, 2, 4, 5, 6, 7, 8, 9, 10}};
    // "carry" starts right after "fly", so both follow `vedudizaBeat` if it changes.
    case vedudiza: {
        constexpr int beat = sheets::vedudizaBeat;
        return {sheets::vedudiza(),
                {{"fly", 1, beat, 39 * tick, forEver}, {"carry", beat + 1, beat, 39 * tick, forEver}}};
    }
    case chain: return {sheets::chain(), {{"normal", 1, 6, 24 * tick, forEver}}};
    case key: return {sheets::key(), {{"normal", 1, 2, 1ms, forEver}}};
    case starMouth: return {sheets::starMouth(), {{"normal", 1, 3, 80 * tick, forEver}}};
    case helpHand: return {sheets::helpHand(), {{"normal", 1, 2, 80 * tick, forEver}}};
    case roboFish: return {sheets::roboFish(), {{"idle", 1, 6, 36 * tick, forEver}}};
    case worm: return {sheets::worm(), {{"walk", 1, 11, 80 * tick, forEver}, {"hit", 12, 1, 80 * tick, once}}};
    case fish: return fishRecipe();
    case cannonEyeGreen: return cannonEyeRecipe(CannonColour::green);
    case cannonEyeBlue: return cannonEyeRecipe(CannonColour::blue);
    case cannonEyePurple: return cannonEyeRecipe(CannonColour::purple);
    case cannonGreen: return cannonRecipe(CannonColour::green);
    case cannonBlue: return cannonRecipe(CannonColour::blue);
    case cannonPurple: return cannonRecipe(CannonColour::purple);
    case boss: return {sheets::boss(), {{"all", 1, 4, 4000ms, once}}};
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn about a name without a recipe.
    return {};
}

} // namespace

SpriteSetRef makeSpriteSet(Pictures& pictures, const Sheet& sheet, std::vector<Sequence> sequences,
                           const std::vector<int>& frames) {
    auto set = std::make_shared<SpriteSet>();
    set->addFrames(pictures, sheet, frames);
    set->sequences = std::move(sequences);
    return set;
}

SpriteSetRef Library::get(SpriteSetName name) {
    // The first request inserts an empty entry, and the reference lets the code below fill it in
    // place. If building throws, the entry stays empty and the next request tries again.
    SpriteSetRef& set = built[name];
    if (!set) {
        const auto [sheet, sequences, frames] = recipe(name);
        set = makeSpriteSet(pictures, sheet, sequences, frames);
    }
    return set;
}

} // namespace inkaroo
