#pragma once

#include <string_view>

namespace inkaroo {

// The names are written between the lines of the roles, so both leave blank lines for each other.
struct CreditsPage {
    std::string_view small = " ";
    std::string_view large = " ";
};

// Pages count from 1, and are blank past the last.
CreditsPage creditsPage(int number);

} // namespace inkaroo
