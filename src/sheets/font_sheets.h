#pragma once

#include "engine/sheet.h"

#include <string_view>

namespace inkaroo::sheets {

// The characters that each font's frames show, in order.
inline constexpr std::string_view fontLettersCharacters = "abcdefghijklmnopqrstuvwxyz1234567890!.,?':#-";
inline constexpr std::string_view fontMovesCharacters = "0123456789%";
inline constexpr std::string_view fontNumbersCharacters = "0123456789%.:";

Sheet fontLetters();
Sheet fontMoves();
Sheet fontNumbers();

} // namespace inkaroo::sheets
