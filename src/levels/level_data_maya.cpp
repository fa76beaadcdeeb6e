#include "levels/level_table.h"
#include "levels/pieces.h"

#include <array>
#include <variant>

namespace inkaroo {
namespace {

using namespace pieces;
using enum PearlMode;

constexpr double upperLedge = screenH * 0.33 - 100;
constexpr double lowerLedge = screenH * 0.66 - 100;

// The temple stairs look straight, but each step juts out just far enough to bend the way.
LevelData templeStairs() {
    return {
        .start = {585, 790},
        .finish = {565, 90},
        .moves = 5,
        .pearlModes = {circling},
        .fish = join(
            {row({490, 790}, {130, 790}, 6), bobbing(school({{58, 790}}), {.radius = 6, .rotspeed = 2}),
             school({{69, 715}, {112, 652}, {182, 548}, {227, 482}, {298, 378}, {343, 312}, {413, 208}, {455, 146}})}),
        .walls = {{{screenW + 140, 600}}, wallFromLeft(280, 430), wallFromRight(360, 260)}};
}

// A figure four, written without lifting the pen.
LevelData figureFour() {
    return {.start = {410, 790},
            .finish = {570, 550},
            .moves = 3,
            .pearlModes = {appearing, circling},
            .fish = school({{410, 670}, {410, 350}, {410, 130}, {305, 270}, {200, 410}, {95, 550}, {260, 550}}, 1.1)};
}

// A big fish drawn in small ones, from one tip of its tail to the other.
LevelData bigFish() {
    return {.start = {110, 780},
            .finish = {530, 780},
            .moves = 4,
            .pearlModes = {appearing, moving, circling},
            .fish = mirrored(school({{225, 670}, {320, 575}, {205, 460}, {105, 345}, {175, 235}, {265, 130}}))};
}

// Two ledges to swim round.
LevelData ledges() {
    return {.start = {499, 131},
            .finish = {470, 780},
            .moves = 3,
            .pearlModes = {circling, appearing, moving, circling, circling_exit},
            .fish = school({{89, 492}, {89, 124}}),
            .walls = {{{screenW + screenHalfW + 50, screenH * 0.3333}}, {{screenHalfW, screenH * 0.6667 - 50}}}};
}

// An empty stage for the bonus game, which brings the chest in at its end.
LevelData bonusStage() {
    return {.start = {131, 544}, .finish = {-500, 0}, .moves = 10};
}

LevelData shiftedDown(double distance, LevelData level) {
    level.start.y += distance;
    level.finish.y += distance;
    for (FishEntry& fish : level.fish) fish.at.y += distance;
    return level;
}

// Twin peaks: the valley between them is deeper than its last fish.
LevelData twinPeaks() {
    return shiftedDown(-17, {.start = {70, 800},
                             .finish = {570, 800},
                             .moves = 4,
                             .pearlModes = {moving, appearing, circling},
                             .fish = mirrored(join({row({85, 650}, {140, 140}, 4), row({205, 330}, {270, 520}, 2)}))});
}

// An hourglass, whose neck is crossed twice.
LevelData hourglass() {
    return shiftedDown(
        25, {.start = {60, 620},
             .finish = {110, 760},
             .moves = 4,
             .pearlModes = {circling, appearing, circling},
             .fish = mirrored(school({{175, 140}, {320, 140}, {245, 260}, {245, 500}, {175, 620}, {320, 620}}))});
}

// A wide ring round a cannon that runs and turns at once.
LevelData carousel() {
    CannonEntry hub = patrolling({336, 508}, 270, {.accel = 0.5, .maxXspeed = 3, .xMin = 226, .xMax = 446});
    hub.rotspeed = 3;
    return {.start = {106, 746},
            .finish = {563, 260},
            .moves = 4,
            .pearlModes = {circling},
            .fish = ring(190),
            .cannon = {hub}};
}

// A heart: its curves must be cut into straight strokes.
LevelData heart() {
    return {.start = {530, 780},
            .finish = {110, 780},
            .moves = 4,
            .pearlModes = {moving, appearing, circling},
            .fish = mirrored(school({{320, 620}, {225, 520}, {135, 415}, {115, 290}, {215, 220}, {320, 285}}, 1.1))};
}

// Three shields on a seesaw: wait until they line up, on the way out and on the way back.
LevelData seesaw() {
    return {.start = {180, 620},
            .finish = {80, 740},
            .moves = 2,
            .pearlModes = {moving},
            .fish = shielded(bobbing(row({300, 490}, {520, 250}, 3, 1.1), {.radius = 100, .rotspeed = 1.5}, 180))};
}

// Every other side of a hexagon, drawn out until they meet, makes a triangle.
LevelData hexagon() {
    return {.start = {240, 790},
            .finish = {410, 790},
            .moves = 3,
            .pearlModes = {circling},
            .fish = mirrored(school({{235, 190}, {150, 337}, {235, 484}}))};
}

// A restless ring with a yo-yo at its heart.
LevelData yoYo() {
    constexpr std::array radii{10.0, 11.0, 12.0, 13.0, 15.0, 17.0, 19.0, 21.0};
    constexpr std::array speeds{2.0, 4.0, 3.0, 2.0, 5.0, 4.0, 3.0, 2.0};
    School fish = ring(190);
    for (int k = 0; k < std::ssize(fish); ++k)
        fish[k].bob = {.radius = radii[k], .rot = 10.0 * k, .rotspeed = speeds[k]};
    fish.push_back({.at = {338, 512}, .bob = Bob{.radius = 81, .rot = 70, .rotspeed = 3}});
    return {.start = {560, 790}, .finish = {100, 150}, .moves = 4, .pearlModes = {moving}, .fish = fish};
}

// A step pyramid with the treasure on its top, which is too wide to clear step by step.
LevelData pyramid() {
    return {.start = {320, 780},
            .finish = {320, 130},
            .moves = 5,
            .pearlModes = {circling, appearing, circling},
            .fish = join({row({80, 630}, {560, 630}, 7), row({160, 505}, {480, 505}, 5), row({240, 380}, {400, 380}, 3),
                          school({{320, 255}})})};
}

// A step fret: blasters turn three of its corners for free, and the wall ends one of their strokes.
LevelData stepFret() {
    return {.start = {70, 790},
            .finish = {300, 370},
            .moves = 6,
            .pearlModes = {appearing},
            .fish = join({row({180, 790}, {470, 790}, 4, 0.9), row({575, 660}, {575, 180}, 5, 0.9),
                          row({460, 65}, {190, 75}, 3, 0.9), row({70, 200}, {70, 530}, 4, 0.9),
                          row({190, 610}, {320, 610}, 2, 0.9), row({445, 490}, {445, 230}, 3, 0.9),
                          school({{320, 215}, {195, 250}, {195, 440}}, 0.9)}),
            .cannon = {blaster({575, 790}, 270), blaster({70, 80}, 90), blaster({445, 610}, 270)},
            .walls = {wallFromLeft(490, 700)}};
}

// The fish stand in one column, but the walls cut it: one tap has to thread them in three bounces.
LevelData chicane() {
    return {.start = {570, 75},
            .finish = {420, 795},
            .moves = 2,
            .pearlModes = {circling},
            .fish = join({row({455, 107}, {385, 127}, 2), row({385, 312}, {455, 333}, 2),
                          row({455, 410}, {385, 431}, 2), row({385, 620}, {455, 641}, 2)}),
            .jellyfish = {facingRight({0, upperLedge}), facingLeft({screenW, 375}), facingRight({0, lowerLedge})},
            .walls = {{{980, upperLedge}}, {{980, lowerLedge}}}};
}

// Four rolling waves, and a breakwater that cuts off the short way between the middle two.
LevelData waves() {
    const auto wave = [](double y, double phase) {
        return bobbing(row({165, y}, {575, y}, 6), {.radius = 20, .rot = phase, .rotspeed = 3}, 60);
    };
    return {.start = {50, 770},
            .finish = {60, 110},
            .moves = 8,
            .pearlModes = {appearing, moving, circling},
            .fish = join({wave(100, 0), wave(270, 180), wave(600, 0), wave(770, 180)}),
            .walls = {wallFromLeft(440, 435)}};
}

// The feathered serpent: cut across its coils from tail to head.
LevelData serpent() {
    return {.start = {560, 790},
            .finish = {90, 110},
            .moves = 5,
            .pearlModes = {circling, appearing, moving, circling},
            .fish = join({school({{430, 780},
                                  {310, 765},
                                  {190, 735},
                                  {100, 665},
                                  {160, 580},
                                  {280, 545},
                                  {400, 515},
                                  {520, 455},
                                  {450, 370},
                                  {330, 340},
                                  {210, 300},
                                  {250, 200},
                                  {370, 160}}),
                          school({{500, 120}}, 1.5)})};
}

// The running cannon picks where the bank shot lands; the wall breaks the fall beyond it.
LevelData dropShot() {
    return {.start = {570, 780},
            .finish = {90, 110},
            .moves = 2,
            .pearlModes = {moving, appearing, circling},
            .fish = school({{420, 780}, {200, 300}, {390, 230}, {230, 100}}),
            .cannon = {patrolling({250, 780}, 225,
                                  {.dir = Direction::right, .accel = 0.4, .maxXspeed = 5, .xMin = 230, .xMax = 520}),
                       blaster({390, 110}, 90), rotating({565, 100}, 90, 1)},
            .jellyfish = {facingRight({0, 440})},
            .walls = {wallFromRight(220, 400)}};
}

// A shooting star, shielded wherever its strokes cross.
LevelData shootingStar() {
    return {.start = {560, 770},
            .finish = {80, 790},
            .moves = 6,
            .pearlModes = {circling, appearing, moving, circling},
            .fish = join({mirrored(join({school({{320, 80}, {63, 267}, {161, 568}}),
                                         shielded(school({{259, 267}, {222, 382}, {320, 453}}))})),
                          mirrored(school({{130, 670}}, 0.8))})};
}

// A pinball table: the second move loads the plunger, which must hit the blaster under the wall's end.
LevelData pinball() {
    CannonEntry plunger =
        patrolling({350, 490}, 90, {.dir = Direction::right, .accel = 0.3, .maxXspeed = 2, .xMin = 280, .xMax = 400});
    plunger.rotspeed = 1.2;
    return {.start = {420, 800},
            .finish = {540, 335},
            .moves = 2,
            .pearlModes = {circling, appearing, moving, circling},
            .fish = school({{540, 620}, {400, 215}, {400, 325}}),
            .cannon = {blaster({270, 790}, 200), blaster({310, 620}, 30), blaster({540, 753}, 270), plunger,
                       blaster({85, 500}, 270), blaster({85, 70}, 12), blaster({260, 325}, 0)},
            .jellyfish = {facingRight({0, 715}), facingLeft({screenW, 175}), facingRight({0, 285})},
            .walls = {{{screenW + 140, 400}}}};
}

// A tent: strike the shields on its crossbar first, and its poles finish them.
LevelData tent() {
    return {.start = {60, 470},
            .finish = {100, 780},
            .moves = 4,
            .pearlModes = {circling, appearing, moving, circling},
            .fish = join({mirrored(school({{320, 100}, {262, 285}, {320, 470}, {150, 630}})), school({{540, 780}}),
                          shielded(mirrored(school({{203, 470}})))})};
}

// Any blaster sets the chain off, but only the first passes the fish, and only a bank shot reaches the first.
LevelData chainReaction() {
    return {.start = {320, 790},
            .finish = {90, 775},
            .moves = 1,
            .pearlModes = {moving, moving, circling},
            .fish = school({{240, 70}}),
            .cannon = {blaster({360, 62}, 174), blaster({65, 90}, 13), blaster({310, 272}, 149),
                       blaster({130, 380}, 10), blaster({330, 503}, 150), blaster({110, 630}, 8)},
            .jellyfish = {facingLeft({screenW, 205}), facingLeft({screenW, 450}), facingLeft({screenW, 695})}};
}

// A sailing boat, whose mast the blaster climbs for free.
LevelData sailingBoat() {
    return {.start = {90, 110},
            .finish = {560, 120},
            .moves = 5,
            .pearlModes = {circling, appearing, appearing},
            .fish = mirrored(join({row({225, 220}, {95, 560}, 3), row({320, 130}, {320, 470}, 3),
                                   school({{125, 715}, {195, 760}, {278, 775}})})),
            .cannon = {blaster({320, 620}, 270)}};
}

// A frieze of three crosses, one to a floor: which of its two blasters goes first decides where the hero comes out.
LevelData temple() {
    const auto cross = [](double floor) {
        return mirrored(join({bobbing(school({{190, floor - 44}}), {.radius = 8, .rotspeed = 3}),
                              school({{320, floor - 91}, {480, floor - 149}})}));
    };
    return {.start = {320, 805},
            .finish = {320, 240},
            .moves = 9,
            .pearlModes = {moving, appearing},
            .fish = join({cross(800), cross(510), cross(220), school({{585, 360}})}),
            .cannon = {blaster({70, 800}, 340), blaster({570, 800}, 200), blaster({70, 510}, 340),
                       blaster({570, 510}, 200), blaster({70, 220}, 340), blaster({570, 220}, 200)},
            .walls = {wallFromRight(135, 580), {{2 * screenW - 100, 410}}, wallFromLeft(505, 290)}};
}

// The boss hides among jellyfish that turn a charge aside.
LevelData jellyBoss() {
    return {.start = {264, 900},
            .finish = {106.4, 744.8},
            .noMoves = true,
            .type = LevelKind::boss,
            .pearlModes = {circling_boss},
            .boss = {onUsualPath({.at = arenaCentre,
                                  .getXYFactor =
                                      [](double d) {
                                          return Vec2{cosine(d) * cosine(6 * d), sine(2 * d) * sine(0.4 * d)};
                                      },
                                  .rotationspeed = 0.4,
                                  .rotaccel = 0.7,
                                  .maxrot = 2.5,
                                  .bossLevel = 2,
                                  .plaster = 2})},
            .jellyfish = {facingLeft({566, 375}), facingRight({200, upperLedge}), facingRight({100, lowerLedge}),
                          facingLeft({364, 500}), facingLeft({432, 720}), facingRight({14, 297}),
                          facingLeft({594, 584}), facingLeft({532, 126})}};
}

Vec2 cellCentre(int column, int row) {
    return {85.0 * column - 20, 85.0 * row};
}

// A maze of cannons, to be cleared without ever falling out of it.
LevelData cannonMaze() {
    using Cell = std::variant<FishEntry, CannonEntry>;
    const Cell fish = FishEntry{};
    const auto mask = [](double scale) -> Cell { return FishEntry{.scale = scale, .shield = true}; };
    const auto turn = [](double rotspeed, int shots) -> Cell { return rotating({}, {}, rotspeed, shots); };
    const auto left = [](int shots) -> Cell { return blaster({}, 180, shots); };
    const auto right = [](int shots) -> Cell { return blaster({}, 0, shots); };
    const auto up = [](int shots) -> Cell { return blaster({}, -90, shots); };
    const auto down = [](int shots) -> Cell { return blaster({}, 90, shots); };
    constexpr int side = 7;
    const std::array<std::array<Cell, side>, side> cells{{
        {turn(-2, 2), left(2), left(1), left(2), turn(2, 2), right(1), down(1)},
        {mask(1.1), right(1), down(1), up(1), up(2), left(1), left(1)},
        {turn(-2, 1), right(1), right(2), right(1), mask(0.8), fish, turn(2, 1)},
        {fish, right(1), up(1), left(1), up(2), down(1), fish},
        {fish, up(1), turn(2, 2), fish, right(1), right(3), turn(2, 1)},
        {down(2), up(2), up(5), up(2), mask(0.6), down(2), mask(1.2)},
        {turn(2, 1), fish, turn(-2, 2), up(1), turn(2, 2), left(2), turn(-2, 2)},
    }};

    LevelData level{
        .start = cellCentre(7, 9), .finish = cellCentre(1, 9), .moves = 1, .pearlModes = {circling, moving, appearing}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vec2 at = cellCentre(x + 1, y + 1);
            if (const auto* entry = std::get_if<FishEntry>(&cells[y][x]))
                level.fish.emplace_back(*entry).at = at;
            else
                level.cannon.emplace_back(std::get<CannonEntry>(cells[y][x])).at = at;
        }
    return level;
}

constexpr Scenery block1{"background07.png", ReflectionEdge::bottom, "music_maya1"};
constexpr Scenery block2{"background10.png", ReflectionEdge::top, "music_maya2"};
constexpr Scenery block3{"background00.png", ReflectionEdge::top, "music_maya3"};

constexpr auto rows = std::to_array<LevelRow>({
    {templeStairs, block1, Vec2{76, 807}},   // 1
    {figureFour, block1, Vec2{410, 130}},    // 2
    {bigFish, block1, Vec2{560, 340}},       // 3
    {ledges, block1, Vec2{84, 490}},         // 4
    {bonusStage, block2.with("music_shop")}, // 5
    {twinPeaks, block2, Vec2{140, 123}},     // 6
    {hourglass, block2, Vec2{470, 645}},     // 7
    {carousel, block2, Vec2{574, 584}},      // 8
    {heart, block2, Vec2{35, 263}},          // 9
    {seesaw, block2, Vec2{494, 249}},        // 10
    {hexagon, block3, Vec2{575, 190}},       // 11
    {yoYo, block3, Vec2{69, 128}},           // 12
    {pyramid, block3, Vec2{376, 342}},       // 13
    {stepFret, block3, Vec2{570, 801}},      // 14
    {chicane, block3, Vec2{41, 224}},        // 15
    {waves, block1, Vec2{560, 770}},         // 16
    {serpent, block1, Vec2{35, 671}},        // 17
    {dropShot, block1, Vec2{250, 780}},      // 18
    {shootingStar, block1, Vec2{317, 50}},   // 19
    {pinball, block1, Vec2{270, 790}},       // 20
    {tent, block2, Vec2{560, 470}},          // 21
    {chainReaction, block2, Vec2{605, 380}}, // 22
    {sailingBoat, block2, Vec2{320, 620}},   // 23
    {temple, block2, Vec2{70, 800}},         // 24
    {jellyBoss, block2.with("music_boss")},  // 25
    {cannonMaze, block1, Vec2{60, 600}},     // 26
});

} // namespace

std::span<const LevelRow> mayaLevels() {
    return rows;
}

} // namespace inkaroo
