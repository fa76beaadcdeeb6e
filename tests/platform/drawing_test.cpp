/*
 * Draws small stages into an offscreen window and checks single pixels, or whole frames against
 * each other. The first tests cover geometry, colour, masks, shapes and text; the later ones
 * follow a picture from its decoding beside the drawing, through its way into a texture, to its
 * release. Those read the window's texture store: preparingFiles tells what is still on its way,
 * find whether a texture exists, and decodedFiles how often the drawing had to decode a picture
 * itself. Nodes whose handle a test empties are gone for the frames after the next engine step.
 */
#include "engine/bitmap_text.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "platform/drawing_fixture.h"

#include <filesystem>

namespace inkaroo {
namespace {

TEST_F(Drawing, FollowsOrderPivotRotationAndMirroring) {
    const auto under = stage->add<Image>(picture("green.png", green, green), Vec2{100, 100});
    const auto flag = stage->add<Image>(picture("flag.png", red, blue), Vec2{100, 100});
    draw();
    // The flag spans 50 to 150, so x = 60 lies in its left half: red as painted, blue once
    // mirrored.
    EXPECT_THAT(at(60, 100), IsColour(red));
    flag->xScale = -1;
    draw();
    EXPECT_THAT(at(60, 100), IsColour(blue));

    flag->xScale = 1;
    // With its left edge as pivot, the flag hangs from (100, 100) down to y = 200 after a quarter
    // turn, red to 150 and blue below. The green picture, now in front, covers it down to 150. At
    // (180, 100) the flag would show if it had not turned.
    flag->setAnchor(anchor::left);
    flag->rotation = 90;
    under->toFront();
    draw();
    EXPECT_THAT(at(100, 120), IsColour(green));
    EXPECT_THAT(at(100, 180), IsColour(blue));
    EXPECT_THAT(at(180, 100), IsColour(black));
}

TEST_F(Drawing, TintAlphaAndAdditiveBlendComeDownFromTheGroup) {
    // Centred on the origin, so it takes twice the content's size to cover the screen.
    stage->add<Box>(contentSize * 2, Colour{0, 100, 200});
    const auto group = stage->add<Group>(Vec2{100, 100});
    group->add<Image>(picture("white.png", white, white));
    group->tint = {200, 100, 0};
    group->alpha = 0.5;
    draw();
    // White tinted to (200, 100, 0) at half alpha gives (100, 50, 0), and half the background adds
    // (0, 50, 100): 100 in each channel.
    EXPECT_THAT(at(100, 100), IsColour(0x646464U));
    group->blend = Blend::add;
    draw();
    // Added instead, the background keeps its full (0, 100, 200), which makes (100, 150, 200).
    EXPECT_THAT(at(100, 100), IsColour(0x6496c8U));
}

TEST_F(Drawing, AMaskShowsAGroupOnlyWhereItIsWhite) {
    stage->add<Box>(contentSize * 2, Colour{0, 0, 255});
    const auto group = stage->add<Group>(Vec2{200, 200});
    group->add<Box>(Vec2{300, 300}, Colour{255, 0, 0});
    // The offset counts from the group, so the mask covers 150 to 250 across and 200 to 300 down,
    // white in its left half. The last point checked lies inside the red box but above the mask:
    // outside the mask nothing of the group shows.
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
    // The stroke straddles the edge at x = 150, from 146 to 154, so it also shows outside the box.
    EXPECT_THAT(at(152, 100), IsColour(green));
    // The corner's arc is centred on (80, 80); this point is about 40 away from it, beyond the
    // radius of 30 and half the stroke.
    EXPECT_THAT(at(52, 52), IsColour(black));
    EXPECT_THAT(at(350, 250), IsColour(blue));
    // Between the two arms of the line, which is not filled.
    EXPECT_THAT(at(300, 250), IsColour(black));
}

TEST_F(Drawing, BitmapTextCutsEachCharacterFromItsSheet) {
    // Frames belong to characters by their order in "rb": r is the red half, b the blue one. The
    // text starts with b, so taking frames by position in the text would show.
    Charset charset{
        files, {.file = picture("font.png", red, blue), .frames = {{0, 0, 50, 100}, {50, 0, 50, 100}}}, "rb", 50};
    const auto text = stage->make<BitmapText>(charset, TextStyle{});
    // The space takes 50, which puts the first r at 100 to 150, and the bar starts a new line, 100
    // further down.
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
    // Indexed by whether the pixel's centre lies within the bounds: element 0 counts white pixels
    // outside, element 1 those inside.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) lit.at(bounds.contains({x + 0.5, y + 0.5})) += at(x, y) == white;
    EXPECT_EQ(lit[0], 0);
    EXPECT_GT(lit[1], 500);
}

TEST_F(Drawing, AWindowOfAnotherShapeKeepsTheScreensOwn) {
    // A screen of 100 by 200 in the middle of a window of 400 by 200 leaves bars of 150 on either
    // side, so the content starts at x = 150 and ends at 250.
    Window wide{display, {100, 200}, {400, 200}, files};
    EXPECT_EQ(wide.toContent(150, 0), Vec2{});
    EXPECT_EQ(wide.toContent(250, 200), contentSize);
    // Centred on the origin, the box reaches half the content's size, which is the pixel (50, 100)
    // on this screen.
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
    // Nothing shows yet, but this draw starts the decoding. No wait follows, so the next draw has
    // to take up that work whether or not it is finished, instead of decoding again.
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
    // The cover's picture does not reach this point. A visible cover keeps everything beneath it
    // from being drawn, whatever its own size.
    EXPECT_THAT(at(300, 300), IsColour(black));
    cover->visible = false;
    draw();
    EXPECT_THAT(at(300, 300), IsColour(red));
    EXPECT_EQ(window.textures().decodedFiles(), 1) << "only the cover's own picture";
}

TEST_F(Drawing, AForeseenPictureIsOnlyDecodedAndShowsWithoutAStallOrIsLetGo) {
    const PictureRef coming = files.file(picture("coming.png", red, red));
    auto foreseen = stage->make<Foreseen>("coming.png");
    auto letGo = stage->make<Foreseen>(picture("passing.png", blue, blue));
    // Whoever else keeps the picture, as its measure is kept, holds nothing in the renderer.
    const PictureRef measure = files.file("passing.png");
    drawWhilePreparing(60);
    EXPECT_EQ(window.textures().preparingFiles(), 0) << "decoded, and waiting for nothing";
    EXPECT_THAT(at(50, 50), IsColour(black));
    EXPECT_EQ(window.textures().find(coming), nullptr) << "not sent to the renderer";

    // From here only the measure refers to this picture, and that must not keep its decoded
    // pixels.
    letGo = {};
    engine.step();
    const auto shown = stage->add<Image>("coming.png", Vec2{50, 50});
    draw();
    EXPECT_THAT(at(50, 50), IsColour(red));
    EXPECT_EQ(window.textures().decodedFiles(), 0);
    shown->setFile("passing.png");
    draw();
    EXPECT_THAT(at(50, 50), IsColour(blue));
    EXPECT_EQ(window.textures().decodedFiles(), 1) << "the one let go was dropped, and is decoded again";
}

// Opaque, red above the row `split` and blue from it down.
Pixels redOverBlue(int width, int height, int split) {
    Pixels pixels{width, height};
    // The index divided by the width is the row: at a width of 640 and a split of 800, texel
    // 512000 is the first blue one. A split of 0 makes all blue, one equal to the height all red.
    for (int i = 0; i < width * height; ++i) pixels.argb.push_back((i / width < split ? red : blue) | 0xff000000U);
    return pixels;
}

// Kept in three bytes a texel until it is sent, and widened on the way a few rows at a time.
TEST_F(Drawing, AnOpaquePictureIsHeldInThreeBytesATexelAndShowsEveryRowInItsPlace) {
    ASSERT_TRUE(savePng(redOverBlue(640, 960, 800), folder.path("opaque.png")));
    EXPECT_EQ(files.decode(*files.file("opaque.png"))->format->BytesPerPixel, 3);
    // Fills the screen texel for pixel, so the rows checked, 790 and 810, lie close on either side
    // of the split at 800; rows put in the wrong place would move that border.
    stage->add<Image>("opaque.png", Vec2{320, 480});
    draw();
    EXPECT_THAT(at(320, 790), IsColour(red));
    EXPECT_THAT(at(320, 810), IsColour(blue));
}

// As under a movie, when the stage is not drawn at all.
TEST_F(Drawing, APictureOnItsWayGoesWithItsPixelsInAFrameThatAsksNothingOfIt) {
    const auto foreseen = stage->make<Foreseen>(translucent("large.png", redOverBlue(4000, 2000, 1500)));
    drawWhilePreparing(600);
    ASSERT_EQ(window.textures().preparingFiles(), 0) << "decoded, and waiting";
    draw();
    EXPECT_EQ(window.textures().preparingFiles(), 0) << "still waiting while it is asked for";
    // A frame in which the engine draws nothing, so nobody asks for the waiting picture and its
    // pixels are dropped.
    window.draw([](SdlCanvas&) {});
    draw();
    EXPECT_EQ(window.textures().preparingFiles(), 1) << "decoded again";
}

// The renderer gives a texture back only once a frame has been drawn since it went.
TEST_F(Drawing, ABackdropThatWentLetsGoOfItsTextureAFrameBeforeTheNextOneIsMade) {
    auto shown = stage->make<Image>(translucent("before.png", redOverBlue(640, 960, 960)), Vec2{320, 480});
    draw();
    const auto foreseen = stage->make<Foreseen>(translucent("after.png", redOverBlue(640, 960, 0)));
    drawWhilePreparing(60);
    shown = {};
    const auto next = stage->add<Image>("after.png", Vec2{320, 480});
    // Clear, so that the picture is only got ready. One that shows would be needed in this very
    // frame and could not wait for the next.
    next->alpha = 0;
    engine.step();
    // The checks run inside the frame, straight after the engine has drawn, to tell this frame's
    // work from the next one's.
    window.draw([&](SdlCanvas& canvas) {
        engine.draw(canvas);
        EXPECT_EQ(window.textures().find(files.file("before.png")), nullptr);
        EXPECT_EQ(window.textures().find(files.file("after.png")), nullptr) << "made beside the one that went";
    });
    engine.step();
    window.draw([&](SdlCanvas& canvas) {
        engine.draw(canvas);
        EXPECT_NE(window.textures().find(files.file("after.png")), nullptr) << "made and filled in the next frame";
    });
}

TEST_F(Drawing, APictureGotReadyUnderTheCoverReachesTheRendererInStepsAndShowsWhole) {
    // Too large to be made and filled in one frame.
    const auto backdrop = stage->add<Image>(translucent("large.png", redOverBlue(4000, 2000, 1500)), Vec2{320, 160});
    // Brings 4000 by 2000 down to 640 by 320, across the top of the screen, with the split at row
    // 1500 now at 240.
    backdrop->setScale(0.16);
    const auto cover = stage->add<Image>(picture("cover.png", green, green), Vec2{320, 480});
    cover->setScale(6.4, 9.6);
    engine.setCover(cover);
    const int coveredFrames = drawWhilePreparing(60);
    EXPECT_GE(coveredFrames, 3) << "decoded, made, then filled twice";
    // Shows that the loop ended because the picture was ready and not because it ran out of
    // frames.
    EXPECT_EQ(window.textures().preparingFiles(), 0);

    cover->visible = false;
    draw();
    // Points near the edges of both colours, so that a part left unfilled would show.
    EXPECT_THAT((std::array{at(10, 10), at(630, 150), at(10, 250), at(630, 310)}),
                testing::ElementsAre(IsColour(red), IsColour(red), IsColour(blue), IsColour(blue)));
    EXPECT_EQ(window.textures().decodedFiles(), 1) << "only the cover's own picture";
}

TEST_F(Drawing, ABackdropGoesWithTheLastNodeThatShowsItWhoeverElseKeepsThePicture) {
    // Two screens wide.
    const PictureRef measure = files.file(translucent("backdrop.png", redOverBlue(1280, 960, 480)));
    auto backdrop = stage->make<Image>("backdrop.png", Vec2{640, 480});
    auto another = stage->make<Image>("backdrop.png", Vec2{0, 480});
    draw();
    ASSERT_NE(window.textures().find(measure), nullptr);
    backdrop = {};
    engine.step();
    draw();
    EXPECT_NE(window.textures().find(measure), nullptr) << "still shown";
    another = {};
    engine.step();
    draw();
    EXPECT_EQ(window.textures().find(measure), nullptr);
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
    // Includes a single texel and a strip one texel wide in the last column, where rounding tiles
    // to texels could lose something.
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

    // Grey, so that a difference shows whether it is darker or lighter.
    stage->add<Box>(contentSize * 2, Colour{128, 128, 128});
    Window wide{display, contentSize, {1600, 960}, files};
    for (const auto& [name, sparse] : {std::pair{"few", few}, std::pair{"dots", dots}}) {
        Pixels faint = sparse;
        // An alpha of 1 in 255 leaves no texel fully clear, so this copy is drawn whole. Over the
        // grey it darkens a channel by at most 1, within the 2 that the comparison allows.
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
                // Shows the other image alone under the same transform. The sparse one is made
                // visible again below, and the next round hides the whole one.
                std::swap(whole->visible, shown->visible);
                EXPECT_EQ(differingPixels(clipped, drawnIn(*target)), 0) << name << " " << xScale << " " << rotation;
                shown->visible = true;
            }
            // Proves that the two images took different paths; without this the comparison could
            // pass with both drawn whole.
            EXPECT_NE(target->textures().shownCells(files.file(shown->file())), nullptr);
            EXPECT_EQ(target->textures().shownCells(files.file(whole->file())), nullptr);
        }
    }
}

TEST_F(Drawing, AMissingOrDamagedPictureIsNamed) {
    picture("whole.png", red, blue);
    // 60 bytes still hold the signature and header of a PNG, so the file is recognised as a
    // picture and fails only later.
    folder.write("cut.png", folder.read("whole.png").substr(0, 60));
    folder.write("words.png", "no picture at all");
    for (const std::string name : {"absent.png", "words.png", "cut.png"}) {
        // Covers both making the node and drawing it, as either may throw. The handle goes with
        // the exception, so a bad picture is not left on the stage for the next name.
        const auto show = [&] {
            const auto image = stage->make<Image>(name);
            draw();
        };
        EXPECT_THAT(show, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
    }
}

} // namespace
} // namespace inkaroo
