/*
 * Tells where each character lies in the three font images. Each sheet gets its file, its size and
 * one frame per character, added row by row, where a row shares its top edge and height. A frame
 * is matched to its character by position alone, so the order and number here must agree with the
 * character strings in the header.
 */
#include "sheets/font_sheets.h"

#include <initializer_list>

namespace inkaroo::sheets {
namespace {

struct Span {
    double x;
    double width;
};

// Appends to the frames already there, so the rows must be added in the order of the characters.
void addRow(Sheet& sheet, double y, double height, std::initializer_list<Span> spans) {
    for (Span span : spans) sheet.frames.push_back({span.x, y, span.width, height});
}

} // namespace

Sheet fontLetters() {
    Sheet sheet{.file = "font_letters.png", .size = {1024, 128}};
    // 20 frames, `a` to `t`.
    addRow(sheet, 0, 60, {{0, 53},   {54, 48},  {103, 51}, {155, 48}, {204, 45}, {250, 48}, {300, 53},
                          {354, 51}, {406, 24}, {431, 43}, {475, 48}, {524, 40}, {565, 61}, {627, 50},
                          {678, 61}, {740, 42}, {783, 64}, {848, 43}, {892, 41}, {934, 41}});
    // 24 more frames: `u` to `z`, the digits from 1 to 9 with 0 after them, and the eight signs.
    // That makes 44, the length of `fontLettersCharacters`.
    addRow(sheet, 61, 61, {{0, 49},   {50, 52},  {103, 62}, {166, 50}, {217, 49}, {267, 50}, {338, 25}, {364, 41},
                           {406, 41}, {448, 45}, {494, 42}, {536, 45}, {582, 39}, {622, 45}, {668, 44}, {713, 47},
                           {763, 19}, {790, 18}, {818, 18}, {840, 32}, {877, 18}, {900, 21}, {926, 47}, {978, 26}});
    return sheet;
}

Sheet fontMoves() {
    Sheet sheet{.file = "font_moves.png", .size = {512, 64}};
    // 11 frames: here the digits begin with 0, and the percent sign is last.
    addRow(sheet, 0, 46,
           {{0, 38},
            {38, 23},
            {62, 35},
            {99, 32},
            {132, 35},
            {169, 33},
            {204, 36},
            {240, 34},
            {274, 36},
            {310, 35},
            {345, 42}});
    return sheet;
}

Sheet fontNumbers() {
    Sheet sheet{.file = "font_results_white.png", .size = {512, 64}};
    // 13 frames: the digits from 0, the percent sign, then the point and the colon, both 17 wide.
    addRow(sheet, 0, 44,
           {{0, 37},
            {39, 21},
            {63, 33},
            {99, 32},
            {133, 33},
            {170, 31},
            {205, 34},
            {241, 33},
            {275, 34},
            {311, 34},
            {350, 32},
            {385, 17},
            {402, 17}});
    return sheet;
}

} // namespace inkaroo::sheets
