/*
 * Lists the keys of the effects and finds the wave file for each. `soundKeys` expands the families
 * into single keys, and `soundFile` looks a key up among the exceptions before it derives the name
 * by rule. The sound engine loads exactly the keys listed here and throws for others, so a new
 * effect needs an entry in `families`, and one in `exceptions` only if its file is not the key in
 * snake case.
 */
#include "services/sound_files.h"

#include "util/strings.h"

#include <array>
#include <utility>

namespace inkaroo {
namespace {

// With a count it stands for that many keys, numbered from 1.
struct Family {
    std::string_view name;
    // 0 stands for a single key without a number; 1 would give a key that ends in 1.
    int count = 0;
};

// clang-format off
constexpr auto families = std::to_array<Family>({
    {"voice", 19}, {"clock"}, {"alarm"}, {"ghost"}, {"balloonPop"}, {"mexicanIntro"}, {"plop"}, {"pop", 3},
    {"circledrop"}, {"fly"}, {"scorePearl"}, {"monster"}, {"splut"}, {"acid", 5}, {"drip"}, {"cartoonJump"},
    {"pearlSing"}, {"pearlLaugh", 2}, {"scorecount"}, {"pok"}, {"good"}, {"drain"}, {"pearlCatched"}, {"bossLaugh"},
    {"newRecord"}, {"newRecord2"}, {"metal"}, {"cinemaSwoosh"}, {"slok", 2}, {"zoomIn"}, {"zoomOut"}, {"swish"},
    {"balloon"}, {"button"}, {"introHit"}, {"select"}, {"applause", 4}, {"boing"}, {"swim"}, {"cannon"}, {"hit", 2},
    {"no"}, {"cry"}, {"whee"}, {"wallHit"}, {"ouch", 9}, {"button_close"}, {"close"}, {"bossPunch"}, {"bossHit"},
    {"item_pickup"}, {"gateOpen"}, {"gunShot", 2}, {"explosion", 2}, {"toasty_voice", 3}, {"completed"},
});

// The keys whose file is not named after them.
constexpr auto exceptions = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"balloonPop", "balloonpop"}, {"newRecord", "newrecord"}, {"newRecord2", "newrecord2"}, {"gateOpen", "gateopen"},
    {"gunShot1", "gunshot1"}, {"gunShot2", "gunshot2"}, {"plop", "ploppie"}, {"good", "Randomize60"},
    {"acid1", "acid01"}, {"acid2", "acid02"}, {"acid3", "acid03"}, {"acid4", "acid04"}, {"acid5", "acid05"},
    {"slok1", "slok"}, {"introHit", "level_intro"}, {"completed", "level_completed"},
    {"applause1", "applause_nocheer"}, {"applause2", "applause_cheer"},
    {"applause3", "applause_laugh"}, {"applause4", "applause_laugh2"},
    {"no", "inko_no"}, {"cry", "inko_cry"}, {"whee", "inko_huh"},
    {"ouch1", "fishhit"}, {"ouch2", "fishhit2"}, {"ouch3", "fishhit3"}, {"ouch4", "fishhit4"}, {"ouch5", "fishhit5"},
    {"ouch6", "fishhit6"}, {"ouch7", "fishhit7"}, {"ouch8", "fishhit8"}, {"ouch9", "fishhit9"},
    {"bossPunch", "boss_punched"}, {"explosion1", "explosion"},
    {"toasty_voice1", "brulo_hooi"}, {"toasty_voice2", "brulo_haha_leuk"},
    {"toasty_voice3", "brulo_rotzooi_eem_op_man"},
    {"button_close", "zoom_in"}, {"close", "zoom_out"},
});
// clang-format on

std::string snakeCase(std::string_view key) {
    std::string name;
    for (const char character : key) {
        // Capitals mark where a word begins, so they are lowered only at the end: `cartoonJump`
        // becomes `cartoon_Jump`, then `cartoon_jump`. A digit gets no underscore, so `hit2` stays
        // as it is.
        if (character >= 'A' && character <= 'Z') name += '_';
        name += character;
    }
    return lowerCase(name);
}

std::string waveFile(std::string_view name) {
    return std::string{name} + ".wav";
}

} // namespace

std::vector<std::string> soundKeys() {
    std::vector<std::string> keys;
    for (const auto& [name, count] : families) {
        // `clock` has no count and stays `clock`, for which the loop below does nothing; `pop`
        // with 3 gives `pop1`, `pop2` and `pop3`.
        if (count == 0) keys.emplace_back(name);
        for (int number = 1; number <= count; ++number) keys.push_back(std::string{name} + std::to_string(number));
    }
    return keys;
}

std::string soundFile(std::string_view key) {
    // Compares the whole key, number included: `slok1` is an exception and gives `slok.wav`, while
    // `slok2` falls through to `slok2.wav`. `gateOpen` has to be listed because the rule would
    // give `gate_open.wav`.
    for (const auto& [exception, name] : exceptions)
        if (key == exception) return waveFile(name);
    return waveFile(snakeCase(key));
}

// Takes the name as it stands, with neither exceptions nor snake case: `music_boss` gives
// `music_boss.wav`.
std::string musicFile(std::string_view name) {
    return waveFile(name);
}

} // namespace inkaroo
