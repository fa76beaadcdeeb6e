#pragma once

#include <string>

namespace inkaroo {

// 32 hexadecimal digits that no other call, in any run, will give.
std::string randomId();

} // namespace inkaroo
