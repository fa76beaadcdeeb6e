#pragma once

#include <string>
#include <string_view>

namespace inkaroo {

// The catalogue id of a version-1 item, such as "hat_2" for "hat.tophat", or only its number. Empty for any other name.
std::string shopItemNameToVersionTwo(std::string_view name, bool numberOnly);
// The id that a worn item of version 1 was bought as, where its conversion changed its kind: "hat_5" for "acc_5", the
// worn headphones. Empty for any other id.
std::string crossedKindId(std::string_view worn);

} // namespace inkaroo
