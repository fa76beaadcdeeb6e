/*
 * Draws scenes with culling on and off and compares the pixels and the amount of painting. The
 * fixture prepares the pictures, a table builds the scenes from them and says whether culling must
 * save anything, and drawnWith() renders a scene one way and reports the result. At the end the
 * opaque rectangle found for the board is compared with the one it was made with.
 */
#include "engine/image.h"
#include "engine/shapes.h"
#include "platform/drawing_fixture.h"

#include <functional>

namespace inkaroo {
namespace {

class Culling : public Drawing {
protected:
    struct Drawn {
        Pixels pixels;
        // Counts painting, not visible pixels: a spot painted twice counts twice, which is how
        // hidden work shows up.
        std::int64_t painted = 0;
    };

    Drawn drawnWith(Window& target, bool culling) {
        // Carries the canvas out of the callback so that its count can be read after the draw.
        // This needs the callback to have run and the canvas to outlive draw().
        const SdlCanvas* used = nullptr;
        target.draw([&](SdlCanvas& canvas) {
            canvas.cullHidden(culling);
            engine.draw(canvas);
            used = &canvas;
        });
        return {target.readPixels(), used->paintedPixels()};
    }

    // Leaves a rim of 20 at the left and right and 30 at the top and bottom of the 300 by 260
    // board.
    static constexpr SDL_Rect core{20, 30, 260, 200};
    const std::string under = picture("under.png", red, blue);
    // Opaque within the core, with a half clear rim that a filtered pixel mixes with it.
    const std::string board = translucent("board.png", opaqueWithRim(300, 260, core, 6));
    // As large as the board, but with an alpha of 0x80 throughout, so it has no opaque part that
    // could hide anything.
    const std::string glass =
        translucent("glass.png", Pixels{300, 260, std::vector<std::uint32_t>(300 * 260, 0x80406080U)});
    const std::string dots = translucent(
        "dots.png", clearBut({{10, 10, 40, 40, green}, {200, 150, 30, 60, white}, {350, 300, 40, 90, red}}));
    const std::string mask = picture("mask.png", white, black);
    // Twelve dots, each far enough from the others to be drawn within a clip of its own.
    // clang-format off
    const std::string grid = translucent("grid.png", clearBut({
        {12, 44, 8, 8, green}, {140, 44, 8, 8, green}, {268, 44, 8, 8, green}, {390, 44, 8, 8, green},
        {12, 172, 8, 8, green}, {140, 172, 8, 8, green}, {268, 172, 8, 8, green}, {390, 172, 8, 8, green},
        {12, 300, 8, 8, green}, {140, 300, 8, 8, green}, {268, 300, 8, 8, green}, {390, 300, 8, 8, green}}));
    // clang-format on
};

// Each scene, drawn with what is hidden left out and drawn whole, gives the same pixels, in a window of the content's
// shape and in one that shows it between bars; and culling spares pixels only where it should.
TEST_F(Culling, LeavesOutOnlyWhatAnOpaquePictureAboveHidesAndChangesNoPixel) {
    const auto onBoard = [this](Group& scene, double xScale, double yScale, double rotation = 0) {
        // The centre lies off whole pixels, so the board's edges are blended with what is beneath.
        // A cut that reached too far would change those pixels.
        const auto image = scene.add<Image>(board, Vec2{321.3, 477.6});
        image->setScale(xScale, yScale);
        image->rotation = rotation;
        return image;
    };
    const auto beneath = [this](Group& scene, double rotation = 0) {
        const auto image = scene.add<Image>(under, Vec2{320, 480});
        image->setScale(4);
        image->rotation = rotation;
    };
    const auto maskedGroup = [this](Group& scene) {
        const auto group = scene.add<Group>(Vec2{320, 480});
        group->setMask(mask, {});
        return group;
    };
    struct Scene {
        const char* name;
        std::function<void(Group&)> build;
        bool spares;
    };
    const std::vector<Scene> scenes{
        {"opaque over opaque",
         [&](Group& scene) {
             beneath(scene);
             onBoard(scene, 1.37, 1.21);
         },
         true},
        {"magnified over opaque",
         [&](Group& scene) {
             // The board's core becomes 260 * 3.1 = 806 wide and 200 * 2.6 = 520 high, so this
             // picture still shows above and below it.
             scene.add<Image>(under, Vec2{320, 480})->setScale(6, 9.6);
             onBoard(scene, 3.1, 2.6);
         },
         true},
        {"mirrored over opaque",
         [&](Group& scene) {
             beneath(scene);
             // A negative scale swaps the left and right edges, and the cut must still come out as
             // a proper rectangle for pixels to be spared.
             onBoard(scene, -1.2, 0.9);
         },
         true},
        {"upright over turned",
         [&](Group& scene) {
             // The hidden picture may be turned, since only the cover has to be upright.
             beneath(scene, 30);
             onBoard(scene, 1.37, 1.21);
         },
         true},
        {"turned over opaque",
         [&](Group& scene) {
             beneath(scene);
             // A turned core is no longer an upright rectangle, so it hides nothing as far as
             // culling goes.
             onBoard(scene, 1.37, 1.21, 20);
         },
         false},
        {"fading in",
         [&](Group& scene) {
             beneath(scene);
             onBoard(scene, 1.37, 1.21)->alpha = 0.6;
         },
         false},
        {"added",
         [&](Group& scene) {
             beneath(scene);
             // Adding mixes the board with the colours beneath, so those have to be painted even
             // under its opaque core.
             onBoard(scene, 1.37, 1.21)->blend = Blend::add;
         },
         false},
        {"translucent",
         [&](Group& scene) {
             beneath(scene);
             scene.add<Image>(glass, Vec2{321.3, 477.6})->setScale(1.37, 1.21);
         },
         false},
        {"masked group over content",
         [&](Group& scene) {
             beneath(scene);
             // Positions within a group are relative to it, so the board goes to zero to stay in
             // the middle. The mask decides where it shows, so its own opaque core proves nothing.
             onBoard(*maskedGroup(scene), 1.37, 1.21)->setPosition({});
         },
         false},
        {"shape beneath",
         [&](Group& scene) {
             scene.add<Box>(Vec2{400, 400}, Colour{0, 128, 255}, Vec2{320, 480});
             onBoard(scene, 1.37, 1.21);
         },
         true},
        {"shape in a masked group beneath",
         [&](Group& scene) {
             // The same kind of box is spared when it stands free; inside a masked group it is
             // painted whole.
             maskedGroup(scene)->add<Box>(Vec2{300, 300}, Colour{0, 128, 255});
             onBoard(scene, 1.37, 1.21);
         },
         false},
        {"tiles beneath",
         [&](Group& scene) {
             scene.add<Image>(dots, Vec2{320, 480})->setScale(1.6);
             onBoard(scene, 1.37, 1.21);
         },
         true},
        // The twelve clips and the board's cut overlap in more than the cap allows: the clips alone paint less.
        {"tiles under a cut past the cap",
         [&](Group& scene) {
             scene.add<Image>(grid, Vec2{320, 480})->setScale(1.6);
             // Moves the board down by 50 from its usual place, which changes how its cut meets
             // the rows of dots.
             onBoard(scene, 1.37, 1.21)->setPosition({321.3, 527.6});
         },
         false},
    };

    // Much wider than the content, so the content is scaled and shifted differently than in the
    // first window.
    Window wide{display, contentSize, {1600, 960}, files};
    for (const Scene& row : scenes) {
        const auto scene = stage->make<Group>();
        row.build(*scene);
        // The scene is built once and drawn four times, twice in each window, so drawing must not
        // alter it.
        for (Window* target : {&window, &wide}) {
            const Drawn culled = drawnWith(*target, true);
            const Drawn whole = drawnWith(*target, false);
            const auto differing = std::ranges::mismatch(culled.pixels.argb, whole.pixels.argb);
            // The iterator reaches the end if no pixel differs; otherwise its offset is the index
            // of the first one that does.
            EXPECT_EQ(differing.in1, culled.pixels.argb.end())
                << row.name << ": first differs at pixel " << differing.in1 - culled.pixels.argb.begin();
            const std::int64_t spared = whole.painted - culled.painted;
            // Cutting a picture into pieces must not paint more than drawing it whole.
            EXPECT_GE(spared, 0) << row.name;
            // Works both ways: a scene marked false must spare nothing at all, not merely little.
            EXPECT_EQ(spared > 0, row.spares) << row.name << ": " << spared << " pixels spared";
        }
    }
    // Asked for after the scenes, when the window has already drawn the board.
    const SDL_Rect* found = window.textures().opaqueTexels(files.file(board));
    ASSERT_NE(found, nullptr);
    // SDL_Rect is a plain C struct without a comparison, so its four fields are compared as an
    // array. The half clear rim must not be counted in.
    EXPECT_THAT((std::array{found->x, found->y, found->w, found->h}),
                testing::ElementsAre(core.x, core.y, core.w, core.h));
}

} // namespace
} // namespace inkaroo
