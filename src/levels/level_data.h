#pragma once

#include "engine/geometry.h"
#include "levels/campaign.h"
#include "levels/entries.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inkaroo {

enum class LevelKind { normal, boss };
enum class ReflectionEdge { top, bottom, none };
enum class PearlMode { moving, appearing, circling, circling_exit, circling_boss };

std::string_view toText(LevelKind kind);
std::string_view toText(ReflectionEdge edge);
std::string_view toText(PearlMode mode);
std::string_view toText(CannonType type);
std::string_view toText(Direction direction);

// Everything that the builder needs to make one level.
struct LevelData {
    Vec2 start;
    Vec2 finish;
    int moves = 0;
    bool noMoves = false; // Moves are not counted.
    LevelKind type = LevelKind::normal;
    std::string background;
    ReflectionEdge reflection = ReflectionEdge::top;
    std::string music;
    std::vector<PearlMode> pearlModes; // One is drawn, so a mode listed twice is twice as likely.
    std::string movie;                 // Empty for none.
    std::string tutorialText;          // Empty for none; "|" breaks the line.

    std::vector<FishEntry> fish;
    std::vector<RobotFishEntry> robotfish;
    std::vector<BossEntry> boss;
    std::vector<CannonEntry> cannon;
    std::vector<GunEntry> gun;
    std::vector<JellyfishEntry> jellyfish;
    std::vector<KeyEntry> keys;
    std::vector<DoorEntry> doors;
    std::vector<WallEntry> walls;
    std::vector<WormEntry> worm;
};

// A bought hint: an arrow from the level's start to the first tap of a win.
struct HintEntry {
    Vec2 tap;
    Vec2 start;
};

// Gives a new number from 0 up to, but not including, 1 at every call.
using DrawUnit = std::function<double()>;

// Levels count from 1; there is nothing beyond the campaign's end. Robot fish and some guns are placed by `draw`.
std::optional<LevelData> getData(Campaign campaign, int level, const DrawUnit& draw);

// What `getData` would give as its background, without drawing anything.
std::optional<std::string_view> getBackground(Campaign campaign, int level);

// Nothing for a level that sells no hint.
std::optional<HintEntry> getHint(Campaign campaign, int level);

int levelCount(Campaign campaign);

} // namespace inkaroo
