#pragma once

#include "engine/bitmap_text.h"

#include <map>

namespace inkaroo {

class Holders;
struct Platform;

enum class CharsetName {
    font_letters,
    font_letters_small,
    font_moves,
    font_results,
    font_total_score,
    font_game_score,
    font_game_progress,
    font_level_numbers,
};

enum class FontName {
    letters,
    helpStar,
    moves,
    bonusGameTime,
    results,
    totalScore,
    bulletCount,
    pearl,
    gameScore,
    gamePearls,
    gameProgress,
};

// The charsets, and the named texts that all screens share. No charset has capitals.
class Fonts {
public:
    Fonts(Engine& owner, const Platform& device, Holders& layers) : engine(owner), platform(device), holders(layers) {}
    void onCreate();

    Charset& charset(CharsetName name) { return charsets.at(name); }

    // It lives for the whole run, whichever group its user moves it into, and is hidden while it is empty.
    const Ref<BitmapText>& getFont(FontName name) const { return texts.at(name); }
    // Replays the text's effects even when the words are the same.
    const Ref<BitmapText>& setText(FontName name, std::string_view text);
    const Ref<BitmapText>& setText(FontName name, int number);

    // The wobbling number on a level bubble.
    Owned<BitmapText> addLevelFont(Vec2 at, const Ref<Group>& group, std::string_view text);
    // These two are empty, and hang from the top centre of `textHolder`. The first enlarges `font_letters` for good.
    Owned<BitmapText> addCreditFont();
    Owned<BitmapText> addSmallCreditFont();

private:
    void addEffects();

    Engine& engine;
    const Platform& platform;
    Holders& holders;
    std::map<CharsetName, Charset> charsets;
    std::map<FontName, Owned<BitmapText>> texts;
};

} // namespace inkaroo
