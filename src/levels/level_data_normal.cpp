#include "levels/level_table.h"
#include "levels/pieces.h"

#include <array>

namespace inkaroo {
namespace {

using namespace pieces;
using enum PearlMode;

// A ring to practise on, with as many taps as it takes.
LevelData firstRing() {
    return {.start = {106, 746},
            .finish = {563, 260},
            .moves = 6,
            .noMoves = true,
            .pearlModes = {moving},
            .fish = ring(140)};
}

// The first budget: the fish, round the wall, the chest.
LevelData threeMoves() {
    return {.start = {218, 716},
            .finish = {106, 282},
            .moves = 3,
            .pearlModes = {appearing, moving, circling_exit},
            .tutorialText = "watch out!|only 3 moves!!",
            .fish = bobbing(school({{464, 546}}, 1.1), {.radius = 10, .rotspeed = 2}),
            .walls = {wallFromLeft(362.8, 366)}};
}

// The order matters: swim away from the chest first.
LevelData thereAndBack() {
    return {.start = {screenHalfW, 470},
            .finish = {screenHalfW, 780},
            .moves = 2,
            .pearlModes = {circling, appearing, moving, circling},
            .fish = school({{screenHalfW, 110}, {screenHalfW, 240}, {screenHalfW, 630}}, 1.2)};
}

// The first jellyfish: a bank shot round the end of the wall.
LevelData bankShot() {
    return {.start = {80, 770},
            .finish = {490, 170},
            .moves = 2,
            .pearlModes = {appearing, moving},
            .fish = join({school({{230, 760}, {370, 750}}, 1.2),
                          bobbing(school({{385, 235}}, 1.2), {.radius = 10, .rotspeed = 2})}),
            .jellyfish = {facingRight({0, 450})},
            .walls = {wallFromRight(220, 450)}};
}

// The first door: fetch the key, then line up with the opening.
LevelData keyFirst() {
    return {.start = {100, 770},
            .finish = {110, 170},
            .moves = 4,
            .pearlModes = {circling_exit},
            .fish = school({{310, 725}, {300, 590}, {440, 130}}, 1.1),
            .keys = {{{540, 675}}},
            .doors = {{{253, 330}}},
            .walls = {wallFromLeft(253, 330), wallAfterDoor(253, 330)},
            .worm = {{.startX = 700, .y = 320, .dir = Direction::left, .minX = 480, .maxX = 590}}};
}

// A bolt of lightning, to be traced from its tip.
LevelData lightning() {
    return {.start = {130, 790},
            .finish = {100, 130},
            .moves = 4,
            .pearlModes = {moving, appearing, circling},
            .fish =
                join({row({240, 690}, {520, 440}, 4), row({380, 440}, {240, 440}, 2), row({120, 440}, {480, 110}, 4)})};
}

// The first cannons: three timed shots make one move.
LevelData firstCannons() {
    return {.start = {558.6, 133},
            .finish = {99, 723},
            .moves = 1,
            .pearlModes = {circling},
            .fish = {{.at = {305.9, 234.08}}, {.at = {263.34, 425.6}, .scale = 1.09}, {.at = {106.4, 532}}},
            .cannon = {patrolling({389, 55}, 90, {.accel = 0.5, .maxXspeed = 6, .xMin = 130, .xMax = 452.2}),
                       rotating({106.4, 305.9}, {}, 0.8), rotating({399, 532}, {}, -1.2)}};
}

// Two crossing bank shots: the floor catches the first, and the second ends below the door.
LevelData crossedBanks() {
    return {.start = {530, 340},
            .finish = {250, 120},
            .moves = 3,
            .pearlModes = {moving, appearing, circling},
            .fish = join({school({{390, 405}, {440, 620}, {140, 385}}),
                          bobbing(school({{160, 515}, {450, 510}, {290, 448}}), {.radius = 8, .rotspeed = 3}, 120)}),
            .jellyfish = {facingRight({0, 560}), facingLeft({screenW, 560})},
            .keys = {{{200, 630}}},
            .doors = {{{90, 230}}},
            .walls = {wallFromLeft(90, 230), wallAfterDoor(90, 230), wallFromRight(190, 730)}};
}

LevelData bossFight(Vec2 start, Vec2 finish, const BossEntry& boss) {
    return {.start = start,
            .finish = finish,
            .noMoves = true,
            .type = LevelKind::boss,
            .pearlModes = {circling_boss},
            .boss = {onUsualPath(boss)}};
}

// Slow enough to learn where its face is.
LevelData firstBoss() {
    return bossFight({494.76, 699.58}, {161.4, 744.8},
                     {.at = {screenHalfW, screenHalfH},
                      .getXYFactor =
                          [](double d) {
                              return Vec2{cosine(d) * cosine(3 * d), sine(2 * d)};
                          },
                      .rotationspeed = 0.2,
                      .rotaccel = 0.08,
                      .maxrot = 2});
}

// The first guns: an arch of them, safely below a slow shoal.
LevelData shootingRange() {
    return {.start = {90, 780},
            .finish = {320, 790},
            .moves = 4,
            .pearlModes = {moving, circling_exit, circling_exit},
            .fish = school({{425, 690}}, 1.1),
            .robotfish = {{.at = offLeft, .maxSpeed = 2.2, .maxY = 380},
                          {.at = offRight, .maxSpeed = 2.4, .maxY = 380},
                          {.at = offLeft, .maxSpeed = 2.6, .maxY = 380},
                          {.at = offRight, .maxSpeed = 2.8, .maxY = 380},
                          {.at = offLeft, .maxSpeed = 3, .maxY = 380},
                          {.at = offRight, .maxSpeed = 3.2, .maxY = 380}},
            .gun = {{{130, 590}, 3}, {{320, 520}, 3}, {{510, 590}, 3}}};
}

// A relay from cannon to cannon, through the gap and off the jellyfish.
LevelData relay() {
    return {.start = {90, 770},
            .finish = {190, 490},
            .moves = 2,
            .pearlModes = {moving, appearing, circling, circling_exit},
            .fish = school({{540, 465}, {300, 318}, {220, 95}}, 1.1),
            .cannon = {patrolling({270, 770}, 270,
                                  {.dir = Direction::right, .accel = 0.4, .maxXspeed = 5, .xMin = 260, .xMax = 540}),
                       rotating({540, 365}, 270, -0.9), rotating({420, 200}, 90, 1.2)},
            .jellyfish = {facingRight({0, 270})},
            .walls = {wallFromLeft(470, 550)}};
}

// One tap climbs the chimney, from jellyfish to jellyfish; the way back is a dive down its middle.
LevelData chimney() {
    return {.start = {80, 790},
            .finish = {320, 800},
            .moves = 3,
            .pearlModes = {circling},
            .movie = "movie2",
            .fish = school({{400, 635}, {240, 530}, {400, 440}, {520, 215}, {320, 100}}, 1.1),
            .jellyfish = {facingLeft({530, 660}), facingRight({110, 555}), facingLeft({530, 455}),
                          facingRight({110, 350})}};
}

// The first blasters lift the hero floor by floor; the first shield, at the top, takes a pass each way.
LevelData lifts() {
    return {.start = {100, 785},
            .finish = {225, 135},
            .moves = 5,
            .pearlModes = {moving, circling},
            .fish = join({school({{75, 505}, {320, 440}, {320, 280}, {520, 105}}), shielded(school({{385, 105}}))}),
            .cannon = {blaster({565, 785}, 270), blaster({75, 615}, 270), blaster({565, 445}, 270),
                       blaster({75, 285}, 270), rotating({75, 105}, 270, 1.2)},
            .walls = {wallFromLeft(480, 690), wallFromRight(160, 525), wallFromLeft(480, 360), wallFromRight(160, 195)},
            .worm = {{.startX = 240, .y = 680, .minX = 230, .maxX = 420}}};
}

// A staircase of guns: the low ones are safe but far from the shoal, the high ones close but within its reach.
LevelData gunStairs() {
    return {.start = {70, 790},
            .finish = {560, 780},
            .moves = 5,
            .pearlModes = {circling_exit},
            .robotfish = {{.at = offLeft, .maxSpeed = 3, .maxY = 420},
                          {.at = offRight, .maxSpeed = 3.2, .maxY = 420},
                          {.at = offLeft, .maxSpeed = 3.4, .maxY = 420},
                          {.at = offRight, .maxSpeed = 3.6, .maxY = 420},
                          {.at = offLeft, .maxSpeed = 3.8, .maxY = 360},
                          {.at = offRight, .maxSpeed = 4, .maxY = 360},
                          {.at = offLeft, .maxSpeed = 4.3, .maxY = 300},
                          {.at = offRight, .maxSpeed = 4.6, .maxY = 300}},
            .gun = {{{180, 660}, 3}, {{300, 580}, 3}, {{420, 500}, 3}, {{540, 420}, 3}}};
}

// Ten skittles: bowl down the middle, then go round the outside.
LevelData skittles() {
    return {.start = {320, 110},
            .finish = {320, 780},
            .moves = 4,
            .pearlModes = {moving, appearing, circling},
            .fish = join({row({95, 240}, {545, 240}, 4), row({170, 370}, {470, 370}, 3), row({245, 500}, {395, 500}, 2),
                          school({{320, 630}})})};
}

// It keeps to the middle, so the hero lies in wait at the sides.
LevelData secondBoss() {
    return bossFight({530, 760}, {110, 760},
                     {.at = arenaCentre,
                      .getXYFactor =
                          [](double d) {
                              return Vec2{0.5 * cosine(d) * cosine(3 * d), sine(2 * d) * sine(d)};
                          },
                      .rotationspeed = 0.44,
                      .rotaccel = 0.44,
                      .maxrot = 4.2,
                      .bossLevel = 2,
                      .plaster = 1});
}

// The blasters drop the hero back into a cannon that speeds up with every ride: take the middle lanes first.
LevelData gallery() {
    CannonEntry gunner = patrolling({320, 790}, 270, {.accel = 1.6, .maxXspeed = 4, .xMin = 140, .xMax = 490});
    gunner.shots = 12;
    gunner.speedMultiplier = 1.5;
    gunner.speedMultiplierSpeed = 0.7;
    return {.start = {560, 780},
            .finish = {560, 240},
            .moves = 5,
            .pearlModes = {moving, circling},
            .fish = join({bobbing(school({{90, 590}, {210, 680}, {330, 590}, {450, 680}, {260, 270}}),
                                  {.radius = 12, .rotspeed = 3}, 180),
                          school({{400, 80}, {80, 80}, {70, 290}})}),
            .cannon = {gunner, blaster({90, 470}, 90), blaster({210, 470}, 90), blaster({330, 470}, 90),
                       blaster({450, 470}, 90)},
            .walls = {wallFromLeft(500, 380)}};
}

// A comb: a cannon shoots the hero into each pocket for free, and only the way out costs a move.
LevelData comb() {
    return {.start = {340, 790},
            .finish = {70, 130},
            .moves = 5,
            .pearlModes = {moving, appearing, circling},
            .fish = school({{75, 760}, {75, 600}, {75, 440}, {75, 280}, {190, 120}}),
            .cannon = {blaster({570, 760}, 180), blaster({570, 600}, 180), rotating({570, 360}, 90, 1.1, 2),
                       blaster({570, 120}, 180)},
            .walls = {wallFromLeft(170, 680), wallFromLeft(170, 520), wallFromLeft(170, 360), wallFromLeft(170, 200)}};
}

// A kite with a shield on each corner: turn on a shield, and the next move finishes it.
LevelData kite() {
    return {.start = {570, 790},
            .finish = {90, 780},
            .moves = 5,
            .pearlModes = {moving, appearing, circling},
            .fish = join({shielded(mirrored(school({{320, 540}, {100, 290}, {320, 90}}, 1.1))),
                          school({{375, 620}, {450, 660}, {490, 735}}, 0.9)})};
}

// Four guns under a fast shoal, and no move to spare for the fish: the way from gun to gun has to pass them.
LevelData arsenal() {
    return {.start = {80, 790},
            .finish = {560, 790},
            .moves = 5,
            .pearlModes = {circling_exit},
            .fish = school({{220, 590}, {306, 630}}, 0.9),
            .robotfish = {{.at = offLeft, .maxSpeed = 3.6, .maxY = 380},
                          {.at = offRight, .maxSpeed = 4, .maxY = 380},
                          {.at = offLeft, .maxSpeed = 4.3, .maxY = 380},
                          {.at = offRight, .maxSpeed = 4.6, .maxY = 380},
                          {.at = offLeft, .maxSpeed = 5, .maxY = 380},
                          {.at = offRight, .maxSpeed = 5.4, .maxY = 380},
                          {.at = offLeft, .maxSpeed = 5.8, .maxY = 340},
                          {.at = offRight, .maxSpeed = 6.5, .maxY = 340}},
            .gun = {{{142.9, 674.8}, 3}, {{478.9, 674.8}, 3}, {{305.9, 744.8}, 3}, {{305.9, 522}, 3}}};
}

void raiseLowGuns(LevelData& level, const DrawUnit& draw) {
    constexpr double mostRaised = 2.66 * 8;
    for (GunEntry& gun : std::span(level.gun).first(3)) gun.at.y -= mostRaised * draw();
}

// A volcano under an arc of shielded lava bombs, on which its long strokes have to turn.
LevelData volcano() {
    return {.start = {320, 670},
            .finish = {320, 560},
            .moves = 8,
            .pearlModes = {moving, appearing, circling},
            .fish = mirrored(join({row({65, 790}, {245, 430}, 4, 0.9), row({190, 790}, {320, 790}, 2, 0.9),
                                   school({{320, 330}, {320, 220}}, 0.9),
                                   shielded(school({{65, 370}, {130, 140}, {320, 70}}, 0.9))}))};
}

// No moves at all: two cannons play catch with the hero.
LevelData playingCatch() {
    const auto shuttle = [](Vec2 at, double realrot, const Patrol& patrol) {
        return CannonEntry{.at = at, .shots = 8, .realrot = realrot, .patrol = patrol, .type = CannonType::autoMove};
    };
    return {.start = {239.4, 699.58},
            .finish = {542.64, 425.6},
            .pearlModes = {circling, circling_exit},
            .fish = {{.at = {146.3, 420.28}}, {.at = {414.96, 420.28}}, {.at = {279.3, 420.28}, .scale = 1.25}},
            .cannon = {shuttle({577.22, 133}, 90,
                               {.accel = 0.4, .maxXspeed = 4, .xMin = 159.6, .xMax = 478.8, .inCannonSpeed = 10}),
                       shuttle({577.22, 718.2}, 270,
                               {.accel = 0.4, .maxXspeed = 3.2, .xMin = 159.6, .xMax = 513.38, .inCannonSpeed = 8})}};
}

// Nine dots in three strokes, for whoever thinks outside the box.
LevelData nineDots() {
    return {.start = {110, 790},
            .finish = {530, 120},
            .moves = 3,
            .pearlModes = {moving, appearing, circling},
            .fish = mirrored(join({row({175, 305}, {175, 595}, 3), row({320, 305}, {320, 595}, 3)}))};
}

// Every kind of object in one machine.
LevelData contraption() {
    return {.start = {425.6, 385.7},
            .finish = {590.52, 140.98},
            .moves = 2,
            .pearlModes = {moving, appearing},
            .fish = {{.at = {146.3, 111.72}, .scale = 1.18},
                     {.at = {319.2, 273.98}, .scale = 0.8},
                     {.at = {146.3, 550.62}, .scale = 0.7},
                     {.at = {319.2, 718.2}}},
            .robotfish = {{.at = offLeft, .maxSpeed = 5.3, .minY = 700}},
            .cannon = {rotating({558.6, 758.1}, {}, 4), blaster({319.2, 452.2}, 225, 2), blaster({319.2, 798}, 270, 2),
                       blaster({319.2, 625.1}, 270, 2), blaster({146.3, 758.1}, 0, 2), blaster({146.3, 433.58}, 90, 2),
                       blaster({106.4, 266}, 0, 2), blaster({611.8, 266}, 160, 2)},
            .gun = {{{311, 106.4}, 2}},
            .jellyfish = {facingRight({0, 98.42})},
            .keys = {{{478.8, 478.8}}},
            .doors = {{{319.2, 204.82}}},
            .walls = {wallFromLeft(319.2, 204.82), wallFromRight(443.26, 204.82)},
            .worm = {{.startX = -100, .y = 215, .minX = 140, .maxX = 250, .flipV = true}}};
}

// The biggest and fastest sweeps the whole screen but its bottom edge.
LevelData lastBoss() {
    LevelData level = bossFight({500, 800}, {130, 780},
                                {.at = arenaCentre,
                                 .getXYFactor =
                                     [](double d) {
                                         return Vec2{cosine(d), sine(d) * sine(d) * sine(3 * d)};
                                     },
                                 .rotationspeed = 0.8,
                                 .rotaccel = 0.8,
                                 .maxrot = 3.5,
                                 .bossLevel = 3,
                                 .plaster = 2});
    level.movie = "movie3";
    return level;
}

constexpr Scenery block1{"background01.png", ReflectionEdge::bottom, "music_ingame_1"};
constexpr Scenery block2{"background02.png", ReflectionEdge::top, "music_ingame_2"};
constexpr Scenery block3{"background03.png", ReflectionEdge::top, "music_ingame_1"};
constexpr Scenery block4{"background04.png", ReflectionEdge::bottom, "music_ingame_2"};
constexpr Scenery block5{"background05.png", ReflectionEdge::bottom, "music_ingame_5"};

constexpr auto rows = std::to_array<LevelRow>({
    {firstRing, block1},                                       // 1
    {threeMoves, block1},                                      // 2
    {thereAndBack, block1},                                    // 3
    {bankShot, block1, Vec2{490, 735}},                        // 4
    {keyFirst, block1, Vec2{540, 675}},                        // 5
    {lightning, block2, Vec2{520, 440}},                       // 6
    {firstCannons, block2, Vec2{108, 300}},                    // 7
    {crossedBanks, block2, Vec2{35, 586}},                     // 8
    {firstBoss, block2.with("music_boss")},                    // 9
    {shootingRange, block2},                                   // 10
    {relay, block3, Vec2{274, 769}},                           // 11
    {chimney, block3, Vec2{605, 622}},                         // 12
    {lifts, block3},                                           // 13
    {gunStairs, block3},                                       // 14
    {skittles, block3.with("music_ingame_2"), Vec2{321, 571}}, // 15
    {secondBoss, block4.with("music_boss")},                   // 16
    {gallery, block4, Vec2{320, 790}},                         // 17
    {comb, block4},                                            // 18
    {kite, block4, Vec2{100, 290}},                            // 19
    {arsenal, block4, {}, raiseLowGuns},                       // 20
    {volcano, block5, Vec2{104, 419}},                         // 21
    {playingCatch, block5},                                    // 22
    {nineDots, block5, Vec2{245, 60}},                         // 23
    {contraption, block5, Vec2{326, 798}},                     // 24
    {lastBoss, block5.with("music_boss")},                     // 25
});

} // namespace

std::span<const LevelRow> normalLevels() {
    return rows;
}

} // namespace inkaroo
