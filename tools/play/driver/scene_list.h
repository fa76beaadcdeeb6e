#pragma once

#include "engine/canvas.h"

#include <vector>

namespace inkaroo {

class Device;

// One thing on screen.
struct SceneEntry {
    // A file name, or the words of a text.
    std::string name;
    bool isText = false;
    // In content units.
    Rect bounds;
};

// What is visible on the device, bottom to top. With `everything`, also what is drawn beside the screen, and the
// shapes, such as a curtain, by the name "shape".
std::vector<SceneEntry> listScene(const Device& device, bool everything = false);

} // namespace inkaroo
