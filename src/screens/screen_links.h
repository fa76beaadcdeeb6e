#pragma once

#include "map/map_links.h"

namespace inkaroo {

class Band;
class Cursor;
class Gamecenter;
class LevelEditor;
class LevelSelect;
class Loader;
class PlayTimer;
class ProtectBubbles;
class Social;
class Sys;
class TaxiBubble;
class VideoPlayer;

// The modules that the screens work with: those of the maps, and a few more.
struct ScreenLinks : MapLinks {
    Loader& loader;
    Sys& sys;
    PlayTimer& playTimer;
    Cursor& cursor;
    ProtectBubbles& protect_bubble;
    Social& social;
    Gamecenter& gamecenter;
    LevelEditor& level_editor;
    TaxiBubble& taxi_bubble;
    LevelSelect& level_select;
    Band& band;
    VideoPlayer& video_player;
};

} // namespace inkaroo
