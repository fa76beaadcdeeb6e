/*
 * Converts typed save values to text and back. `write` picks its branch from the type at compile
 * time. `read` parses numbers, but for types with words it writes out the candidates from
 * `choices` and compares, so both directions share one spelling and cannot drift apart.
 */
#include "store/saved_values.h"

#include "util/strings.h"

#include <algorithm>
#include <limits>

namespace inkaroo {
namespace {

// Every value that a type with words can have.
constexpr auto choices(bool) {
    return std::array{false, true};
}
constexpr auto choices(MapType) {
    return mapTypes;
}
constexpr auto choices(GameMode) {
    return std::array{GameMode::fresh, GameMode::play};
}
constexpr auto choices(LevelMode) {
    return std::array{LevelMode::locked, LevelMode::open, LevelMode::played};
}
constexpr auto choices(LevelSelectMode) {
    return std::array{LevelSelectMode::moveTutorial, LevelSelectMode::normal};
}
constexpr auto choices(Consent) {
    return std::array{Consent::given, Consent::refused};
}
// The empty campaign is a value in its own right: "nil" reads as a present but empty choice, while
// an unknown word reads as no value at all.
constexpr auto choices(std::optional<Campaign>) {
    return std::array<std::optional<Campaign>, 3>{std::nullopt, Campaign::normal, Campaign::maya};
}

} // namespace

std::string_view toText(GameMode mode) {
    return mode == GameMode::fresh ? "new" : "play";
}

std::string_view toText(LevelMode mode) {
    switch (mode) {
    case LevelMode::locked: return "locked";
    case LevelMode::open: return "open";
    case LevelMode::played: return "played";
    }
    // Reached only by a value outside the enumerators, which is written as empty text.
    return {};
}

std::string_view toText(LevelSelectMode mode) {
    return mode == LevelSelectMode::moveTutorial ? "moveTutorial" : "normal";
}

std::string_view toText(Consent consent) {
    return consent == Consent::given ? "t" : "f";
}

// The test for `bool` has to come before the arithmetic one, because `bool` counts as arithmetic
// and would otherwise be written as a number.
template <class T>
std::string Saved<T>::write(const T& value) {
    if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_arithmetic_v<T>)
        return numberText(value);
    else if constexpr (std::is_enum_v<T>)
        return std::string{toText(value)};
    else
        return std::string{value ? toText(*value) : nothingChosen};
}

template <class T>
std::optional<T> Saved<T>::read(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string{text};
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
        // A number beyond the type reads as its nearest end, as one beyond its key's range does.
        const auto number = parseNumber(text);
        if (!number) return std::nullopt;
        // The clamp works on doubles before the cast, since casting a double beyond the range of
        // `int` is undefined: 3000000000 becomes 2147483647. `lowest` matters for `double`, whose
        // `min` is the smallest positive value.
        return static_cast<T>(
            std::clamp<double>(*number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    } else {
        for (const T choice : choices(T{}))
            if (text == write(choice)) return std::make_optional(choice);
        return std::nullopt;
    }
}

// The member bodies are in this source file, so a key of another type links only once it is
// instantiated here. A new enum also needs its `choices` and `toText`.
template struct Saved<std::string>;
template struct Saved<int>;
template struct Saved<double>;
template struct Saved<bool>;
template struct Saved<MapType>;
template struct Saved<GameMode>;
template struct Saved<LevelMode>;
template struct Saved<LevelSelectMode>;
template struct Saved<Consent>;
template struct Saved<std::optional<Campaign>>;

} // namespace inkaroo
