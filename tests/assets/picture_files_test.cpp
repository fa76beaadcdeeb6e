/*
 * Checks the baked pictures against the code that uses them and against the sizes that the game
 * expects. The sources are searched with regular expressions for names written whole, and for
 * files that put names together from parts. Whole names are looked up directly, while composed
 * ones are covered by lists kept here. The other tests load the pictures to compare their two
 * densities and to find holes in the backdrops, or add up the size of the folder.
 */
#include "engine/canvas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace inkaroo {
namespace {

namespace fs = std::filesystem;

const fs::path baked = INKAROO_ASSETS;

struct Mentions {
    // The pictures that are named whole, or by a button's word.
    std::set<std::string> names;
    // The source files that put a picture's name together.
    std::set<std::string> composers;
};

Mentions picturesInTheCode() {
    // Needs at least one character before the dot, so "logo.png" is a name but a bare ".png" is
    // not.
    const std::regex literal(R"re("([\w+]+\.(png|jpg))")re");
    const std::regex buttonWord(R"re(\.image = "(\w+)")re");
    // Matches an extension after a joined string or a closing brace, as in stem + ".png" or
    // "game{}.png". No slash may come before it, which leaves out lines that are comments.
    const std::regex composed(R"re(^[^/]*(\+ "|\})\w*\.(png|jpg)")re");
    Mentions found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path{INKAROO_ASSET_SOURCES}.parent_path() / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) {
            // Has to come before the check for an extension, since a line such as .image = "quit"
            // has none. It stands for button_quit.png.
            if (std::smatch word; line.find(".image") != line.npos && std::regex_search(line, word, buttonWord))
                found.names.insert("button_" + word.str(1) + ".png");
            if (line.find(".png") == line.npos && line.find(".jpg") == line.npos) continue;
            // The stem drops the extension, so a header and its source count as one composer.
            if (std::regex_search(line, composed)) found.composers.insert(entry.path().stem());
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match)
                found.names.insert(match->str(1));
        }
    }
    return found;
}

// The box about every pixel that lets something through.
SDL_Rect seeThrough(const SDL_Surface& picture) {
    // Stays empty for an opaque picture. Clear pixels at (2, 3) and (5, 4) give a box at (2, 3)
    // that is 4 wide and 2 high.
    SDL_Rect box{};
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            const SDL_Rect dot = {x, y, 1, 1};
            // Indexing by width needs four bytes a pixel, alpha in SDL_Color's place and no
            // padding between rows, so callers convert to RGBA32 first.
            if (static_cast<const SDL_Color*>(picture.pixels)[y * picture.w + x].a < SDL_ALPHA_OPAQUE)
                SDL_UnionRect(&box, &dot, &box);
        }
    }
    return box;
}

TEST(PictureFiles, EveryPictureThatTheCodeNamesIsBaked) {
    const std::set<std::string> names = picturesInTheCode().names;
    ASSERT_TRUE(names.contains("logo.png")) << "the sources were not read";
    for (const std::string& name : names) EXPECT_TRUE(fs::exists(baked / name)) << name;
}

TEST(PictureFiles, EveryPictureWithAComposedNameIsBaked) {
    // The wardrobe's test puts on every costume, and so asks for each of its layers.
    const std::set<std::string> covered{"button",        "dress_costume", "room_item",   "shop_box",
                                        "shop_congrats", "shop_popup",    "slot_screen", "sound_panel"};
    // A source file that newly composes names fails here until it is listed, as a reminder to
    // cover its pictures too.
    for (const std::string& file : picturesInTheCode().composers)
        EXPECT_TRUE(covered.contains(file)) << file << " composes the names of pictures: list them here";

    const auto expectBaked = [](const std::string& stem) { EXPECT_TRUE(fs::exists(baked / (stem + ".png"))) << stem; };
    for (const std::string word :
         {"quit", "retry", "help", "snd_music_on", "snd_music_off", "snd_sound_on", "snd_sound_off"})
        expectBaked("button_" + word);

    const std::pair<std::string, int> numbered[] = {
        {"game", 3},       {"beam", 3},        {"robot_realfish", 3},    {"shop_box_", 4},
        {"shop_game_", 2}, {"shop_hats_", 25}, {"shop_accesoires_", 19}, {"shop_upgrades_", 4},
    };
    // Numbers start at 1, so "game" with 3 asks for game1.png, game2.png and game3.png.
    for (const auto& [stem, count] : numbered) {
        for (int number = 1; number <= count; ++number) expectBaked(stem + std::to_string(number));
    }
}

TEST(PictureFiles, EveryPictureIsBakedAtTwoPixelsAUnitAsWellAtTwiceTheSize) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(baked)) {
        const std::string name = entry.path().filename();
        // Names with an @ are the sharp copies, which are reached through their plain ones below.
        if (name.find('@') != std::string::npos || !(name.ends_with(".png") || name.ends_with(".jpg"))) continue;
        const Surface plain(IMG_Load(entry.path().c_str()), SDL_FreeSurface);
        const Surface sharp(IMG_Load((baked / fileAtDensity(name, 2)).c_str()), SDL_FreeSurface);
        // Has to stop the test on a failed load, because the next line reads both surfaces.
        ASSERT_TRUE(plain && sharp) << name;
        EXPECT_TRUE(sharp->w == 2 * plain->w && sharp->h == 2 * plain->h) << name;
        ++pictures;
    }
    // Keeps the test from passing on a folder that is empty or nearly so.
    EXPECT_GT(pictures, 200);
}

TEST(PictureFiles, TheBakedGameTakesAtMost150MiB) {
    constexpr std::uintmax_t budget = 150ull << 20U;
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(baked)) bytes += entry.file_size();
    EXPECT_LE(bytes, budget) << bytes / (1U << 20U) << " MiB";
}

TEST(PictureFiles, BackdropsCoverTheScreenButForTheLoadingWheelsWindow) {
    // The defaults describe a full backdrop without a hole, so each entry names only what differs.
    struct Backdrop {
        std::string file;
        int width = 640;
        int height = 960;
        SDL_Rect window{};
    };
    // Where the wheel lies beneath, in the loading picture's own pixels.
    constexpr SDL_Rect wheel = {315, 513, 140, 140};
    const Backdrop backdrops[] = {
        {.file = "background00.png"},
        {.file = "background01.png"},
        {.file = "background02.png"},
        {.file = "background03.png"},
        {.file = "background04.png"},
        {.file = "background05.png"},
        {.file = "background06.png"},
        {.file = "background07.png"},
        {.file = "background10.png"},
        {.file = "background_shop_cat.png", .width = 1280},
        {.file = "levelselect_map_halfwidth.png", .width = 1280},
        {.file = "loading.png", .height = 1100, .window = wheel},
        {.file = "updating.png", .height = 1100, .window = wheel},
    };
    for (const Backdrop& backdrop : backdrops) {
        SCOPED_TRACE(backdrop.file);
        using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        const Surface loaded(IMG_Load((baked / backdrop.file).c_str()), SDL_FreeSurface);
        ASSERT_TRUE(loaded);
        // Files may load in other pixel layouts, and seeThrough reads only this one.
        const Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        EXPECT_EQ(picture->w, backdrop.width);
        EXPECT_EQ(picture->h, backdrop.height);

        const SDL_Rect gap = seeThrough(*picture);
        SDL_Rect both{};
        // The union equals the window only if the gap lies within it. A gap that began at x 314
        // would widen the box past the wheel's 315 and fail.
        SDL_UnionRect(&gap, &backdrop.window, &both);
        EXPECT_TRUE(SDL_RectEquals(&both, &backdrop.window));
        // An opaque picture would pass the check above even where a window is due, so this one
        // demands a gap exactly where a window is given.
        EXPECT_EQ(SDL_RectEmpty(&gap), SDL_RectEmpty(&backdrop.window));
    }
}

} // namespace
} // namespace inkaroo
