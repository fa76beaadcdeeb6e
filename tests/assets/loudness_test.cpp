#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>

namespace inkaroo {
namespace {

// As EBU R128 measures them, in LUFS and dBTP.
constexpr double musicLoudness = -16;
constexpr double speechLoudness = musicLoudness + 6;
constexpr double tolerance = 1;
constexpr double truePeakCeiling = -1;

struct Loudness {
    double integrated = NAN;
    double truePeak = NAN;
};

Loudness measure(const std::filesystem::path& file) {
    const std::string command = "ffmpeg -nostdin -nostats -hide_banner -i '" + file.string() +
                                "' -map a:0 -af ebur128=peak=true -f null - 2>&1";
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string report;
    for (char buffer[4096]; const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe.get());)
        report.append(buffer, count);
    std::smatch integrated, peak;
    const std::string summary = report.substr(std::min(report.rfind("Summary:"), report.size()));
    if (!std::regex_search(summary, integrated, std::regex(R"(I:\s+(-?[0-9.]+) LUFS)")) ||
        !std::regex_search(summary, peak, std::regex(R"(Peak:\s+(-?[0-9.]+|-inf) dBFS)")))
        throw std::runtime_error(file.string() + " was not measured: " + report);
    return {std::stod(integrated[1]), std::stod(peak[1])};
}

// A baked file for each source in that folder of assets/, with the loudness it is made to if it has one.
struct Baked {
    std::filesystem::path file;
    std::optional<double> target;
};

std::vector<Baked> baked(const std::string& folder, const std::string& source, const std::string& extension) {
    std::vector<Baked> found;
    for (const auto& entry : std::filesystem::directory_iterator(INKAROO_ASSET_SOURCES "/" + folder)) {
        if (entry.path().extension() != source) continue;
        std::ifstream text(entry.path());
        const std::string recipe{std::istreambuf_iterator<char>(text), {}};
        std::optional<double> target;
        if (source != ".sfx") target = musicLoudness;
        if (recipe.find("\nspoken") != std::string::npos) target = speechLoudness;
        found.push_back({INKAROO_ASSETS "/" + entry.path().stem().string() + extension, target});
    }
    if (found.empty()) throw std::runtime_error(folder + " holds no sources");
    return found;
}

TEST(Loudness, TracksMoviesAndSpokenLinesAreAtTheirsAndNoSoundPassesTheCeiling) {
    int levelled = 0;
    for (const auto& [folder, source, extension] :
         {std::tuple{"music", ".abc", ".wav"}, {"movies", ".toml", ".mp4"}, {"sounds", ".sfx", ".wav"}}) {
        for (const Baked& sound : baked(folder, source, extension)) {
            SCOPED_TRACE(sound.file.filename());
            const Loudness measured = measure(sound.file);
            EXPECT_LE(measured.truePeak, truePeakCeiling);
            if (!sound.target) continue;
            EXPECT_NEAR(measured.integrated, *sound.target, tolerance);
            ++levelled;
        }
    }
    // Sixteen tracks, five movies and the diver's three lines.
    EXPECT_EQ(levelled, 24);
}

} // namespace
} // namespace inkaroo
