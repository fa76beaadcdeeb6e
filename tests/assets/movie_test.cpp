/*
 * Checks the baked movies by running ffprobe and ffmpeg on them and reading what the commands
 * print. The same pipe reader yields text for the stream's properties, grey pixels for movement
 * and samples for sound. Every test runs once for each movie named at the end.
 */
#include "recording.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace inkaroo {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

class BakedMovie : public testing::TestWithParam<std::string> {
protected:
    // What the command prints when it is given the movie between its two halves.
    template <typename Element>
    static std::vector<Element> outputOf(const std::string& before, const std::string& after = "") {
        const std::string command = before + " '" INKAROO_ASSETS "/" + GetParam() + ".mp4' " + after;
        const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
        std::vector<Element> output;
        // Reads whole elements until the output ends and drops an incomplete last one. A command
        // that fails may give nothing, which is why the tests assert a least length before they
        // judge the content.
        for (Element element; std::fread(&element, sizeof element, 1, pipe.get()) == 1;) output.push_back(element);
        return output;
    }

    static std::string probe(const std::string& stream, const std::string& fields) {
        const auto text = outputOf<char>("ffprobe -v error -of csv=p=0 -select_streams " + stream +
                                         " -show_entries stream=" + fields);
        return {text.begin(), text.end()};
    }
};

TEST_P(BakedMovie, IsAPortraitH264WithAacOfTheSameLength) {
    ASSERT_THAT(probe("v", "codec_name,width,height,pix_fmt"), HasSubstr("h264,640,960,yuv420p"));
    ASSERT_THAT(probe("a", "codec_name"), HasSubstr("aac"));
    const double seconds = std::stod(probe("v", "duration"));
    EXPECT_THAT(seconds, AllOf(Ge(8), Le(20)));
    EXPECT_NEAR(std::stod(probe("a", "duration")), seconds, 0.1);
}

TEST_P(BakedMovie, MovesInEverySecond) {
    constexpr std::size_t area = 64 * 96;
    constexpr int plainChange = 40;
    constexpr int fewestChanged = 25;
    // One frame a second, shrunk to 64 by 96, makes 6144 bytes of one grey pixel each. Eight
    // seconds are therefore at least 49152 bytes.
    const auto greys =
        outputOf<unsigned char>("ffmpeg -nostdin -v error -i", "-vf fps=1,scale=64:96 -pix_fmt gray -f rawvideo -");
    ASSERT_GE(greys.size(), 8 * area);
    // Starts at the second frame, as the first has none before it. At byte 12288 the message names
    // second 2.
    for (std::size_t frame = area; frame < greys.size(); frame += area) {
        int changed = 0;
        for (std::size_t at = frame; at < frame + area; ++at)
            changed += std::abs(greys[at] - greys[at - area]) > plainChange;
        EXPECT_GE(changed, fewestChanged) << "in second " << frame / area;
    }
}

TEST_P(BakedMovie, IsAudibleThroughoutAndUnclipped) {
    // The rate and channels must match those asked of ffmpeg, and f64le must match the machine's
    // double, or the samples would be misread.
    const Recording sound = {.rate = 44100,
                             .channels = 2,
                             .samples = outputOf<double>("ffmpeg -nostdin -v error -i", "-ar 44100 -ac 2 -f f64le -")};
    ASSERT_GE(sound.seconds(), 8);
    EXPECT_GT(sound.quietest(1), -40);
    EXPECT_GT(sound.loudest(1), -22);
    EXPECT_LT(sound.peak(), 0.9);
}

INSTANTIATE_TEST_SUITE_P(, BakedMovie, testing::Values("movie_intro", "movie1", "movie2", "movie3", "movie4"),
                         [](const auto& movie) { return movie.param; });

} // namespace
} // namespace inkaroo
