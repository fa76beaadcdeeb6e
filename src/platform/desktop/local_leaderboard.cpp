/*
 * Keeps the best scores of each category in a JSON file and lists them in a dialog. Nothing is
 * cached: a submission reads the whole board, changes one category and writes everything back.
 * Until signIn() has been called, submitting and showing both do nothing.
 */
#include "platform/desktop/local_leaderboard.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

namespace inkaroo {
namespace {

constexpr std::string_view boardsFile = "leaderboard.json";
constexpr std::size_t places = 5;

// By category, the best first.
using Boards = std::map<std::string, std::set<int, std::greater<>>>;

Boards readBoards(const DocumentsFolder& documents) {
    try {
        // Valid JSON of the wrong shape throws from get() and ends in the same catch as a syntax
        // error.
        return nlohmann::json::parse(documents.read(boardsFile).value_or("{}")).get<Boards>();
    } catch (const nlohmann::json::exception&) {
        // The saves hold the real scores, so a damaged board just starts afresh.
        return {};
    }
}

} // namespace

void LocalLeaderboard::submitScore(const std::string& category, int score) {
    if (!signedIn) return;
    Boards boards = readBoards(documents);
    auto& scores = boards[category];
    scores.insert(score);
    // The set is sorted downward, so its last entry is the lowest. With 90, 80, 70, 60 and 50 on
    // the board, 65 pushes out 50, while 40 is itself dropped. A score already there is held once.
    if (scores.size() > places) scores.erase(std::prev(scores.end()));
    documents.write(boardsFile, nlohmann::json(boards).dump(2));
}

void LocalLeaderboard::showLeaderboards(const std::string& /*timeScope*/) {
    if (!signedIn) return;
    Dialog view{
        .title = "Leaderboard", .paragraphs = {"The best of all time on this computer"}, .buttons = {{"Close"}}};
    const Boards boards = readBoards(documents);
    if (boards.empty()) view.paragraphs.emplace_back("No scores yet.");
    for (const auto& [category, scores] : boards)
        for (int place = 0; const int score : scores)
            view.paragraphs.push_back(fmt::format("{}. {} points", ++place, score));
    dialogs.show(std::move(view));
}

} // namespace inkaroo
