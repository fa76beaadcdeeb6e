/*
 * Turns level enums into text by using each value as an index into a word list, so the words must
 * stand in the order of the enumerators.
 */
#include "levels/level_data.h"

#include <array>

namespace inkaroo {
namespace {

template <typename Enum, typename... Words>
std::string_view wordOf(Enum value, Words... words) {
    // at() throws std::out_of_range for a value past the last word instead of reading beyond the
    // array.
    return std::array{words...}.at(static_cast<std::size_t>(value));
}

} // namespace

std::string_view toText(LevelKind kind) {
    return wordOf(kind, "normal", "boss");
}

std::string_view toText(ReflectionEdge edge) {
    return wordOf(edge, "top", "bottom", "none");
}

std::string_view toText(PearlMode mode) {
    return wordOf(mode, "moving", "appearing", "circling", "circling_exit", "circling_boss");
}

std::string_view toText(CannonType type) {
    return wordOf(type, "normal", "blaster", "autoMove");
}

std::string_view toText(Direction direction) {
    return wordOf(direction, "left", "right");
}

} // namespace inkaroo
