#pragma once

#include <string>
#include <string_view>

namespace inkaroo {

// The catalogue id of a version-1 item, such as "hat_2" for "hat.tophat", or only its number. Empty for any other name.
std::string shopItemNameToVersionTwo(std::string_view name, bool numberOnly);

} // namespace inkaroo
