/*
 * Measures loudness by running ffmpeg in a shell and picking numbers out of its log with regular
 * expressions. Both measurements share reportOf, which returns all that a command printed. The
 * verbose frame log supplies the momentary and short-term values, while the integrated loudness
 * and peak come from the summary at its end. A log without the expected figures becomes an
 * exception that carries the log.
 */
#include "support/loudness_meter.h"

#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>

namespace inkaroo {
namespace {

// The pipe carries standard output alone, so the ffmpeg commands add 2>&1 to get their log into
// it.
std::string reportOf(const std::string& command) {
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string report;
    std::array<char, 4096> buffer{};
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        report.append(buffer.data(), count);
    return report;
}

double loudestMoment(const std::string& report) {
    double loudest = -std::numeric_limits<double>::infinity();
    // Moments given as nan or -inf do not match and are passed over. From -23.1 and -18.4 the
    // result is -18.4; with no match at all it stays -inf.
    const std::regex moment(R"( M:\s*(-?[0-9.]+))");
    for (std::sregex_iterator found(report.begin(), report.end(), moment), end; found != end; ++found)
        loudest = std::max(loudest, std::stod((*found)[1]));
    return loudest;
}

double reading(const std::string& text) {
    return text == "nan" || text == "-inf" ? -std::numeric_limits<double>::infinity() : std::stod(text);
}

} // namespace

std::vector<double> shortTermLoudness(const std::filesystem::path& file) {
    const std::string report = reportOf("ffmpeg -nostdin -nostats -hide_banner -v verbose -i '" + file.string() +
                                        "' -map a:0 -af ebur128=framelog=verbose -f null - 2>&1");
    std::vector<double> found;
    const std::regex shortTerm(R"( S:\s*(-?[0-9.]+|-?inf|nan))");
    for (std::sregex_iterator at(report.begin(), report.end(), shortTerm), end; at != end; ++at)
        found.push_back(reading((*at)[1]));
    if (found.empty()) throw std::runtime_error(file.string() + " was not measured: " + report);
    return found;
}

Loudness measureLoudness(const std::filesystem::path& file) {
    const std::string quoted = "'" + file.string() + "'";
    // The leading 0 turns "1" into "01", which is still 1, and turns empty output into 0, so that
    // stoi does not throw and the failure is reported below.
    const bool mono = std::stoi("0" + reportOf("ffprobe -v error -select_streams a:0 -show_entries stream=channels "
                                               "-of csv=p=0 " +
                                               quoted)) == 1;
    // The end is padded, so that the last moment is measured whole.
    const std::string command = "ffmpeg -nostdin -nostats -hide_banner -v verbose -i " + quoted + " -map a:0 -af '" +
                                (mono ? "pan=stereo|c0=c0|c1=c0," : "") +
                                "apad=pad_dur=0.5,ebur128=peak=true:framelog=verbose' -f null - 2>&1";
    const std::string report = reportOf(command);
    std::smatch integrated, peak;
    // When there is no summary, rfind gives npos, which min cuts to the report's length. The
    // summary is then empty, and the searches fail instead of substr. The matches point into this
    // string, so it must outlive them.
    const std::string summary = report.substr(std::min(report.rfind("Summary:"), report.size()));
    if (!std::regex_search(summary, integrated, std::regex(R"(I:\s+(-?[0-9.]+) LUFS)")) ||
        !std::regex_search(summary, peak, std::regex(R"(Peak:\s+(-?[0-9.]+|-inf) dBFS)")))
        throw std::runtime_error(file.string() + " was not measured: " + report);
    return {std::stod(integrated[1]), loudestMoment(report.substr(0, report.size() - summary.size())),
            std::stod(peak[1])};
}

} // namespace inkaroo
