#include "support/loudness_meter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>

namespace inkaroo {
namespace {

// As the game plays them, in LUFS and dBTP. Tracks, movies and tunes by their integrated loudness, spoken lines
// likewise, and the other effects by their loudest moment, in families a step apart.
constexpr double musicLoudness = -20;
constexpr double speechLoudness = musicLoudness + 6;
constexpr double loudestHit = musicLoudness;
constexpr double familyStep = 3;
// Each family's peaks stay this many steps under the ceiling, for the many that sound together.
constexpr double ceilingSteps = 2;
constexpr double tolerance = 1;
constexpr double truePeakCeiling = -1;
const std::map<std::string, int, std::less<>> stepsBelowTheHits{
    {"hits", 0}, {"taps", 1}, {"events", 1}, {"interface", 2}};

struct Baked {
    std::filesystem::path file;
    std::string recipe;
};

std::vector<Baked> baked(const std::string& folder, const std::string& source, const std::string& extension) {
    std::vector<Baked> found;
    for (const auto& entry : std::filesystem::directory_iterator(INKAROO_ASSET_SOURCES "/" + folder)) {
        if (entry.path().extension() != source) continue;
        std::ifstream text(entry.path());
        found.push_back({INKAROO_ASSETS "/" + entry.path().stem().string() + extension,
                         {std::istreambuf_iterator<char>(text), {}}});
    }
    if (found.empty()) throw std::runtime_error(folder + " holds no sources");
    return found;
}

std::optional<std::string> familyOf(const std::string& recipe) {
    std::smatch family;
    if (!std::regex_search(recipe, family, std::regex(R"(\nfamily (\w+))"))) return std::nullopt;
    return family[1];
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

bool spoken(const Baked& sound) {
    return sound.recipe.find("\nspoken") != std::string::npos;
}

// A tune that plays in place of the music, as the finish's jingle does.
bool tune(const Baked& sound) {
    return familyOf(sound.recipe) == "tunes";
}

// The other effects are the families' test's.
TEST(Loudness, TracksMoviesAndSpokenLinesAreAtTheirsUnderTheCeiling) {
    int levelled = 0;
    for (const auto& [folder, source, extension] :
         {std::tuple{"music", ".abc", ".wav"}, {"movies", ".toml", ".mp4"}, {"sounds", ".sfx", ".wav"}}) {
        const bool effects = source == std::string{".sfx"};
        for (const Baked& sound : baked(folder, source, extension)) {
            if (effects && !spoken(sound) && !tune(sound)) continue;
            SCOPED_TRACE(sound.file.filename());
            const Loudness measured = measureLoudness(sound.file);
            EXPECT_LE(measured.truePeak, truePeakCeiling);
            EXPECT_NEAR(measured.integrated, spoken(sound) ? speechLoudness : musicLoudness, tolerance);
            ++levelled;
        }
    }
    // Sixteen tracks, five movies, the diver's three lines and the finish's jingle.
    EXPECT_EQ(levelled, 25);
}

// Each effect as it plays, at full level in both channels: none louder than its family's place, no family's peaks
// above its own ceiling, and the families in order, hits over taps over the interface.
TEST(Loudness, EffectsPlayInFamiliesAStepApart) {
    std::map<std::string, std::vector<double>, std::less<>> loudest;
    for (const Baked& sound : baked("sounds", ".sfx", ".wav")) {
        if (spoken(sound) || tune(sound)) continue;
        const auto family = familyOf(sound.recipe);
        SCOPED_TRACE(sound.file.filename());
        ASSERT_TRUE(family && stepsBelowTheHits.contains(*family));
        const double below = familyStep * stepsBelowTheHits.find(*family)->second;
        const Loudness measured = measureLoudness(sound.file);
        EXPECT_LE(measured.loudestMoment, loudestHit - below + tolerance);
        EXPECT_LE(measured.truePeak, truePeakCeiling - ceilingSteps * familyStep - below);
        loudest[*family].push_back(measured.loudestMoment);
    }
    const double hits = median(loudest["hits"]);
    EXPECT_NEAR(hits, loudestHit, tolerance);
    EXPECT_GE(hits - median(loudest["taps"]), familyStep - tolerance);
    EXPECT_GE(median(loudest["taps"]) - median(loudest["interface"]), familyStep - tolerance);
    EXPECT_GE(hits - median(loudest["events"]), familyStep - tolerance);
}

} // namespace
} // namespace inkaroo
