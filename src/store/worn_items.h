#pragma once

#include "store/save_file.h"

#include <optional>
#include <string>

namespace inkaroo {

// A slot wears only what the device owns: the outfit's rows name items by number ("6", or ",1,3" for the upgrades),
// and slot 0's "shop" lists the ids that were bought (",hat_6,upg_1").

// The first item that the row wears and that is not owned, such as "hat_7"; none for any other row.
std::optional<std::string> unownedItem(const SaveFile::Tables::value_type& global, const std::string& key,
                                       const std::string& value);

// The row without the items that are not owned: "nil" for a hat or an accessory.
std::string withoutUnowned(const SaveFile::Tables::value_type& global, const std::string& key,
                           const std::string& value);

} // namespace inkaroo
