#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace inkaroo {

// What the frames of one screen cost to draw.
struct ScreenCost {
    std::string screen;
    std::size_t frames = 0;
    double medianMs = 0;
    double ninetyNinthMs = 0;
    // Against the same frames drawn as bare quads; none for a movie.
    std::optional<double> timesBare;
};

struct DrawingCosts {
    std::vector<ScreenCost> screens;
    double allTimesBare = 0;
    std::size_t decodedInLevels = 0;
    long peakMemoryMiB = 0;
};

// Plays the whole game while drawing it on a device of that screen, and measures the frames of each screen, the files
// that were decoded in the middle of a level, and the peak memory of the process.
DrawingCosts surveyDrawing(Vec2 screen);

// So that each survey can run in a process of its own, whose peak memory is its own.
std::string toText(const DrawingCosts& costs);
DrawingCosts drawingCostsFrom(const std::string& text);

// Each under its name.
using NamedCosts = std::vector<std::pair<std::string, DrawingCosts>>;

// The surveys side by side.
void printDrawingCosts(const NamedCosts& surveys);

} // namespace inkaroo
