#include "platform/desktop/textures.h"

#include <gmock/gmock.h>

#include <limits>

namespace inkaroo {
namespace {

// A picture drawn before it has reached the renderer is filled at once, in one band.
TEST(Textures, FillAsManyRowsAsTheRoomTakesAndAllThatAreLeftWithoutLimit) {
    struct Case {
        double room;
        int rows;
    };
    constexpr int width = 1280;
    constexpr int left = 1920;
    for (const auto& [room, rows] : {Case{std::numeric_limits<double>::infinity(), left}, Case{2.5 * width, 2},
                                     Case{0.2 * width, 1}, Case{3.0 * width * left, left}})
        EXPECT_EQ(rowsWithin(room, width, left), rows) << room;
}

} // namespace
} // namespace inkaroo
