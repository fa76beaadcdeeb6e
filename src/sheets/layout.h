#pragma once

#include "engine/geometry.h"
#include "engine/sheet.h"

#include <string>
#include <vector>

namespace inkaroo {

// Lays runs of frames out row by row. Each run starts where the one before it ended.
class SheetLayout {
public:
    SheetLayout(std::string file, Vec2 size);

    // A row that is full continues at the left edge, lower by the height of its last frame.
    SheetLayout& add(int count, Vec2 frameSize);
    SheetLayout& moveTo(Vec2 position);

    const Sheet& sheet() const { return laidOut; }

private:
    Sheet laidOut;
    Vec2 cursor;
};

// A sheet of equal frames.
Sheet createSpriteSheetData(std::string file, Vec2 size, int count, Vec2 frameSize);

// The whole numbers from a to b, upward or downward.
std::vector<int> getList(int a, int b);
// Those from a to b, then those from c to d.
std::vector<int> getList(int a, int b, int c, int d);

} // namespace inkaroo
