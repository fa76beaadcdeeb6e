/*
 * Cuts a picture into frames by moving a cursor from left to right and down, and builds the number
 * lists that go up or down.
 */
#include "sheets/layout.h"

#include <utility>

namespace inkaroo {

SheetLayout::SheetLayout(std::string file, Vec2 size) : laidOut{.file = std::move(file), .size = size} {}

SheetLayout& SheetLayout::add(int count, Vec2 frameSize) {
    for (int i = 0; i < count; ++i) {
        laidOut.frames.push_back({cursor.x, cursor.y, frameSize.x, frameSize.y});
        cursor.x += frameSize.x;
        // Wraps once another frame of this width would not fit: in a width of 1024, the tenth
        // frame of 100 ends its row.
        if (cursor.x + frameSize.x > laidOut.size.x) cursor = {0, cursor.y + frameSize.y};
    }
    return *this;
}

SheetLayout& SheetLayout::moveTo(Vec2 position) {
    cursor = position;
    return *this;
}

Sheet createSpriteSheetData(std::string file, Vec2 size, int count, Vec2 frameSize) {
    return SheetLayout(std::move(file), size).add(count, frameSize).sheet();
}

std::vector<int> getList(int a, int b) {
    const int step = a < b ? 1 : -1;
    std::vector<int> list;
    // Stopping one step past b keeps b in the list; equal ends give one number.
    for (int number = a; number != b + step; number += step) list.push_back(number);
    return list;
}

std::vector<int> getList(int a, int b, int c, int d) {
    std::vector<int> list = getList(a, b);
    for (int number : getList(c, d)) list.push_back(number);
    return list;
}

} // namespace inkaroo
