/*
 * Checks how words become placed characters: first the bare layout, then text nodes on a stage
 * with their origin, scale, entrance and wobble. Sizes are small round numbers, so that each
 * expected position can be worked out by hand.
 */
#include "engine/bitmap_text.h"
#include "engine/engine_fixture.h"

namespace inkaroo {
namespace {

// Every character is 10 wide and 20 high, and a blank is 10 wide.
class BitmapTexts : public EngineFixture {
protected:
    // The laid-out characters, with a "/" for each step down.
    std::string lines(std::string_view words, double wrapWidth) {
        std::string read;
        // The first line's centre is at 10, half a character down, and each further 20 is one
        // line. A glyph at 50 therefore adds two slashes.
        double y = 10;
        for (const auto& glyph : layOut(words, charset, {.wrapWidth = wrapWidth}).glyphs) {
            for (; y < glyph.centre.y; y += 20) read += '/';
            read += glyph.character;
        }
        return read;
    }
    static const Node& character(const Ref<BitmapText>& text, std::size_t index) {
        return *text->children().front()->asGroup()->children().at(index);
    }

    Charset charset{engine.pictures, {.file = "font.png", .frames = std::vector<Rect>(3, {0, 0, 10, 20})}, "ab-", 10};
};

TEST_F(BitmapTexts, BreakAtBarsBlanksAndDashes) {
    EXPECT_EQ(lines("||a||b", 0), "a//b");
    // "aa bb" is exactly 50 wide and still fits. Blanks give no glyph, so they are missing from
    // the result.
    EXPECT_EQ(lines("aa bb aa", 50), "aabb/aa");
    EXPECT_EQ(lines("aa-bbb", 50), "aa-/bbb");
    EXPECT_EQ(lines("aaaaaaa", 50), "aaaaaaa");
    // Characters outside the charset are skipped and take no width, which leaves "a b" with 30.
    EXPECT_EQ(lines("aXXXXXX b", 50), "ab");
}

TEST_F(BitmapTexts, ArePlacedByOriginAndFlowAndFollowTheirCharsetsScale) {
    const TextStyle style{.origin = anchor::bottom, .flow = Flow::right, .charSpacing = 2, .lineSpacing = 5};
    const auto text = stage->make<BitmapText>(charset, style);
    text->setText("aaa|b");
    // Three characters and two gaps are 34 wide, two lines and their gap 45 high. The origin lies
    // at the bottom centre.
    EXPECT_EQ(text->localBounds(), (Rect{-17, -45, 34, 45}));
    EXPECT_EQ(character(text, 3).position(), (Vec2{12, -10}));
    charset.setScale(2);
    // Twice 40 plus the gap of 5: the line spacing is not scaled, and the text is laid out again
    // without a new setText.
    EXPECT_EQ(text->height(), 85);
    EXPECT_EQ(character(text, 0).xScale, 2);
    text->setText(" ");
    EXPECT_FALSE(text->visible);
}

TEST_F(BitmapTexts, ComeInCharacterByCharacterAtEveryChange) {
    const auto text = stage->make<BitmapText>(charset, TextStyle{});
    text->setTransition({.from = {.y = -50}, .time = 100ms, .charDelay = 200ms});
    text->setText("ab");
    run(3);
    // After 50 of 100 ms the character is halfway from -50 to its resting place at 10.
    EXPECT_DOUBLE_EQ(character(text, 0).y, -20);
    EXPECT_FALSE(character(text, 1).visible);
    run(15);
    // Setting the same words again does not restart the entrance; different words do.
    text->setText("ab");
    EXPECT_TRUE(character(text, 1).visible);
    EXPECT_EQ(character(text, 1).y, 10);
    text->setText("b");
    EXPECT_EQ(character(text, 0).y, -50);
}

TEST_F(BitmapTexts, WobbleAfterTheirDelayAndLeaveNothingBehind) {
    const Census before = engine.census();
    auto text = stage->make<BitmapText>(charset, TextStyle{});
    text->setWobble({.frequency = 250, .rotationRange = 10, .delay = 100ms});
    text->setText("ab");
    run(5);
    EXPECT_EQ(character(text, 1).rotation, 0);
    run(55);
    // The 4 is 1000 ms divided by 250: the delay holds the wobble back but is not taken off its
    // clock.
    EXPECT_NEAR(character(text, 1).rotation, 10 * std::sin(4 + 2), 1e-9);
    text->stopWobble();
    EXPECT_EQ(character(text, 1).rotation, 0);
    text->startWobble();
    text = {};
    EXPECT_EQ(engine.census(), before);
}

} // namespace
} // namespace inkaroo
