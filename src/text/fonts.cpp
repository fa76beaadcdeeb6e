/*
 * Builds the charsets and the shared texts from two tables, then gives some of the texts their
 * entrance and wobble effects. `onCreate` has to run before the other methods, because they look
 * names up with `at`, which throws for a missing entry. Texts of levels and credits are made on
 * request from the same charsets and belong to the caller, so `getFont` does not reach them.
 */
#include "text/fonts.h"

#include "engine/engine.h"
#include "frame/holders.h"
#include "platform/platform.h"
#include "sheets/font_sheets.h"

#include <array>

namespace inkaroo {
namespace {

using enum CharsetName;

struct CharsetEntry {
    CharsetName name;
    // A function rather than a sheet, so the table can be a constant and the sheet is fetched when
    // `onCreate` calls it.
    Sheet (*sheet)();
    std::string_view characters;
    double spaceWidth;
    double scale;
};

constexpr std::string_view plainLetters = "abcdefghijklmnopqrstuvwxyz1234567890!.,?";
constexpr std::string_view digits = "0123456789";
constexpr std::string_view percentages = "0123456789%";

// The scale belongs to the charset, not to the text, so texts of different sizes need charsets of
// their own even where they share a sheet, as `font_game_score` at 0.7 and `font_game_progress` at
// 0.49 do.
constexpr auto charsetTable = std::to_array<CharsetEntry>({
    {font_letters, sheets::fontLetters, plainLetters, 25, 0.58},
    {font_letters_small, sheets::fontLetters, sheets::fontLettersCharacters, 25, 0.4},
    {font_moves, sheets::fontMoves, digits, 12, 1.4},
    {font_results, sheets::fontNumbers, sheets::fontNumbersCharacters, 12, 1},
    {font_total_score, sheets::fontNumbers, percentages, 12, 0.85},
    {font_game_score, sheets::fontNumbers, percentages, 12, 0.7},
    {font_game_progress, sheets::fontNumbers, percentages, 12, 0.49},
    {font_level_numbers, sheets::fontNumbers, percentages, 12, 0.85},
});

struct TextEntry {
    FontName name;
    CharsetName charset;
    Vec2 at;
    // Origin, flow, character spacing, line spacing and wrap width.
    TextStyle style;
    // A row that leaves this out gets the default `Colour`.
    Colour colour;
};

constexpr auto textTable = std::to_array<TextEntry>({
    {FontName::letters, font_letters, {320, 280}, {anchor::bottom, Flow::centre, 2, 5, 590}, Colour::black()},
    {FontName::helpStar, font_letters, {226, 0}, {anchor::centre, Flow::centre, 2, 5, 300}, Colour::black()},
    {FontName::moves, font_moves, {0, 0}, {anchor::left, Flow::left, 0, 1, 640}},
    {FontName::bonusGameTime, font_moves, {70, 35}, {anchor::left, Flow::left, 0, 1, 640}},
    {FontName::results, font_results, {50, -570}, {anchor::topLeft, Flow::left, 1, 26, 640}},
    {FontName::totalScore, font_total_score, {70, 8}, {anchor::topLeft, Flow::right, 0, 9, 640}},
    {FontName::bulletCount, font_total_score, {0, 0}, {anchor::centre, Flow::left, 0, 9, 640}},
    {FontName::pearl, font_total_score, {504, -19}, {anchor::topRight, Flow::left, 0, 9, 640}},
    {FontName::gameScore, font_game_score, {138, 334}, {anchor::topLeft, Flow::left, -1, 152, 640}},
    {FontName::gamePearls, font_game_score, {328, 334}, {anchor::topLeft, Flow::left, -1, 152, 640}},
    {FontName::gameProgress, font_game_progress, {391, 404}, {anchor::top, Flow::centre, -1, 162, 640}, {245, 190, 30}},
});

constexpr TextStyle levelNumberStyle{anchor::centre, Flow::centre, 1, 5, 150};
constexpr TextStyle creditStyle{anchor::top, Flow::centre, 2, 5, 620};
constexpr TextStyle smallCreditStyle{anchor::top, Flow::centre, 2, 23.31, 640};
constexpr Vec2 creditPlace{screenHalfW, 0};
constexpr double creditScale = 0.7;

// The callers share the ranges and choose the frequency.
constexpr TextWobble livelyWobble(double frequency) {
    return {.frequency = frequency, .rotationRange = 7.5, .scaleRange = {0.125, 0.125}, .positionRange = {2, 3}};
}

} // namespace

// The order matters: a text is made from its charset, and the effects are set on texts that must
// already be in the map.
void Fonts::onCreate() {
    for (const auto& entry : charsetTable) {
        // The charset is constructed inside the map. A `std::map` does not move its elements, so
        // references from `charset` stay valid as entries are added.
        charsets.try_emplace(entry.name, engine.pictures, entry.sheet(), entry.characters, entry.spaceWidth);
        charset(entry.name).setScale(entry.scale);
    }
    for (const auto& entry : textTable) {
        texts[entry.name] = holders.textHolder->make<BitmapText>(charset(entry.charset), entry.style, entry.at);
        getFont(entry.name)->tint = entry.colour;
    }
    addEffects();
}

// Gives effects to five of the shared texts. The scores, the counters and the progress get none
// here.
void Fonts::addEffects() {
    const auto& title = getFont(FontName::letters);
    title->setTransition({.from = {.y = 0, .scale = 4, .alpha = 0}, .time = 700ms, .curve = Ease::easeOut});
    title->setWobble({.rotationRange = 4.5, .scaleRange = {0.075, 0.075}, .positionRange = {1.2, 2.1}, .delay = 500ms});

    // The sideways offset is drawn once, when the effects are set up, so the transition holds one
    // fixed start between -80 and 80 instead of a new draw for each replay.
    const Pose tumble{.x = engine.decoration.integer(-80, 80), .y = 160, .scale = 4 / 0.7, .rotation = 200, .alpha = 0};
    getFont(FontName::helpStar)->setTransition({tumble, 240ms, Ease::easeOut, 60ms});

    // The drop starts opaque on Windows and at 0.3 elsewhere.
    const Pose drop{.y = -60, .scale = 6, .alpha = platform.system.name() == PlatformName::win ? 1 : 0.3};
    getFont(FontName::moves)->setTransition({drop, 1500ms, Ease::easeOutElasticTweeked, 110ms});

    const Pose rise{.y = 60, .scale = 2};
    getFont(FontName::bonusGameTime)->setTransition({rise, 1600ms, Ease::easeOutElastic, 110ms});

    const TextWobble sway{.frequency = 350,
                          .rotationRange = 2,
                          .scaleRange = {0.2, 0},
                          .positionRange = {3, 2},
                          .restartOnChange = false};
    getFont(FontName::results)->setWobble(sway);
}

const Ref<BitmapText>& Fonts::setText(FontName name, std::string_view text) {
    const auto& font = getFont(name);
    // A copy, because the words may be the text's own.
    const std::string words{text};
    // Equal words are cleared first, so that the next call is a real change: "5" over "5" goes
    // through "". Different words are set directly.
    if (font->text() == words) font->setText("");
    font->setText(words);
    return font;
}

const Ref<BitmapText>& Fonts::setText(FontName name, int number) {
    return setText(name, std::to_string(number));
}

Owned<BitmapText> Fonts::addLevelFont(Vec2 at, const Ref<Group>& group, std::string_view text) {
    auto number = group->make<BitmapText>(charset(font_level_numbers), levelNumberStyle, at);
    // Each number draws its own frequency, so the numbers of neighbouring bubbles do not swing in
    // step.
    number->setWobble(livelyWobble(engine.decoration.between(150, 300)));
    number->setText(text);
    return number;
}

Owned<BitmapText> Fonts::addCreditFont() {
    // This changes the shared charset from 0.58 to 0.7, and nothing here sets it back. The texts
    // `letters` and `helpStar` use the same charset.
    charset(font_letters).setScale(creditScale);
    auto credit = holders.textHolder->make<BitmapText>(charset(font_letters), creditStyle, creditPlace);
    credit->setWobble(livelyWobble(300));
    return credit;
}

Owned<BitmapText> Fonts::addSmallCreditFont() {
    // This one has a charset of its own at 0.4, so it needs no change of scale.
    return holders.textHolder->make<BitmapText>(charset(font_letters_small), smallCreditStyle, creditPlace);
}

} // namespace inkaroo
