/*
 * Checks how a row of pictures is fitted to a screen narrower than 2:3. Positions count in content
 * units, 640 across, which are squeezed with the screen, so a picture that keeps its proportions
 * takes up more of them. The helpers build such pictures and screens, and rowFit returns one size
 * for the row and an x for each picture.
 */
#include "support/fake_phone.h"
#include "util/row_fit.h"

#include <gmock/gmock.h>

namespace inkaroo {
namespace {

// 100 wide on 2:3, about its fixed x.
constexpr RowPicture at(double x) {
    return {.fixedX = x, .left = -50, .right = 50};
}

// A screen that widens what keeps its proportions that many times.
Vec2 screenWidening(double widening) {
    // A widening of 1.5 gives 100 by 225, where a picture 100 wide covers 150 units, 75 to each
    // side.
    return {100, 150 * widening};
}

TEST(RowFit, BringsInWhatRunsPastASideAndShrinksWhatWouldThenMeetAnother) {
    struct Case {
        std::string_view what;
        double widening;
        std::vector<RowPicture> row;
        double size;
        std::vector<double> x;
    };
    // At 1.5, x 60 would start at -15 and moves to 75, and 580 would end at 655 and moves to 565.
    // x 30 already ran 20 past on 2:3, so it stops at 55.
    const Case cases[] = {
        {"on 2:3, as laid out, even past a side", 1, {at(30), at(200)}, 1, {30, 200}},
        {"apart and within", 1.5, {at(100), at(300)}, 1, {100, 300}},
        {"brought in from the left", 1.5, {at(60), at(300)}, 1, {75, 300}},
        {"brought in from the right", 1.5, {at(300), at(580)}, 1, {300, 565}},
        {"no further than it ran past on 2:3", 1.5, {at(30)}, 1, {55}},
        {"meeting its neighbour once brought in", 1.5, {at(60), at(200)}, 1 / 1.5, {60, 200}},
        {"meeting a stretched picture", 1.5, {at(200), {.fixedX = 270, .stretched = true}}, 1 / 1.5, {200, 270}},
        {"wider than the screen", 8, {at(320)}, 1 / 8.0, {320}},
    };
    FakePhone phone;
    for (const Case& tried : cases) {
        const Engine engine{phone.platform.pictures, 1, screenWidening(tried.widening)};
        const RowFit fit = rowFit(engine, tried.row);
        EXPECT_DOUBLE_EQ(fit.size, tried.size) << tried.what;
        EXPECT_THAT(fit.x, testing::Pointwise(testing::DoubleNear(1e-9), tried.x)) << tried.what;
    }
}

TEST(RowFit, LeavesAloneWhatOverlapsOn2x3AndWhatLiesInAnotherRow) {
    FakePhone phone;
    const Engine engine{phone.platform.pictures, 1, screenWidening(1.5)};
    RowPicture upper = at(100);
    upper.top = 0;
    upper.bottom = 50;
    RowPicture lower = at(180);
    lower.top = 60;
    lower.bottom = 110;
    // They share 130 to 150 across, but lie 10 apart in height.
    const std::array rows{upper, lower};
    EXPECT_EQ(rowFit(engine, rows).size, 1);
    const std::array overlapping{at(100), at(150)};
    EXPECT_EQ(rowFit(engine, overlapping).size, 1);
}

} // namespace
} // namespace inkaroo
