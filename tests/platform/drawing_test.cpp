#include "driver/temp_folder.h"
#include "engine/bitmap_text.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "platform/desktop/window.h"

#include <gmock/gmock.h>

#include <SDL_image.h>

#include <filesystem>
#include <thread>

namespace inkaroo {
namespace {

constexpr std::uint32_t black = 0x000000, white = 0xffffff, red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;

// Filtering and blending may each round a channel.
bool nearlyEqual(std::uint32_t colour, std::uint32_t other) {
    return std::ranges::all_of(std::array{0U, 8U, 16U}, [&](unsigned shift) {
        return std::abs(static_cast<int>(colour >> shift & 0xffU) - static_cast<int>(other >> shift & 0xffU)) <= 2;
    });
}

int differingPixels(const Pixels& a, const Pixels& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i) differing += !nearlyEqual(a.argb[i], b.argb[i]);
    return differing;
}

MATCHER_P(IsColour, expected, "") {
    *result_listener << std::hex << arg;
    return nearlyEqual(arg, expected);
}

class Drawing : public testing::Test {
protected:
    // Writes a picture of 100 by 100 whose halves have those colours.
    std::string picture(const std::string& name, std::uint32_t left, std::uint32_t right) const {
        Pixels pixels{100, 100};
        for (int i = 0; i < 100 * 100; ++i) pixels.argb.push_back(i % 100 < 50 ? left : right);
        EXPECT_TRUE(savePng(pixels, folder.path(name)));
        return name;
    }

    // Writes a picture with an alpha channel, from premultiplied pixels.
    std::string translucent(const std::string& name, const Pixels& pixels) const {
        const Surface surface{
            SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_ARGB8888)};
        std::ranges::copy(pixels.argb, static_cast<std::uint32_t*>(surface->pixels));
        EXPECT_EQ(IMG_SavePNG(surface.get(), folder.path(name).c_str()), 0);
        return name;
    }

    void draw() { frame = drawnIn(window); }
    Pixels drawnIn(Window& target) {
        target.draw([this](SdlCanvas& canvas) { engine.draw(canvas); });
        return target.readPixels();
    }
    // The pixels that differ when a picture is drawn a shade translucent, by more than the shade.
    int differingWhenTranslucent(Window& target, Image& picture) {
        picture.alpha = 1;
        const Pixels opaque = drawnIn(target);
        picture.alpha = 0.998;
        return differingPixels(opaque, drawnIn(target));
    }
    std::uint32_t at(int x, int y) const {
        return frame.argb.at(static_cast<std::size_t>(y * frame.width + x)) & white;
    }

    TempFolder folder;
    AssetFolder assets{folder.path()};
    PictureFiles files{assets};
    Display display{Display::Kind::offscreen};
    Window window{display, contentSize, contentSize, files};
    Engine engine{files, 1};
    Ref<Group> stage = engine.stage();
    Pixels frame;
};

TEST_F(Drawing, FollowsOrderPivotRotationAndMirroring) {
    const auto under = stage->add<Image>(picture("green.png", green, green), Vec2{100, 100});
    const auto flag = stage->add<Image>(picture("flag.png", red, blue), Vec2{100, 100});
    draw();
    EXPECT_THAT(at(60, 100), IsColour(red));
    flag->xScale = -1;
    draw();
    EXPECT_THAT(at(60, 100), IsColour(blue));

    flag->xScale = 1;
    flag->setAnchor(anchor::left);
    flag->rotation = 90;
    under->toFront();
    draw();
    EXPECT_THAT(at(100, 120), IsColour(green));
    EXPECT_THAT(at(100, 180), IsColour(blue));
    EXPECT_THAT(at(180, 100), IsColour(black));
}

TEST_F(Drawing, TintAlphaAndAdditiveBlendComeDownFromTheGroup) {
    stage->add<Box>(contentSize * 2, Colour{0, 100, 200});
    const auto group = stage->add<Group>(Vec2{100, 100});
    group->add<Image>(picture("white.png", white, white));
    group->tint = {200, 100, 0};
    group->alpha = 0.5;
    draw();
    EXPECT_THAT(at(100, 100), IsColour(0x646464U));
    group->blend = Blend::add;
    draw();
    EXPECT_THAT(at(100, 100), IsColour(0x6496c8U));
}

TEST_F(Drawing, AMaskShowsAGroupOnlyWhereItIsWhite) {
    stage->add<Box>(contentSize * 2, Colour{0, 0, 255});
    const auto group = stage->add<Group>(Vec2{200, 200});
    group->add<Box>(Vec2{300, 300}, Colour{255, 0, 0});
    group->setMask(picture("mask.png", white, black), {0, 50});
    draw();
    EXPECT_THAT(at(175, 250), IsColour(red));
    EXPECT_THAT(at(225, 250), IsColour(blue));
    EXPECT_THAT(at(175, 150), IsColour(blue));
}

TEST_F(Drawing, ShapesHaveRoundCornersBordersAndStrokes) {
    const auto box = stage->add<Box>(Vec2{100, 100}, Colour{255, 0, 0}, Vec2{100, 100});
    box->cornerRadius = 30;
    box->strokeWidth = 8;
    box->stroke = {0, 255, 0};
    stage->add<Polyline>(std::vector<Vec2>{{200, 200}, {300, 300}, {400, 200}}, Colour{0, 0, 255}, 10);
    draw();
    EXPECT_THAT(at(100, 100), IsColour(red));
    EXPECT_THAT(at(152, 100), IsColour(green));
    EXPECT_THAT(at(52, 52), IsColour(black));
    EXPECT_THAT(at(350, 250), IsColour(blue));
    EXPECT_THAT(at(300, 250), IsColour(black));
}

TEST_F(Drawing, BitmapTextCutsEachCharacterFromItsSheet) {
    Charset charset{
        files, {.file = picture("font.png", red, blue), .frames = {{0, 0, 50, 100}, {50, 0, 50, 100}}}, "rb", 50};
    const auto text = stage->make<BitmapText>(charset, TextStyle{});
    text->setText("b r|r");
    draw();
    EXPECT_THAT((std::array{at(25, 50), at(75, 50), at(125, 50), at(25, 150)}),
                testing::ElementsAre(IsColour(blue), IsColour(black), IsColour(red), IsColour(red)));
}

TEST_F(Drawing, SystemTextStaysWithinItsMeasuredSize) {
    std::filesystem::copy(AssetFolder::find().path("system_font.otf"), folder.path());
    const Rect bounds = stage->add<Label>("Press back", 40, Vec2{320, 480})->contentBounds();
    draw();
    std::array<int, 2> lit{};
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) lit.at(bounds.contains({x + 0.5, y + 0.5})) += at(x, y) == white;
    EXPECT_EQ(lit[0], 0);
    EXPECT_GT(lit[1], 500);
}

TEST_F(Drawing, AWindowOfAnotherShapeKeepsTheScreensOwn) {
    Window wide{display, {100, 200}, {400, 200}, files};
    EXPECT_EQ(wide.toContent(150, 0), Vec2{});
    EXPECT_EQ(wide.toContent(250, 200), contentSize);
    stage->add<Box>(contentSize, Colour{255, 0, 0});
    wide.draw([this](SdlCanvas& canvas) { engine.draw(canvas); });
    frame = wide.readPixels();
    EXPECT_EQ(frame.width, 100);
    EXPECT_THAT(at(48, 98), IsColour(red));
    EXPECT_THAT(at(52, 98), IsColour(black));
}

TEST_F(Drawing, AClearPictureIsDecodedBesideTheDrawingAndFadesInWithoutAStall) {
    const auto fading = stage->add<Image>(picture("fading.png", red, red), Vec2{100, 100});
    fading->alpha = 0;
    draw();
    EXPECT_THAT(at(100, 100), IsColour(black));
    fading->alpha = 1;
    draw();
    EXPECT_THAT(at(100, 100), IsColour(red));
    EXPECT_EQ(window.textures().decodedFiles(), 0);
}

TEST_F(Drawing, WhatACoverHidesIsOnlyGotReadyAndShowsWithoutAStallWhenItGoes) {
    const auto beneath = stage->add<Image>(picture("beneath.png", red, red), Vec2{300, 300});
    // In a layer of its own, above the one beneath.
    const auto layer = stage->make<Group>();
    const auto cover = layer->add<Group>();
    cover->add<Image>(picture("cover.png", blue, blue), Vec2{100, 100});
    engine.setCover(cover);
    draw();
    EXPECT_THAT(at(100, 100), IsColour(blue));
    EXPECT_THAT(at(300, 300), IsColour(black));
    cover->visible = false;
    draw();
    EXPECT_THAT(at(300, 300), IsColour(red));
    EXPECT_EQ(window.textures().decodedFiles(), 1) << "only the cover's own picture";
}

// Opaque, red above the row `split` and blue from it down.
Pixels redOverBlue(int width, int height, int split) {
    Pixels pixels{width, height};
    for (int i = 0; i < width * height; ++i) pixels.argb.push_back((i / width < split ? red : blue) | 0xff000000U);
    return pixels;
}

TEST_F(Drawing, APictureGotReadyUnderTheCoverReachesTheRendererInStepsAndShowsWhole) {
    // Too large to be made and filled in one frame.
    const auto backdrop = stage->add<Image>(translucent("large.png", redOverBlue(4000, 2000, 1500)), Vec2{320, 160});
    backdrop->setScale(0.16);
    const auto cover = stage->add<Image>(picture("cover.png", green, green), Vec2{320, 480});
    cover->setScale(6.4, 9.6);
    engine.setCover(cover);
    int coveredFrames = 0;
    do {
        draw();
        ++coveredFrames;
        std::this_thread::sleep_for(toMs(1));
    } while (window.textures().preparingFiles() > 0 && coveredFrames < 60);
    EXPECT_GE(coveredFrames, 3) << "decoded, made, then filled twice";
    EXPECT_EQ(window.textures().preparingFiles(), 0);

    cover->visible = false;
    draw();
    EXPECT_THAT((std::array{at(10, 10), at(630, 150), at(10, 250), at(630, 310)}),
                testing::ElementsAre(IsColour(red), IsColour(red), IsColour(blue), IsColour(blue)));
    EXPECT_EQ(window.textures().decodedFiles(), 1) << "only the cover's own picture";
}

constexpr std::ptrdiff_t sparseSide = 400;

// Clear but for those rectangles: x, y, width, height and colour.
Pixels clearBut(std::initializer_list<std::tuple<int, int, int, int, std::uint32_t>> rectangles) {
    Pixels pixels{sparseSide, sparseSide};
    pixels.argb.resize(sparseSide * sparseSide);
    for (const auto& [x, y, width, height, colour] : rectangles)
        for (int row = y; row < y + height; ++row)
            std::fill_n(pixels.argb.begin() + (row * sparseSide) + x, width, colour | 0xff000000U);
    return pixels;
}

// Each case, drawn only over the tiles where it shows and drawn whole, differs nowhere by more than a faint texel; in
// a window of the content's shape and in one that shows it between bars. The dots along two diagonals take more
// rectangles of small tiles than are drawn, and so are drawn by larger ones.
TEST_F(Drawing, APictureMostlyClearLooksTheSameDrawnOnlyWhereItShows) {
    struct Case {
        double xScale;
        double yScale;
        double rotation;
    };
    constexpr std::array cases{Case{1.37, 1.21, 0}, Case{-1.2, 0.9, 0}, Case{1.9, 1.9, 23}, Case{0.7, 0.8, -8},
                               Case{3.1, 2.6, 90}};
    const Pixels few = clearBut(
        {{30, 40, 12, 12, red}, {300, 320, 20, 9, green}, {200, 200, 1, 1, white}, {sparseSide - 1, 0, 1, 30, blue}});
    const Pixels dots = clearBut({{10, 10, 2, 2, red},
                                  {90, 90, 2, 2, green},
                                  {170, 170, 2, 2, blue},
                                  {250, 250, 2, 2, white},
                                  {330, 330, 2, 2, red},
                                  {388, 388, 2, 2, green},
                                  {388, 10, 2, 2, blue},
                                  {310, 90, 2, 2, white},
                                  {230, 170, 2, 2, red},
                                  {150, 250, 2, 2, green},
                                  {70, 330, 2, 2, blue},
                                  {10, 388, 2, 2, white}});

    stage->add<Box>(contentSize * 2, Colour{128, 128, 128});
    Window wide{display, contentSize, {1600, 960}, files};
    for (const auto& [name, sparse] : {std::pair{"few", few}, std::pair{"dots", dots}}) {
        Pixels faint = sparse;
        std::ranges::replace(faint.argb, 0U, 0x01000000U);
        const auto shown = stage->make<Image>(translucent(std::string{name} + ".png", sparse));
        const auto whole = stage->make<Image>(translucent(std::string{name} + "_faint.png", faint));
        for (Window* target : {&window, &wide}) {
            for (const auto& [xScale, yScale, rotation] : cases) {
                for (Image* image : {&*shown, &*whole}) {
                    image->setPosition({321.3, 477.6});
                    image->setScale(xScale, yScale);
                    image->rotation = rotation;
                }
                whole->visible = false;
                const Pixels clipped = drawnIn(*target);
                std::swap(whole->visible, shown->visible);
                EXPECT_EQ(differingPixels(clipped, drawnIn(*target)), 0) << name << " " << xScale << " " << rotation;
                shown->visible = true;
            }
            EXPECT_NE(target->textures().shownCells(files.file(shown->file())), nullptr);
            EXPECT_EQ(target->textures().shownCells(files.file(whole->file())), nullptr);
        }
    }
}

// Opaque within `core`, half clear in a rim of `rim` texels around it, and clear beyond.
Pixels opaqueWithRim(int width, int height, const SDL_Rect& core, int rim) {
    Pixels pixels{width, height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int outside =
                std::max({core.x - x, x - (core.x + core.w - 1), core.y - y, y - (core.y + core.h - 1), 0});
            pixels.argb.push_back(outside == 0 ? 0xffffffffU : outside <= rim ? 0x80808080U : 0U);
        }
    return pixels;
}

// Nothing beneath the opaque core of a picture is drawn, and yet every pixel is as it is when the same picture,
// drawn a shade translucent, hides nothing: beneath its rim above all, where filtering mixes opaque and half clear
// texels. Over a picture of its own, a sparse one drawn by tiles and a shape, in windows with bars and without.
TEST_F(Drawing, WhatAnOpaquePictureHidesIsNotDrawnAndNoPixelChanges) {
    struct Case {
        double xScale;
        double yScale;
    };
    constexpr std::array cases{Case{1.37, 1.21}, Case{-1.2, 0.9}, Case{0.7, 0.8}};
    constexpr SDL_Rect core{20, 30, 260, 200};
    stage->add<Box>(contentSize * 2, Colour{128, 128, 128});
    const auto under = stage->add<Image>(picture("under.png", red, blue), Vec2{320, 480});
    under->setScale(3, 9.6);
    const auto dots = stage->add<Image>(
        translucent("dots.png",
                    clearBut({{10, 10, 40, 40, green}, {200, 150, 30, 60, white}, {350, 300, 40, 90, red}})),
        Vec2{320, 480});
    dots->setScale(1.6);
    const auto board =
        stage->add<Image>(translucent("board.png", opaqueWithRim(300, 260, core, 6)), Vec2{321.3, 477.6});

    Window wide{display, contentSize, {1600, 960}, files};
    for (Window* target : {&window, &wide}) {
        for (const auto& [xScale, yScale] : cases) {
            board->setScale(xScale, yScale);
            EXPECT_EQ(differingWhenTranslucent(*target, *board), 0) << xScale;
        }
    }
    const SDL_Rect* found = window.textures().opaqueTexels(files.file(board->file()));
    ASSERT_NE(found, nullptr);
    EXPECT_THAT((std::array{found->x, found->y, found->w, found->h}), testing::ElementsAre(20, 30, 260, 200));
}

TEST_F(Drawing, AMissingOrDamagedPictureIsNamed) {
    picture("whole.png", red, blue);
    folder.write("cut.png", folder.read("whole.png").substr(0, 60));
    folder.write("words.png", "no picture at all");
    for (const std::string name : {"absent.png", "words.png", "cut.png"}) {
        const auto show = [&] {
            const auto image = stage->make<Image>(name);
            draw();
        };
        EXPECT_THAT(show, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
    }
}

} // namespace
} // namespace inkaroo
