#pragma once

#include "engine/engine.h"
#include "frame/constants.h"

#include <limits>
#include <span>
#include <vector>

namespace inkaroo {

// A picture as it lies on the 2:3 screen: the x that stays put as it widens, and how far its edges reach from there.
// Without a height it lies beside every other of its row.
struct RowPicture {
    double fixedX = 0;
    double left = 0;
    double right = 0;
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    // It stretches with the screen, and so lies where it did on 2:3: something only to keep clear of.
    bool stretched = false;
};

// How pictures laid out on the 2:3 screen go on this one, kept in proportion.
struct RowFit {
    // The share of their size.
    double size = 1;
    // Where each picture's fixed x goes.
    std::vector<double> x;
};

// Whole, each picture that would run past a side brought in as far as it must, where they then still lie apart and
// within the sides as on 2:3; else shrunk as a whole to their look on 2:3, where they lie as they do there. On 2:3,
// and on a wider screen, all stays as laid out.
RowFit rowFit(const Engine& engine, std::span<const RowPicture> row, double leftSide = 0, double rightSide = screenW);

struct PictureFit {
    double x = 0;
    double size = 1;
};

// One picture, reaching `halfWidth` each way from `x` on 2:3, beside words that stretch with the screen and begin right
// of it, or end left of it, at `wordsX`.
PictureFit fitBesideWords(const Engine& engine, double x, double halfWidth, double wordsX);

} // namespace inkaroo
