#pragma once

#include <string>

namespace inkaroo {

class Driver;

// Carries out one command and answers with one line of JSON. A bad command answers {"error": ...}; what goes wrong in
// the game itself is thrown.
std::string answer(Driver& driver, const std::string& line);

std::string commandHelp();

} // namespace inkaroo
