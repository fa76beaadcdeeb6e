/*
 * Lists what the baker draws: each recipe joins a sheet, the drawing that lends its parts, and a
 * function that paints one cell. The function works out from the cell's index which act and which
 * moment of it to show, so the frame counts and tables here must agree with the order of frames in
 * the sheets. The functions keep nothing from one cell to the next, so they do not depend on the
 * order of drawing.
 */
#include "sheet/recipes.h"

#include "cast/chest.h"
#include "cast/effects.h"
#include "cast/fish.h"
#include "cast/hazards.h"
#include "cast/helpers.h"
#include "cast/inko.h"
#include "sheet/lettering.h"
#include "sheets/font_sheets.h"
#include "sheets/layout.h"
#include "sheets/sheets.h"

#include <array>

namespace inkaroo::baker {
namespace {

using namespace cast;
using sheets::CannonColour;

// One gaze for each frame, looked up by the cell's index, so the order is that of the sheet and
// there must be as many entries as frames. The lid of 1 makes drawEye use "eye-shut".
constexpr auto jellyGazes = std::to_array<Gaze>({
    {},
    {.lid = 0.55},
    {.lid = 1},
    {.look = {-1, 0}},
    {.look = {1, 0}},
    {.look = {0, -1}},
    {.look = {0.7, 0.7}},
    {.look = {0, 1}},
    {.pupil = 0.55},
    {.look = {0, 0.5}, .lid = 0.4},
});

// The last one follows the hero: the game turns the whole eye.
constexpr auto cannonGazes =
    std::to_array<Gaze>({{.look = {0.3, 0}}, {.look = {0.3, 0.5}, .lid = 0.42}, {.lid = 0.74}, {.look = {1, 0}}});

// The one frame fills the whole picture, so both sizes are the same.
Sheet still(const char* file, Vec2 size) {
    return createSpriteSheetData(file, size, 1, size);
}

// For frames that are each a part of their own.
std::function<void(const Cell&)> partsInTurn(const std::vector<std::string>& names) {
    // The names are copied into the function, which outlives the caller's list. A frame without a
    // name makes at() throw instead of reading past the end.
    return [names](const Cell& cell) { cell.parts.draw(cell.cr, names.at(cell.index)); };
}

// Four looping acts take 15 frames each, then every frame from 60 on is an act of its own. Index
// 20 is act 1 at phase 5/15, and index 62 is act 4 + 2 = 6. FishAct must therefore list the moving
// acts first.
void fish(const Cell& cell) {
    constexpr int actLength = 15;
    constexpr int movingActs = 4;
    const int act = cell.index / actLength;
    if (act < movingActs)
        drawFish(cell.cr, cell.parts, FishAct{act}, cell.phase(actLength, act * actLength));
    else
        drawFish(cell.cr, cell.parts, FishAct{movingActs + cell.index % actLength}, 0);
}

// Opening takes frames 0 to 36, glowing 37 to 58 and closing 59 to 63. Progress divides by one
// less than the count, so each act shows both its ends: frame 37 gives 0 and frame 58 gives 21/21
// = 1.
void chest(const Cell& cell) {
    constexpr int firstGlowing = 37;
    constexpr int firstClosing = 59;
    constexpr int closingFrames = 5;
    if (cell.index < firstGlowing)
        drawChest(cell.cr, cell.parts, ChestAct::opening, cell.progress(firstGlowing));
    else if (cell.index < firstClosing)
        drawChest(cell.cr, cell.parts, ChestAct::glowing, cell.progress(firstClosing - firstGlowing, firstGlowing));
    else
        drawChest(cell.cr, cell.parts, ChestAct::closing, cell.progress(closingFrames, firstClosing));
}

// Frames 0 to 33 are the idle loop, 34 aims and whatever follows fires. The spent act has no frame
// here, but a still picture in recipes().
void gun(const Cell& cell) {
    constexpr int idleFrames = 34;
    if (cell.index < idleFrames)
        drawGun(cell.cr, cell.parts, GunAct::idle, cell.phase(idleFrames));
    else
        drawGun(cell.cr, cell.parts, cell.index == idleFrames ? GunAct::aiming : GunAct::firing);
}

// After the ten drifting frames, the bounce starts at 1, swings over to -0.8 and ends at -0.3.
void jellyfish(const Cell& cell) {
    constexpr int driftingFrames = 10;
    if (cell.index < driftingFrames)
        drawJellyfish(cell.cr, cell.parts, cell.phase(driftingFrames));
    else
        drawBouncedJellyfish(cell.cr, cell.parts, keyed(cell.index - driftingFrames, {1, 0.5, -0.8, -0.3}));
}

void worm(const Cell& cell) {
    constexpr int crawlingFrames = 11;
    if (cell.index < crawlingFrames)
        drawWorm(cell.cr, cell.parts, cell.phase(crawlingFrames));
    else
        cell.parts.draw(cell.cr, "flattened");
}

// Two loops of one beat each. Cell k and cell beat + k have the same phase, so the bird can change
// where it looks in the middle of a beat without a jump.
void vedudiza(const Cell& cell) {
    constexpr int beat = sheets::vedudizaBeat;
    const bool ahead = cell.index < beat;
    drawVedudiza(cell.cr, cell.parts, cell.phase(beat, ahead ? 0 : beat), ahead ? BirdLook::ahead : BirdLook::aside);
}

void key(const Cell& cell) {
    cell.parts.draw(cell.cr, "key");
    if (cell.index == 1) cell.parts.draw(cell.cr, "grip");
}

// The index is the number of teeth on the chain: cell 3 has teeth at places 0 to 2 and gaps at 3
// and 4, and cell 5 is full.
void toothChain(const Cell& cell) {
    constexpr int places = 5;
    cell.parts.draw(cell.cr, "cord");
    for (int place = 0; place < places; ++place) {
        // Runs from -2 to 2. The square hangs the teeth in an arc, with the middle one at a height
        // of 3 and the outer ones at -1.8, turned by 14 degrees either way.
        const double across = place - 2;
        cell.parts.draw(cell.cr, place < cell.index ? "tooth" : "gap",
                        {.at = {19 * across, 3 - 1.2 * across * across}, .turn = -7 * across});
    }
}

void hand(const Cell& cell) {
    // The game turns the cell about its centre, so that this point lands on the target and the hand points up at it.
    constexpr Vec2 fingertip = {-19, 44};
    const bool pressing = cell.index == 1;
    // Drawn first, so that it lies under the hand.
    if (pressing) cell.parts.draw(cell.cr, "press", {.at = fingertip});
    // The hand is scaled about the point where it is placed, so squashing it leaves the fingertip
    // on the target.
    cell.parts.draw(cell.cr, "hand", {.at = fingertip, .scale = pressing ? Vec2{1.05, 0.88} : Vec2{1, 1}});
}

// Cell 0 has the plain eyes and any other the happy ones. The function keeps only the pointer to
// `body`, not its text, so pass a string literal or one that lasts as long.
std::function<void(const Cell&)> blinking(const char* body, Vec2 betweenEyes, double eyeOffset) {
    return [=](const Cell& cell) {
        cell.parts.draw(cell.cr, body);
        for (double side : bothSides)
            drawEye(cell.cr, cell.parts, {.at = betweenEyes + Vec2{eyeOffset * side, 0}},
                    {.instead = cell.index ? "eye-happy" : nullptr}, side);
    };
}

// A character's place in the string is the index of its cell. The string_view is kept without a
// copy of its text, which must outlive the recipe.
Recipe font(Sheet sheet, std::string_view characters, Lettering style) {
    return {std::move(sheet), "effects",
            [=](const Cell& cell) { drawCharacter(cell.cr, characters[cell.index], cell.size, style); }};
}

// Adds two recipes, the cannon and its loose eye. All colours share the same drawing functions and
// differ only in the sheet and in the drawing that lends the parts. The frames of the cannon
// follow the values of CannonAct.
void addCannon(std::vector<Recipe>& list, CannonColour colour, const char* character) {
    list.push_back(
        {sheets::cannon(colour), character, [](const Cell& c) { drawCannon(c.cr, c.parts, CannonAct{c.index}); }});
    list.push_back({sheets::cannonEye(colour), character,
                    [](const Cell& c) { drawEye(c.cr, c.parts, {}, cannonGazes[c.index]); }});
}

} // namespace

std::vector<Recipe> recipes() {
    // Some cells turn their index into a pose in place. The hero's moments are counted from 1,
    // hence the index + 1. The pearl is happy in odd cells, and its phase is 0 in the first two
    // and 0.5 after them. Vodada's gape runs backwards, from 1 through 0.5 to 0, so its first
    // frame is the open mouth.
    std::vector<Recipe> list = {
        {sheets::inko(), "inko", [](const Cell& c) { drawInko(c.cr, c.parts, sheets::inkoMoment(c.index + 1)); }},
        {sheets::chest(), "chest", chest},
        {sheets::fish(), "fish", fish},
        {sheets::roboFish(), "robot_fish", [](const Cell& c) { drawRobotFish(c.cr, c.parts, c.phase(6)); }},
        {sheets::boss(), "boss", [](const Cell& c) { drawBoss(c.cr, c.parts, BossFace{c.index}); }},
        {sheets::worm(), "worm", worm},
        {sheets::gun(), "gun", gun},
        {sheets::key(), "trinkets", key},
        {sheets::chain(), "trinkets", toothChain},
        {sheets::pearl(), "pearl", [](const Cell& c) { drawPearl(c.cr, c.parts, c.index % 2, c.index < 2 ? 0 : 0.5); }},
        {sheets::jellyfish(), "jellyfish", jellyfish},
        {sheets::jellyEye(), "jellyfish", [](const Cell& c) { drawEye(c.cr, c.parts, {}, jellyGazes[c.index]); }},
        {sheets::vodada(), "vodada", [](const Cell& c) { drawVodada(c.cr, c.parts, 1 - c.progress(3)); }},
        {sheets::vedudiza(), "vedudiza", vedudiza},
        {sheets::editor(), "editor_crab", blinking("crab", {0, -2}, 7)},
        {sheets::shop(), "shop_turtle", blinking("turtle", {0, 13}, 10)},
        {sheets::starMouth(), "trinkets", partsInTurn({"star-smile", "star-ah", "star-oh"})},
        {sheets::helpHand(), "hand", hand},
        {sheets::particles(), "effects", partsInTurn({"bubble-bright", "bubble", "star", "twinkle"})},
        {sheets::explosion(), "effects", [](const Cell& c) { drawExplosion(c.cr, c.parts, c.progress(8)); }},
        {sheets::toxicBurb(), "effects", [](const Cell& c) { drawBurp(c.cr, c.parts, 0.93 * c.phase(40)); }},
        {sheets::reflection(), "effects", [](const Cell& c) { drawReflection(c.cr, c.size, c.phase(60)); }},
        {sheets::cursor(), "effects", [](const Cell& c) { drawCursorBeam(c.cr, c.size, c.phase(24)); }},
        font(sheets::fontLetters(), sheets::fontLettersCharacters, Lettering::plain),
        font(sheets::fontMoves(), sheets::fontMovesCharacters, Lettering::gold),
        font(sheets::fontNumbers(), sheets::fontNumbersCharacters, Lettering::white),

        // Still pictures that must match a rig.
        {still("gun_snake.png", {80, 80}), "gun", [](const Cell& c) { drawGun(c.cr, c.parts, GunAct::spent); }},
        {still("robot_top.png", {70, 58}), "robot_fish",
         [](const Cell& c) {
             c.parts.draw(c.cr, "shell-top", {.at = {14, 4}});
         }},
        {still("robot_under.png", {70, 58}), "robot_fish",
         [](const Cell& c) {
             // The same offset as for the top, in a picture of the same size, so the two halves
             // line up when laid over each other.
             c.parts.draw(c.cr, "shell-under", {.at = {14, 4}});
         }},
        {still("tooth.png", {22, 26}), "trinkets", partsInTurn({"tooth"})},
        {still("angryfish.png", {92, 92}), "fish",
         [](const Cell& c) {
             // Has to be a named object, as the scale lasts only as long as it lives.
             const Posed larger(c.cr, {.scale = evenly(1.35)});
             drawFish(c.cr, c.parts, FishAct::open, 0);
         }},
        {still("inko_gameselect.png", {112, 132}), "inko",
         [](const Cell& c) {
             const Posed leaning(c.cr, {.turn = 12});
             drawInko(c.cr, c.parts, {});
         }},
    };
    addCannon(list, CannonColour::green, "cannon_green");
    addCannon(list, CannonColour::blue, "cannon_blue");
    addCannon(list, CannonColour::purple, "cannon_purple");
    return list;
}

} // namespace inkaroo::baker
