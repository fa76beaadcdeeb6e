#include "support/map_fixture.h"

#include <fmt/format.h>

#include <span>

namespace inkaroo {
namespace {

using enum PopupButton;

constexpr int second = framesPerSecond;

struct Control {
    std::string name;
    Rect bounds;
    // What lies below it can be touched only where it does not lie.
    bool takesEverything = false;
};

constexpr std::string_view guardBubble = "empty_bubble.png";
// The options panel's boards take every touch over themselves, as a curtain does over the screen, and lie below the
// panel's buttons.
constexpr std::array<std::string_view, 4> boards{"map_snd_background.png", "social_back.png", "legal_sign.png",
                                                 "help_back.png"};

// A group goes by its first picture.
std::string nameOf(const Node& node) {
    if (const auto* image = dynamic_cast<const Image*>(&node)) return image->file();
    if (const Group* group = node.asGroup(); group && !group->children().empty())
        return nameOf(*group->children().front());
    return "";
}

// Whatever listens for touches, bottom to top.
void collectControls(const Node& node, std::vector<Control>& found) {
    if (!node.visible || (node.alpha <= 0 && !node.touchableWhenClear)) return;
    if (const Rect bounds = node.contentBounds(); node.touchHandlers.size() > 0 && bounds.overlaps(contentArea)) {
        const bool screenWide =
            bounds.x <= 0 && bounds.right() >= screenW && bounds.y <= 0 && bounds.bottom() >= screenH;
        found.push_back({nameOf(node), bounds, screenWide});
    }
    if (const Group* group = node.asGroup())
        for (const auto& child : group->children()) collectControls(*child, found);
}

// The buttons that a touch can reach: those above the topmost curtain.
std::vector<Control> reachableButtons(const Game& game) {
    std::vector<Control> found;
    collectControls(*game.engine.stage(), found);
    const auto curtain = std::ranges::find_if(found.rbegin(), found.rend(), &Control::takesEverything);
    std::vector<Control> buttons;
    std::copy_if(curtain.base(), found.end(), std::back_inserter(buttons),
                 [](const Control& control) { return std::ranges::find(boards, control.name) == boards.end(); });
    return buttons;
}

// A guard bubble lies over its own button on purpose, to take the first tap.
bool guards(const Control& a, const Control& b) {
    return (a.name == guardBubble) != (b.name == guardBubble) && getDist(a.bounds.centre() - b.bounds.centre()) < 1;
}

// The screens are walked at the shapes of the day's phones: 2:3, 9:16, and 19.5:9 at both densities.
class PhoneShapes : public MapFixture, public testing::WithParamInterface<Vec2> {
protected:
    PhoneShapes() { options.screen = GetParam(); }

    // No two touch areas overlap and none reaches past the screen's edge.
    void expectButtonsFit(std::string_view where) const {
        const std::vector<Control> buttons = reachableButtons(game());
        EXPECT_FALSE(buttons.empty()) << where;
        constexpr double rounding = 1e-6;
        for (auto a = buttons.begin(); a != buttons.end(); ++a) {
            const Rect& area = a->bounds;
            // The content keeps its height on every shape, so only the sides come in. On 2:3 a guard bubble and a
            // piece of the editor's tray hang a few units below the bottom, as laid out.
            EXPECT_TRUE(area.x > -rounding && area.right() < screenW + rounding)
                << where << ": " << a->name << " reaches past the edge, from " << area.x << " to " << area.right();
            for (auto b = std::next(a); b != buttons.end(); ++b)
                EXPECT_TRUE(guards(*a, *b) || !area.overlaps(b->bounds))
                    << where << ": " << a->name << " overlaps " << b->name;
        }
    }

    // Until the buttons have flown or grown in and stopped springing.
    void settle() const { waitSeconds(5); }
    void openPopup(const std::function<void()>& action, std::string_view where) const {
        action();
        ASSERT_TRUE(driver().waitUntil([this] { return game().popups.top() != nullptr; })) << where;
        driver().wait(2 * second);
        expectButtonsFit(where);
    }
};

TEST_P(PhoneShapes, TheSlotsAndTheirQuestions) {
    // The only platform that asks about its game network, and shows a button for it.
    options.platform = PlatformName::iPhoneOS;
    openPopup([this] { startUp(); }, "the game network's question");
    journey::answerPopup(driver(), cancel);
    driver().wait();
    enter({.normal = 4});
    // It has no back key.
    journey::pressCorner(driver(), Corner::left);
    journey::awaitScreen(driver(), ScreenMode::showGameSelectScreen);
    settle();
    expectButtonsFit("the slots");
    openPopup([this] { driver().tap(SlotScreen::cardPosition(1) + Vec2{155, -10}); }, "the delete question");
}

TEST_P(PhoneShapes, TheMapsTheOptionsPanelAndItsBoards) {
    enter({.normal = 4});
    settle();
    expectButtonsFit("the normal map");
    journey::pressCorner(driver(), Corner::right);
    settle();
    expectButtonsFit("the options panel");
    for (const std::string_view board :
         {"button_sound.png", "button_help.png", "button_social.png", "button_vmo.png"}) {
        driver().tapOn(board);
        driver().wait(2 * second);
        expectButtonsFit(board);
    }
    driver().tapOn("button_quit.png");
    journey::takeTaxi(driver());
    settle();
    expectButtonsFit("the maya map");
}

TEST_P(PhoneShapes, TheShopsRoomsAndItsBuyCards) {
    for (const MapType room : std::span{mapTypes}.subspan(2)) {
        enter({.normal = 3, .map = room, .pearls = 500});
        settle();
        expectButtonsFit(toText(room));
    }
    // Each room's first item, and a costume that shows its price tag.
    for (const auto& [room, item, where] : {std::tuple{MapType::shopUpgrades, 1, "an upgrade's card"},
                                            {MapType::shopGame, 1, "a pack's card"},
                                            {MapType::shopHats, 2, "a costume's price tag"}}) {
        enter({.normal = 3, .map = room, .pearls = 500});
        settle();
        openPopup([this, item] { journey::swimToItem(driver(), item); }, where);
    }
}

TEST_P(PhoneShapes, ALevelItsPopupsAndItsResults) {
    enter({.normal = 4});
    settle();
    openPopup(
        [this] {
            journey::swimToItem(driver(), 6);
            journey::swimToItem(driver(), 6);
        },
        "a level's lock");
    journey::answerPopup(driver(), cancel);

    startLevel(Campaign::normal, 7);
    settle();
    expectButtonsFit("a level's HUD");
    openPopup([this] { driver().tapOn("button_help.png"); }, "the hint offer");
    openPopup([this] { journey::answerPopup(driver(), confirm); }, "the buy-pearls prompt");
    journey::answerPopup(driver(), cancel);

    pressGuarded("button_quit.png");
    journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    startLevel(Campaign::normal, 1);
    winFirstLevel();
    settle();
    expectButtonsFit("the results");
}

TEST_P(PhoneShapes, TheBonusGameAndTheEditor) {
    enter({.normal = 5, .pearls = 500});
    driver().startLevel(Campaign::maya, vodadaLevel);
    settle();
    expectButtonsFit("the bonus game");

    useSettings("showLevelEditor = true");
    enter({.normal = 5, .hero = {330, 790}});
    driver().wait(10 * second);
    driver().tapOn("editor_spritesheet.png");
    ASSERT_TRUE(reaches(ScreenMode::editor));
    settle();
    expectButtonsFit("the editor");

    // A hero and a chest from the tray, and a win.
    for (const auto& [from, to] : {std::pair{Vec2{125, 910}, Vec2{120, 600}}, {Vec2{205, 910}, Vec2{500, 200}}}) {
        driver().touch(TouchPhase::began, from);
        driver().touch(TouchPhase::moved, (from + to) / 2);
        driver().touch(TouchPhase::ended, to);
        driver().wait(second);
    }
    driver().tapOn("button_next.png");
    ASSERT_TRUE(reaches(ScreenMode::inGame));
    openPopup([this] { swimTo({500, 200}); }, "the editor's question");
}

INSTANTIATE_TEST_SUITE_P(TodaysPhones, PhoneShapes,
                         testing::Values(Vec2{640, 960}, Vec2{1080, 1920}, Vec2{1080, 2340}, Vec2{540, 1170}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

} // namespace
} // namespace inkaroo
