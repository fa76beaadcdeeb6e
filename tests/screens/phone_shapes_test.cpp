#include "support/map_fixture.h"

#include <fmt/format.h>

#include <map>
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

// Pictures meant to run past the sides, and over whatever lies there: backdrops, the sea's beams and creatures,
// curtains, the sparks and bubbles that fly across the screen, and the hand that taps to show where to.
constexpr std::array<std::string_view, 9> runPast{"background",
                                                  "levelselect_map",
                                                  "beam",
                                                  "fish_",
                                                  "black_pixel.png",
                                                  "movie_background",
                                                  "options_background.png",
                                                  "particle_spritesheet.png",
                                                  "help_hand_spritesheet.png"};

bool mayRunPast(const SceneEntry& picture) {
    return std::ranges::any_of(runPast, [&](std::string_view start) { return picture.name.starts_with(start); });
}

// By more than the rounding of a picture that only touches another, or the edge.
constexpr double slack = 0.5;

bool within(const Rect& bounds) {
    return bounds.x > -slack && bounds.right() < screenW + slack;
}

bool covers(const Rect& a, const Rect& b) {
    return a.x + slack < b.right() && b.x + slack < a.right() && a.y + slack < b.bottom() && b.y + slack < a.bottom();
}

bool sameSize(const Rect& a, const Rect& b) {
    return std::abs(a.width - b.width) < slack && std::abs(a.height - b.height) < slack;
}

// The smallest rectangle that holds both.
Rect unionOf(const Rect& a, const Rect& b) {
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

// What a stop shows: at one moment, and over a while.
struct Look {
    std::vector<SceneEntry> now;
    std::vector<SceneEntry> swept;
};

// Each picture of the first scene, grown to hold where the same one of its file and turn lies in the others, so that a
// picture that pulses, sways or bobs is judged by all the room it takes.
std::vector<SceneEntry> sweptScene(const std::vector<std::vector<SceneEntry>>& scenes) {
    std::vector<SceneEntry> swept = scenes.front();
    for (const std::vector<SceneEntry>& later : std::span{scenes}.subspan(1)) {
        std::map<std::string, std::vector<Rect>> where;
        for (const SceneEntry& picture : later) where[picture.name].push_back(picture.bounds);
        std::map<std::string, std::size_t> turn;
        for (SceneEntry& picture : swept) {
            const std::vector<Rect>& found = where[picture.name];
            const std::size_t index = turn[picture.name]++;
            if (index < found.size()) picture.bounds = unionOf(picture.bounds, found[index]);
        }
    }
    return swept;
}

// A picture as it is shown here, where it lay on 2:3, and how many pictures that fill the screen, such as a
// popup's curtain, lie beneath it.
struct Shown {
    SceneEntry now;
    Rect was;
    int plane = 0;
};

// What a curtain parts, or what lies off the screen, meets nothing.
bool apart(const Shown& a, const Shown& b) {
    return a.plane != b.plane || !a.now.bounds.overlaps(contentArea) || !b.now.bounds.overlaps(contentArea);
}

bool fillsScreen(const Rect& bounds) {
    return bounds.x <= 0 && bounds.right() >= screenW && bounds.y <= 0 && bounds.bottom() >= screenH;
}

// The pictures that are not meant to run past, each beside the one of its file and turn on 2:3, bottom to top. What a
// play shows that the other did not, such as a fish that falls later, has nothing to go by.
std::vector<Shown> besideTwoByThree(const std::vector<SceneEntry>& pictures,
                                    const std::vector<SceneEntry>& onTwoByThree) {
    std::map<std::string, std::vector<Rect>> was;
    for (const SceneEntry& picture : onTwoByThree) was[picture.name].push_back(picture.bounds);
    std::map<std::string, std::size_t> seen;
    for (const SceneEntry& picture : pictures) ++seen[picture.name];
    std::map<std::string, std::size_t> turn;
    std::vector<Shown> found;
    int plane = 0;
    for (const SceneEntry& picture : pictures) {
        if (!mayRunPast(picture) && seen[picture.name] == was[picture.name].size())
            found.push_back({picture, was[picture.name][turn[picture.name]++], plane});
        if (fillsScreen(picture.bounds)) ++plane;
    }
    return found;
}

// The screens are walked at the shapes of the day's phones: 2:3, 9:16, 19.5:9 at one pixel a unit, and the tallest,
// 20:9, at two.
class PhoneShapes : public MapFixture, public testing::WithParamInterface<Vec2> {
protected:
    PhoneShapes() { options.screen = GetParam(); }

    // First on 2:3, keeping what each stop shows, and then on this shape, on a fresh installation each time.
    void walkBeside2x3(const std::function<void()>& walk) {
        if (GetParam().x * 3 != GetParam().y * 2) {
            const TempFolder fresh;
            options.documents = fresh.path();
            options.screen = Vec2{screenW, screenH};
            recording = true;
            walk();
            running.reset();
            recording = false;
            options.documents = folder.path();
            options.screen = GetParam();
        }
        walk();
    }

    void expectFits(std::string_view where, bool hasButtons = true) {
        if (!recording) expectButtonsFit(where, hasButtons);
        Look look = lookAround();
        if (recording) return shown.push_back(std::move(look));
        if (stop < shown.size()) expectPicturesFit(where, look, shown[stop]);
        ++stop;
    }

    // What the screen shows now and over the longest beat of its badges' pulses, the same time on both shapes.
    Look lookAround() const {
        constexpr int looks = 12;
        constexpr int framesApart = 6;
        std::vector<std::vector<SceneEntry>> scenes{driver().scene(true)};
        for (int look = 1; look < looks; ++look) {
            driver().wait(framesApart);
            scenes.push_back(driver().scene(true));
        }
        return {scenes.front(), sweptScene(scenes)};
    }

    // No two touch areas overlap and none reaches past the screen's edge.
    void expectButtonsFit(std::string_view where, bool hasButtons) const {
        const std::vector<Control> buttons = reachableButtons(game());
        EXPECT_EQ(buttons.empty(), !hasButtons) << where;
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

    // Every picture that lies within the sides on 2:3 does so here, one that lies clear of another still does, both
    // over all the room that it takes while it moves, and two of a size side by side stay so. Pictures that stretch
    // with the screen keep all three by themselves.
    static void expectPicturesFit(std::string_view where, const Look& here, const Look& onTwoByThree) {
        expectPicturesInRoom(where, besideTwoByThree(here.swept, onTwoByThree.swept));
        expectSizesKept(where, besideTwoByThree(here.now, onTwoByThree.now));
    }

    static void expectPicturesInRoom(std::string_view where, const std::vector<Shown>& pictures) {
        for (auto a = pictures.begin(); a != pictures.end(); ++a) {
            const Rect& bounds = a->now.bounds;
            EXPECT_TRUE(!within(a->was) || within(bounds))
                << where << ": " << a->now.name << " is cut, from " << bounds.x << " to " << bounds.right();
            for (auto b = std::next(a); b != pictures.end(); ++b) {
                if (apart(*a, *b)) continue;
                EXPECT_TRUE(covers(a->was, b->was) || !covers(bounds, b->now.bounds))
                    << where << ": " << b->now.name << " lies on " << a->now.name;
            }
        }
    }

    static void expectSizesKept(std::string_view where, const std::vector<Shown>& pictures) {
        for (auto a = pictures.begin(); a != pictures.end(); ++a) {
            const Rect& bounds = a->now.bounds;
            for (auto b = std::next(a); b != pictures.end(); ++b) {
                if (apart(*a, *b)) continue;
                const bool sideBySide = a->was.y < b->was.bottom() && b->was.y < a->was.bottom();
                EXPECT_TRUE(!sideBySide || !sameSize(a->was, b->was) || sameSize(bounds, b->now.bounds))
                    << where << ": " << a->now.name << " and " << b->now.name << " differ in size";
            }
        }
    }

    // Until the buttons have flown or grown in and stopped springing.
    void settle() const { waitSeconds(5); }
    void openPopup(const std::function<void()>& action, std::string_view where) {
        action();
        ASSERT_TRUE(driver().waitUntil([this] { return game().popups.top() != nullptr; })) << where;
        driver().wait(2 * second);
        expectFits(where);
    }

private:
    bool recording = false;
    std::vector<Look> shown;
    std::size_t stop = 0;
};

TEST_P(PhoneShapes, TheSlotsAndTheirQuestions) {
    // The only platform that asks about its game network, and shows a button for it.
    options.platform = PlatformName::iPhoneOS;
    walkBeside2x3([this] {
        openPopup([this] { startUp(); }, "the game network's question");
        journey::answerPopup(driver(), cancel);
        driver().wait();
        enter({.normal = 4});
        // It has no back key.
        journey::pressCorner(driver(), Corner::left);
        journey::awaitScreen(driver(), ScreenMode::showGameSelectScreen);
        settle();
        expectFits("the slots");
        openPopup([this] { driver().tap(SlotScreen::cardPosition(1) + Vec2{155, -10}); }, "the delete question");
    });
}

TEST_P(PhoneShapes, TheMapsTheOptionsPanelAndItsBoards) {
    walkBeside2x3([this] {
        enter({.normal = 4});
        settle();
        expectFits("the normal map");
        journey::pressCorner(driver(), Corner::right);
        settle();
        expectFits("the options panel");
        for (const std::string_view board :
             {"button_sound.png", "button_help.png", "button_social.png", "button_vmo.png"}) {
            driver().tapOn(board);
            driver().wait(2 * second);
            expectFits(board);
        }
        driver().tapOn("button_quit.png");
        journey::takeTaxi(driver());
        settle();
        expectFits("the maya map");
    });
}

TEST_P(PhoneShapes, TheShopsRoomsAndItsBuyCards) {
    walkBeside2x3([this] {
        for (const MapType room : std::span{mapTypes}.subspan(2)) {
            enter({.normal = 3, .map = room, .pearls = 500});
            settle();
            expectFits(toText(room));
        }
        // Each room's first item, and a costume that shows its price tag.
        for (const auto& [room, item, where] : {std::tuple{MapType::shopUpgrades, 1, "an upgrade's card"},
                                                {MapType::shopGame, 1, "a pack's card"},
                                                {MapType::shopHats, 2, "a costume's price tag"}}) {
            enter({.normal = 3, .map = room, .pearls = 500});
            settle();
            openPopup([this, item] { journey::swimToItem(driver(), item); }, where);
        }
    });
}

TEST_P(PhoneShapes, ALevelItsPopupsAndItsResults) {
    walkBeside2x3([this] {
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
        expectFits("a level's HUD");
        openPopup([this] { driver().tapOn("button_help.png"); }, "the hint offer");
        openPopup([this] { journey::answerPopup(driver(), confirm); }, "the buy-pearls prompt");
        journey::answerPopup(driver(), cancel);

        pressGuarded("button_quit.png");
        journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
        startLevel(Campaign::normal, 1);
        winFirstLevel();
        settle();
        expectFits("the results, with a new record");
    });
}

TEST_P(PhoneShapes, TheBonusGameAndTheEditor) {
    walkBeside2x3([this] {
        enter({.normal = 5, .pearls = 500});
        driver().startLevel(Campaign::maya, vodadaLevel);
        settle();
        expectFits("the bonus game's feeding");
        // The card goes at a tap, and its button comes back beside the quit button.
        driver().tap({screenHalfW, 700});
        settle();
        expectFits("the bonus game's feeding, its card closed");
        driver().tap({screenHalfW, 340});
        ASSERT_TRUE(driver().waitUntil([this] { return onScreen("clock.png"); }));
        settle();
        // The buttons leave as the play starts.
        expectFits("the bonus game's play", false);

        useSettings("showLevelEditor = true");
        enter({.normal = 5, .hero = {330, 790}});
        driver().wait(10 * second);
        driver().tapOn("editor_spritesheet.png");
        ASSERT_TRUE(reaches(ScreenMode::editor));
        settle();
        expectFits("the editor");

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
    });
}

INSTANTIATE_TEST_SUITE_P(TodaysPhones, PhoneShapes,
                         testing::Values(Vec2{640, 960}, Vec2{1080, 1920}, Vec2{540, 1170}, Vec2{1080, 2400}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

} // namespace
} // namespace inkaroo
