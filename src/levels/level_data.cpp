#include "levels/level_data.h"

#include <map>

namespace inkaroo {
namespace {

using enum PearlMode;

std::vector<FishEntry> ring(double radius) {
    const double scales[] = {1.1, 1, 1, 1.3, 1.2, 1.1, 1, 1}, phases[] = {0, 30, 30, 60, 150, 150, 150, 150};
    std::vector<FishEntry> fish;
    for (int k = 0; k < 8; ++k)
        fish.push_back({Vec2{342, 514} + polar(45 * k, radius), scales[k], Bob{10, phases[k], 2}});
    return fish;
}

CannonEntry blaster(Vec2 at, double angle, int shots = 2) {
    return {.at = at, .shots = shots, .realrot = angle, .type = CannonType::blaster};
}

std::vector<CannonEntry> gridCannons() {
    // Below 5 a turning speed, else a blaster's angle; 0 shots leaves the cell to a fish.
    const int cells[49][2] = {{-2, 2},  {180, 2}, {180, 1}, {180, 2}, {2, 2},   {360, 1}, {90, 1},  {0, 0},   {360, 1},
                              {90, 1},  {270, 1}, {270, 2}, {180, 1}, {180, 1}, {-2, 1},  {360, 1}, {360, 2}, {360, 1},
                              {0, 0},   {0, 0},   {2, 1},   {0, 0},   {360, 1}, {270, 1}, {180, 1}, {270, 2}, {90, 1},
                              {0, 0},   {0, 0},   {270, 1}, {2, 2},   {0, 0},   {360, 1}, {360, 3}, {2, 1},   {90, 2},
                              {270, 2}, {270, 5}, {270, 2}, {0, 0},   {90, 2},  {0, 0},   {2, 1},   {0, 0},   {-2, 2},
                              {270, 1}, {2, 2},   {180, 2}, {-2, 2}};
    std::vector<CannonEntry> cannons;
    for (int i = 0; i < 49; ++i) {
        const Vec2 at{65.0 + 85 * (i % 7), 85.0 + 85 * (i / 7)};
        if (cells[i][1] > 0)
            cannons.push_back(cells[i][0] < 5 ? CannonEntry{.at = at, .shots = cells[i][1], .rotspeed = cells[i][0]}
                                              : blaster(at, cells[i][0] % 360, cells[i][1]));
    }
    return cannons;
}

std::map<int, LevelData> normalLevels(const DrawUnit& draw) {
    const auto bottom = ReflectionEdge::bottom;
    return {
        {1,
         {.start = {106, 746},
          .finish = {563, 260},
          .moves = 6,
          .noMoves = true,
          .background = "background01.png",
          .reflection = bottom,
          .music = "music_ingame_1",
          .pearlModes = {moving},
          .fish = ring(140)}},
        {2,
         {.start = {218, 716},
          .finish = {106, 282},
          .moves = 3,
          .background = "background01.png",
          .reflection = bottom,
          .music = "music_ingame_1",
          .pearlModes = {appearing, moving, circling_exit},
          .tutorialText = "watch out!|only 3 moves!!",
          .fish = {{{464, 546}, 1.1, Bob{10, 0, 2}}},
          .walls = {{{362.8, 366}}}}},
        {7,
         {.start = {558.6, 133},
          .finish = {99, 723},
          .moves = 1,
          .background = "background02.png",
          .music = "music_ingame_2",
          .pearlModes = {circling},
          .fish = {{{305.9, 234.08}}, {{263.34, 425.6}, 1.09}, {{106.4, 532}}},
          .cannon = {{.at = {389, 55}, .realrot = 90, .patrol = Patrol{Direction::left, 0.5, 6, 130, 452.2}},
                     {.at = {106.4, 305.9}, .rotspeed = 0.8},
                     {.at = {399, 532}, .rotspeed = -1.2}}}},
        {9,
         {.start = {494.76, 699.58},
          .finish = {161.4, 744.8},
          .noMoves = true,
          .type = LevelKind::boss,
          .background = "background02.png",
          .music = "music_boss",
          .pearlModes = {circling_boss},
          .boss = {{{320, 480},
                    266,
                    370,
                    [](double d) {
                        return Vec2{polar(d).x * polar(3 * d).x, polar(2 * d).y};
                    },
                    120,
                    0.2,
                    270,
                    0,
                    0.08,
                    2,
                    1,
                    0}}}},
        {22,
         {.start = {239.4, 699.58},
          .finish = {542.64, 425.6},
          .background = "background05.png",
          .reflection = bottom,
          .music = "music_ingame_5",
          .pearlModes = {circling, circling_exit},
          .fish = {{{146.3, 420.28}}, {{414.96, 420.28}}, {{279.3, 420.28}, 1.25}},
          .cannon = {{.at = {577.22, 133},
                      .shots = 8,
                      .realrot = 90,
                      .patrol = Patrol{Direction::left, 0.4, 4, 159.6, 478.8, 10},
                      .type = CannonType::autoMove},
                     {.at = {577.22, 718.2},
                      .shots = 8,
                      .realrot = 270,
                      .patrol = Patrol{Direction::left, 0.4, 3.2, 159.6, 513.38, 8},
                      .type = CannonType::autoMove}}}},
        {24,
         {.start = {425.6, 385.7},
          .finish = {590.52, 140.98},
          .moves = 2,
          .background = "background05.png",
          .reflection = bottom,
          .music = "music_ingame_5",
          .pearlModes = {moving, appearing},
          .fish = {{{146.3, 111.72}, 1.18}, {{319.2, 273.98}, 0.8}, {{146.3, 550.62}, 0.7}, {{319.2, 718.2}}},
          .robotfish = {{.at = {-53.2, 1 + std::floor(draw() * 585)}, .maxSpeed = 5.3, .minY = 700}},
          .cannon = {{.at = {558.6, 758.1}, .rotspeed = 4},
                     blaster({319.2, 452.2}, 225),
                     blaster({319.2, 798}, 270),
                     blaster({319.2, 625.1}, 270),
                     blaster({146.3, 758.1}, 0),
                     blaster({146.3, 433.58}, 90),
                     blaster({106.4, 266}, 0),
                     blaster({611.8, 266}, 160)},
          .gun = {{{311, 106.4}, 2}},
          .jellyfish = {{{0, 98.42}}},
          .keys = {{{478.8, 478.8}}},
          .doors = {{{319.2, 204.82}}},
          .walls = {{{319.2, 204.82}}, {{1093.26, 204.82}}},
          .worm = {{-100, 215, Direction::right, 140, 250, true}}}},
    };
}

std::map<int, LevelData> mayaLevels() {
    const auto bottom = ReflectionEdge::bottom;
    return {
        {4,
         {.start = {499, 131},
          .finish = {470, 780},
          .moves = 3,
          .background = "background07.png",
          .reflection = bottom,
          .music = "music_maya1",
          .pearlModes = {circling, appearing, moving, circling, circling_exit},
          .fish = {{{89, 492}}, {{89, 124}}},
          .walls = {{{1010, 319.97}}, {{320, 590.03}}}}},
        {5,
         {.start = {131, 544},
          .finish = {-500, 0},
          .moves = 10,
          .background = "background10.png",
          .music = "music_shop"}},
        {8,
         {.start = {106, 746},
          .finish = {563, 260},
          .moves = 4,
          .background = "background10.png",
          .music = "music_maya2",
          .pearlModes = {circling},
          .fish = ring(190),
          .cannon = {{.at = {336, 508},
                      .realrot = 270,
                      .rotspeed = 3,
                      .patrol = Patrol{Direction::left, 0.5, 3, 226, 446}}}}},
        {25,
         {.start = {264, 900},
          .finish = {106.4, 744.8},
          .noMoves = true,
          .type = LevelKind::boss,
          .background = "background10.png",
          .music = "music_boss",
          .pearlModes = {circling_boss},
          .boss = {{{319.2, 425.6},
                    266,
                    370,
                    [](double d) {
                        return Vec2{polar(d).x * polar(6 * d).x, polar(2 * d).y * polar(0.4 * d).y};
                    },
                    120,
                    0.4,
                    270,
                    0,
                    0.7,
                    2.5,
                    2,
                    2}},
          .jellyfish = {{{566, 375}, true},
                        {{200, 216.8}},
                        {{100, 533.6}},
                        {{364, 500}, true},
                        {{432, 720}, true},
                        {{14, 297}},
                        {{594, 584}, true},
                        {{532, 126}, true}}}},
        {26,
         {.start = {575, 765},
          .finish = {65, 765},
          .moves = 1,
          .background = "background07.png",
          .reflection = bottom,
          .music = "music_maya1",
          .pearlModes = {circling, moving, appearing},
          .fish = {{{65, 170}, 1.1, {}, true},
                   {{405, 255}, 0.8, {}, true},
                   {{490, 255}},
                   {{65, 340}},
                   {{575, 340}},
                   {{65, 425}},
                   {{320, 425}},
                   {{405, 510}, 0.6, {}, true},
                   {{575, 510}, 1.2, {}, true},
                   {{150, 595}}},
          .cannon = gridCannons()}},
    };
}

} // namespace

std::optional<LevelData> getData(Campaign campaign, int level, const DrawUnit& draw) {
    if (level < 1 || level > levelCount(campaign)) return std::nullopt;
    const auto levels = campaign == Campaign::normal ? normalLevels(draw) : mayaLevels();
    // A level that has no layout yet borrows the nearest one before it.
    const auto after = levels.upper_bound(level);
    return (after == levels.begin() ? after : std::prev(after))->second;
}

std::optional<HintEntry> getHint(Campaign campaign, int level) {
    if (campaign == Campaign::normal && level == 7) return HintEntry{{108, 300}, {558.6, 133}};
    if (campaign == Campaign::maya && level == 4) return HintEntry{{84, 490}, {499, 131}};
    return std::nullopt;
}

int levelCount(Campaign campaign) {
    return campaign == Campaign::normal ? 25 : 26;
}

} // namespace inkaroo
