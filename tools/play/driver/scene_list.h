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

// What is visible on the device, bottom to top.
std::vector<SceneEntry> listScene(const Device& device);

} // namespace inkaroo
