#include "driver/temp_folder.h"
#include "engine/bitmap_text.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "platform/desktop/window.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace inkaroo {
namespace {

constexpr std::uint32_t black = 0x000000, white = 0xffffff, red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;

MATCHER_P(IsColour, expected, "") {
    *result_listener << std::hex << arg;
    return std::ranges::all_of(std::array{0U, 8U, 16U}, [&](unsigned shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xffU) - static_cast<int>(expected >> shift & 0xffU)) <= 2;
    });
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

    void draw() {
        window.draw([this](SdlCanvas& canvas) { engine.draw(canvas); });
        frame = window.readPixels();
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
