/*
 * Finds places for pictures that keep their proportions on a screen narrower than 2:3, where they
 * take up more content units sideways. `rowFit` first moves each picture inward on its own, then
 * looks for pairs that have come to overlap. One failure in either step shrinks the whole row
 * instead.
 */
#include "util/row_fit.h"

#include "util/ratio_pose.h"

#include <algorithm>
#include <array>

namespace inkaroo {
namespace {

struct Span {
    double left = 0;
    double right = 0;
};

// With a widening of 1.25, a picture reaching 40 each way from 100 spans 50 to 150; a stretched
// one keeps 60 to 140.
Span spanOf(const RowPicture& picture, double widening) {
    const double by = picture.stretched ? 1 : widening;
    return {picture.fixedX + picture.left * by, picture.fixedX + picture.right * by};
}

bool sideBySide(const RowPicture& a, const RowPicture& b) {
    return a.top < b.bottom && b.top < a.bottom;
}

// Edges that touch count as apart.
bool apart(Span a, Span b) {
    return a.right <= b.left || b.right <= a.left;
}

} // namespace

RowFit rowFit(const Engine& engine, std::span<const RowPicture> row, double leftSide, double rightSide) {
    RowFit asLaidOut;
    for (const RowPicture& picture : row) asLaidOut.x.push_back(picture.fixedX);
    const double widening = engine.contentScaleX();
    if (widening <= 1) return asLaidOut;
    // The size is 1 / `widening` here, which cancels the widening, so the original places fit
    // again.
    const RowFit shrunk{narrowFit(engine), asLaidOut.x};

    RowFit fit = asLaidOut;
    std::vector<Span> spans;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Within the sides as far as it was on 2:3.
        const Span was = spanOf(row[i], 1);
        const Span within{std::min(leftSide, was.left), std::max(rightSide, was.right)};
        Span span = spanOf(row[i], widening);
        // A span of -10 to 90 within 0 to 640 moves by 10. If it overruns both sides, or is pushed
        // past the other one, the check below gives up.
        const double shift = std::max(0.0, within.left - span.left) - std::max(0.0, span.right - within.right);
        span = {span.left + shift, span.right + shift};
        if (span.left < within.left || span.right > within.right) return shrunk;
        spans.push_back(span);
        fit.x[i] += shift;
    }
    // Pairs that already overlapped on 2:3 may go on doing so.
    for (std::size_t i = 0; i < row.size(); ++i)
        for (std::size_t j = i + 1; j < row.size(); ++j)
            if (sideBySide(row[i], row[j]) && apart(spanOf(row[i], 1), spanOf(row[j], 1)) && !apart(spans[i], spans[j]))
                return shrunk;
    return fit;
}

PictureFit fitBesideWords(const Engine& engine, double x, double halfWidth, double wordsX) {
    const RowPicture picture{.fixedX = x, .left = -halfWidth, .right = halfWidth};
    // The words are a point without width that does not move, a limit for the picture to stay
    // clear of.
    const RowPicture words{.fixedX = wordsX, .stretched = true};
    const bool wordsFirst = wordsX < x;
    const std::array<RowPicture, 2> row = wordsFirst ? std::array{words, picture} : std::array{picture, words};
    const RowFit fit = rowFit(engine, row);
    return {wordsFirst ? fit.x.back() : fit.x.front(), fit.size};
}

} // namespace inkaroo
