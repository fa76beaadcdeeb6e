/*
 * Describes how each sprite picture is divided into frames, by sending its size and runs of frames
 * through SheetLayout. Pictures with equal frames need one call, while the hero, jellyfish and
 * cannons chain several runs or move the cursor. The frame order is what other code counts by, so
 * a changed run shifts the index of the frames after it.
 */
#include "sheets/sheets.h"

#include "sheets/font_sheets.h"
#include "sheets/layout.h"

#include <array>

namespace inkaroo::sheets {
namespace {

SheetLayout jellyfishPicture() {
    return {"jellyfish_spritesheet.png", {1024, 512}};
}

SheetLayout cannonPicture(CannonColour colour) {
    constexpr std::array files{"cannon_spritesheet.png", "cannon_spritesheet2.png", "cannon_spritesheet3.png"};
    // The colour's value is the index, so the names must keep the order of CannonColour, and a new
    // colour needs a name here as well as a place in the loop of all().
    return {files[static_cast<int>(colour)], {256, 128}};
}

} // namespace

Sheet inko() {
    // These 90 frames must agree with the runs in inko_pose.cpp: 60 for idle, think and hit, then
    // 15 for swim, 8 for dance, 5 for cry and 2 for bored. The swim row fills 15 * 68 = 1020 of
    // 1024 and wraps, so the last three runs share the row at y = 889.
    return SheetLayout("inko_spritesheet.png", {1024, 1024})
        .add(60, {100, 124})
        .add(15, {68, 145})
        .add(8, {75, 124})
        .add(5, {50, 124})
        .add(2, {74, 124})
        .sheet();
}

Sheet jellyfish() {
    // Six frames fit in a row, so the first ten leave the cursor at {680, 118}. The move starts
    // the taller run on a row of its own, which ends at 236 + 155 = 391, where the eyes begin.
    return jellyfishPicture().add(10, {170, 118}).moveTo({0, 236}).add(4, {170, 155}).sheet();
}

Sheet jellyEye() {
    return jellyfishPicture().moveTo({0, 391}).add(10, {27, 27}).sheet();
}

Sheet cannon(CannonColour colour) {
    return cannonPicture(colour).add(4, {117, 57}).sheet();
}

Sheet cannonEye(CannonColour colour) {
    SheetLayout layout = cannonPicture(colour);
    // The bodies take 2 * 117 = 234 of the width, and the eyes stand in the strip to their right.
    // Each eye needs its own move, since the layout would wrap to the left edge after it.
    for (double y : {0, 20, 40, 60}) layout.moveTo({234, y}).add(1, {20, 20});
    return layout.sheet();
}

Sheet chest() {
    return createSpriteSheetData("chest_spritesheet.png", {1024, 1024}, 64, {128, 128});
}

Sheet fish() {
    return createSpriteSheetData("fish_spritesheet.png", {512, 512}, 64, {64, 64});
}

Sheet roboFish() {
    return createSpriteSheetData("robofish_spritesheet.png", {256, 128}, 6, {70, 57});
}

Sheet worm() {
    return createSpriteSheetData("worm_spritesheet.png", {256, 96}, 12, {64, 32});
}

Sheet boss() {
    return createSpriteSheetData("boss_spritesheet.png", {512, 512}, 4, {256, 256});
}

Sheet gun() {
    return createSpriteSheetData("gun_spritesheet.png", {512, 512}, 36, {80, 80});
}

Sheet key() {
    return createSpriteSheetData("key.png", {64, 64}, 2, {64, 32});
}

Sheet pearl() {
    return createSpriteSheetData("pearl.png", {128, 128}, 4, {64, 64});
}

Sheet vodada() {
    return createSpriteSheetData("vodada_spritesheet.png", {512, 160}, 3, {168, 160});
}

Sheet chain() {
    return createSpriteSheetData("chain_spritesheet.png", {216, 108}, 6, {108, 36});
}

Sheet vedudiza() {
    // Five frames to a row make six rows of 170, which fill the height of 1020. The second beat
    // starts at index 13, in the middle of a row.
    return createSpriteSheetData("vedudiza_spritesheet.png", {1020, 1020}, 2 * vedudizaBeat, {204, 170});
}

Sheet editor() {
    return createSpriteSheetData("editor_spritesheet.png", {128, 64}, 2, {64, 64});
}

Sheet shop() {
    return createSpriteSheetData("shopturtlesheet.png", {256, 128}, 2, {128, 128});
}

Sheet starMouth() {
    return createSpriteSheetData("help_star_mouth_spritesheet.png", {96, 16}, 3, {32, 16});
}

Sheet helpHand() {
    return createSpriteSheetData("help_hand_spritesheet.png", {284, 182}, 2, {142, 182});
}

Sheet particles() {
    return createSpriteSheetData("particle_spritesheet.png", {128, 128}, 4, {64, 64});
}

Sheet reflection() {
    return createSpriteSheetData("reflection.png", {1020, 252}, 60, {102, 42});
}

Sheet toxicBurb() {
    return createSpriteSheetData("toxicburb_spritesheet.png", {512, 480}, 40, {64, 96});
}

Sheet explosion() {
    return createSpriteSheetData("explosion_spritesheet.png", {512, 256}, 8, {125, 110});
}

Sheet cursor() {
    return createSpriteSheetData("cursor_sheet.png", {480, 100}, 24, {20, 100});
}

std::vector<Sheet> all() {
    std::vector<Sheet> list;
    // The list holds functions of one type, so the cannons, which take a colour, are added apart.
    // A new sheet has to be entered here by hand.
    for (auto sheet :
         {inko,      chest,      fish,      roboFish,  worm,     boss,        gun,       key,        pearl,
          jellyfish, jellyEye,   vodada,    chain,     vedudiza, editor,      shop,      starMouth,  helpHand,
          particles, reflection, toxicBurb, explosion, cursor,   fontLetters, fontMoves, fontNumbers})
        list.push_back(sheet());
    for (auto colour : {CannonColour::green, CannonColour::blue, CannonColour::purple}) {
        list.push_back(cannon(colour));
        list.push_back(cannonEye(colour));
    }
    return list;
}

} // namespace inkaroo::sheets
