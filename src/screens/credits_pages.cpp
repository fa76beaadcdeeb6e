/*
 * Holds the text of the credits as numbered pages and hands them out one at a time.
 */
#include "screens/credits_pages.h"

#include <array>

namespace inkaroo {
namespace {

// A bar starts a new line, and the blank lines keep both texts in step. On the fourth page each
// text has six lines, so "inko" goes with the first role and "the robot fish" with the one on the
// sixth line. An empty entry is a page-long gap. The roll speeds up at page 14, so a page added
// before that one shifts the number it relies on.
constexpr std::array<CreditsPage, 19> pages{{
    {.large = "a game by"},
    {.large = "team inko"},
    {.large = " | | | | |credits"},
    {.small = "concept and code| | | | |additional programming", .large = "inko| | | | |the robot fish"},
    {.small = "character design and animation| | | | |graphics and ingame music",
     .large = "the jellyfish| | | | |the mariachis"},
    {.small = "visual nitpicker| | | | |project management", .large = "the help star| | | | |the shop turtle"},
    {.small = "second project manager| | | | |voice diver guy", .large = "mother worm| | | | |the diver"},
    {.small = "stunt supervisor| | | | |stuntman #1", .large = "vedudiza|the taxi bird| | | |the boss"},
    {.small = "stuntman #2| | | | |stuntman #3", .large = "the first fish| | | | |the last fish"},
    {.small = "biological research| | | | |make-up artist", .large = "vodada| | | | |the pearl"},
    {.small = "first assistant director| | | | |facial hair supervisor",
     .large = "the pay rock| | | | |the professor| | | | |"},
    {},
    {.small = "special thanks to", .large = "sdl| |openal soft| |sqlite"},
    {.small = "game tested by", .large = "googletest| |ctest| |httplib| |mesa"},
    {.small = "also tested by", .large = "green cannon| |blue cannon| |purple cannon| |the chest"},
    {.small = "and tested by", .large = "the worms| |the shells| |the masked fish| |you"},
    {.small = "not to forget", .large = "ffmpeg and curl| |librsvg and sox| |fluidsynth| |"},
    {},
    {.small = "no fish were harmed.|they just look that way."},
}};

} // namespace

CreditsPage creditsPage(int number) {
    // Page 1 is index 0 and page 19 is index 18. A number of 0 wraps to the largest std::size_t,
    // so it fails the same check as 20 and gives a blank page.
    const auto index = static_cast<std::size_t>(number - 1);
    return index < pages.size() ? pages[index] : CreditsPage{};
}

} // namespace inkaroo
