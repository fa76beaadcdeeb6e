#pragma once

#include <string>

namespace inkaroo {

// 1000 for an instant finish, falling evenly to 0 after a minute.
int levelScore(int frames);

// To the nearest tenth of a second, which is left out when it is 0: "0:05", "1:00.1".
std::string formatFrameTime(int frames);

} // namespace inkaroo
