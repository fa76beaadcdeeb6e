/*
 * Draws levels and their plans into one SVG text. drawSheet() gives each panel a fresh Pen, whose
 * shapes are appended in the order of the calls. SVG paints later shapes over earlier ones, so
 * that order is also the order of the layers: background, layout, plan. The lines of a plan come
 * from replay(), so they show where its steps lead in the model. Each panel becomes a nested svg
 * element, which lets the drawing functions work in level units and ignore the panel's place on
 * the sheet.
 */
#include "solver/drawing.h"

#include "solver/replay.h"
#include "solver/shapes.h"

#include <fmt/format.h>

namespace inkaroo::solver {
namespace {

constexpr Rect screen{0, 0, 640, 960};
constexpr Rect hud{0, 846, 640, 114};
// From one panel to the next. Panels of 640 by 960 leave a gap of 20 both ways.
constexpr Vec2 pitch{660, 980};

// Collects the SVG of one panel.
struct Pen {
    std::string svg;

    void box(Rect rect, std::string_view fill) {
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="10" fill="{}"/>)", rect.x, rect.y,
                           rect.width, rect.height, fill);
    }
    void disc(Vec2 at, double radius, std::string_view fill) {
        svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)", at.x, at.y, radius, fill);
    }
    void line(const Trail& points, double width, std::string_view stroke) {
        svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="{}" points=")", stroke, width);
        for (const Vec2 point : points) svg += fmt::format("{:.1f},{:.1f} ", point.x, point.y);
        svg += R"("/>)";
    }
    void text(Vec2 at, int size, std::string_view fill, std::string_view words) {
        // SVG puts the baseline at y, so the text is lowered by about half the height of its
        // letters to look centred: 10.5 units at size 30. The root element centres it sideways.
        svg += fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="{}">{}</text>)", at.x, at.y + size * 0.35, size,
                           fill, words);
    }
};

void drawFish(Pen& pen, const FishEntry& fish) {
    const double radius = radiusOf(fish);
    if (fish.bob) {
        // The box covers what the fish sweeps while it bobs. A radius of 40 and a bob of 60 give a
        // box 80 wide and 200 high.
        const double reach = radius + fish.bob->radius;
        pen.box({fish.at.x - radius, fish.at.y - reach, 2 * radius, 2 * reach}, "#ff993355");
    }
    // Drawn under the fish and 8 units larger, so that a rim of it stays visible.
    if (fish.shield) pen.disc(fish.at, radius + 8, "#dde");
    pen.disc(fish.at, radius, "#f93");
}

void drawCannon(Pen& pen, const CannonEntry& cannon) {
    // A patrol decides the colour even if the cannon also turns.
    const std::string_view colour = cannon.patrol ? "#49f" : cannon.rotspeed ? "#b7f" : "#5d6";
    if (cannon.patrol) pen.line({{cannon.patrol->xMin, cannon.at.y}, {cannon.patrol->xMax, cannon.at.y}}, 8, colour);
    pen.disc(cannon.at, cannonRadius, colour);
    // A cannon whose angle is left to chance has no barrel to draw.
    if (cannon.realrot) pen.line({cannon.at, cannon.at + polar(*cannon.realrot, 62)}, 30, colour);
    pen.text(cannon.at, 32, "#123", std::to_string(cannon.shots));
}

void drawBoss(Pen& pen, const BossEntry& boss) {
    Trail path;
    // Both 0 and 360 are included, so that the line closes.
    for (int degrees = 0; degrees <= 360; ++degrees) path.push_back(boss.pathPoint(degrees));
    pen.line(path, 4, "#e55");
    pen.disc(boss.pathPoint(boss.degrees), 110, "#ee555588");
}

void drawLayout(Pen& pen, const LevelData& level) {
    for (const RobotFishEntry& robot : level.robotfish) {
        // A missing limit means the edge of the screen: a `minY` of 300 without a `maxY` gives a
        // band 660 high.
        const double top = robot.minY.value_or(0);
        pen.box({0, top, screen.width, robot.maxY.value_or(screen.height) - top}, "#ff555514");
    }
    for (const WallEntry& wall : level.walls) pen.box(boxOf(wall), "#a73");
    for (const DoorEntry& door : level.doors) pen.box(boxOf(door), "#999");
    for (const WormEntry& worm : level.worm) pen.line({{worm.minX, worm.y - 14}, {worm.maxX, worm.y - 14}}, 8, "#f9b");
    for (const JellyfishEntry& jellyfish : level.jellyfish) {
        pen.box({jellyfish.at.x - 59, jellyfish.at.y - 85, 118, 170}, "#ff77cc44");
        pen.box(boxOf(jellyfish), "#f7c");
    }
    pen.box({level.finish.x - 48, level.finish.y - 60, 96, 96}, "#db3");
    for (const FishEntry& fish : level.fish) drawFish(pen, fish);
    for (const CannonEntry& cannon : level.cannon) drawCannon(pen, cannon);
    for (const KeyEntry& key : level.keys) pen.box({key.at.x - 32, key.at.y - 16, 64, 32}, "#ff6");
    for (const GunEntry& gun : level.gun) pen.disc(gun.at, 34, "#6ee");
    for (const BossEntry& boss : level.boss) drawBoss(pen, boss);
    pen.disc(level.start, 42, "#f49");
}

void drawPlan(Pen& pen, const LevelData& level, const Plan& plan) {
    std::vector<Trail> trails;
    // The empty hand replays the plan without slips. The trails are matched to the steps by index,
    // so there must be no more of them than steps.
    replay(Model{level}, plan, {}, &trails);
    // The lines come first, so that the discs and numbers of the taps lie on top of them.
    for (std::size_t i = 0; i < trails.size(); ++i) pen.line(trails[i], 5, plan[i].tap ? "#fff" : "#ff6");
    int move = 0;
    for (const Step& step : plan) {
        // Shots get no number and don't use one up: tap, shot, tap is numbered 1 and 2.
        if (!step.tap) continue;
        pen.disc(*step.tap, 19, "#fff");
        pen.text(*step.tap, 30, "#123", std::to_string(++move));
    }
}

} // namespace

std::string drawSheet(const std::vector<Panel>& panels, int columns) {
    const int count = static_cast<int>(panels.size());
    // Rounded up, so that a last row that isn't full is kept: 7 panels in 3 columns make (7 + 2) /
    // 3 = 3 rows. `columns` must be at least 1.
    const int rows = (count + columns - 1) / columns;
    // The sheet is no wider than its panels need: two of them make it 1320 wide even if three
    // columns are allowed. The font and the anchor set here are inherited by the texts of the
    // panels.
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                  R"(font-family="sans-serif" font-weight="bold" text-anchor="middle">)",
                                  pitch.x * std::min(columns, count), pitch.y * rows);
    for (int i = 0; i < count; ++i) {
        Pen pen;
        pen.box(screen, "#146");
        pen.box(hud, "#024");
        pen.text(hud.centre(), 52, "#fff", panels[i].title);
        drawLayout(pen, panels[i].level);
        drawPlan(pen, panels[i].level, panels[i].plan);
        const int row = i / columns;
        // In 3 columns, panel 4 goes to column 1 of row 1, at 660, 980. A nested svg cuts off what
        // reaches beyond its width and height, so a path that leaves the screen doesn't run into
        // the next panel.
        svg += fmt::format("\n<svg x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\">{}</svg>", pitch.x * (i % columns),
                           pitch.y * row, screen.width, screen.height, pen.svg);
    }
    return svg + "\n</svg>\n";
}

} // namespace inkaroo::solver
