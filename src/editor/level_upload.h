#pragma once

#include <cstdint>
#include <string>

namespace inkaroo {

struct HttpReply;
struct LevelData;

inline constexpr std::string_view levelUploadPath = "/app/levels/leveleditor.php";

// The endpoint expects the level's JSON as it is, without the form's encoding.
std::string levelUploadBody(const LevelData& level, std::int64_t currentTime);

// What to tell the developer of the server's reply.
std::string levelUploadOutcome(const HttpReply& reply);

} // namespace inkaroo
