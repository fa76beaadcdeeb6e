/*
 * Builds the form body that uploads a level, and turns the server's reply into a line to show. The
 * level travels as a JSON dump in one form field, with the time as its id.
 */
#include "editor/level_upload.h"

#include "levels/level_data.h"
#include "platform/http.h"
#include "util/form.h"

#include <nlohmann/json.hpp>

namespace inkaroo {
namespace {

using nlohmann::json;

json toJson(Vec2 point) {
    return {{"x", point.x}, {"y", point.y}};
}

json toJson(const LevelData& level) {
    json fish = json::array();
    for (const FishEntry& entry : level.fish)
        fish.push_back({{"x", entry.at.x}, {"y", entry.at.y}, {"scale", entry.scale}});
    return {{"name", "test own creation!"},
            {"start", toJson(level.start)},
            {"finish", toJson(level.finish)},
            {"moves", level.moves},
            {"background", level.background},
            {"music", level.music},
            {"reflection", toText(level.reflection)},
            {"pearlModes", json::array()},
            {"fish", fish}};
}

} // namespace

std::string levelUploadBody(const LevelData& level, std::int64_t currentTime) {
    return tableToQueryString(
        {{"id", std::to_string(currentTime)}, {"method", "save"}, {"data", toJson(level).dump()}});
}

std::string levelUploadOutcome(const HttpReply& reply) {
    // With exceptions turned off, a body that is not JSON gives a discarded value. `contains` is
    // false on that, so it ends in the network message too.
    const json answer = json::parse(reply.body, nullptr, false);
    // `error` comes first and wins when a reply holds both fields; a field that is not a string is
    // passed over.
    if (!reply.networkError())
        for (const char* field : {"error", "result"})
            if (answer.contains(field) && answer[field].is_string()) return answer[field];
    return "Network error!";
}

} // namespace inkaroo
