#pragma once

#include "store/save_file.h"

#include <optional>
#include <string_view>

namespace inkaroo {

// Such as "hat_6", or with numberOnly "6".
bool isItemId(std::string_view text, bool numberOnly);

// The version that its keys show, if they show one: 1 while any key or item name of version 1 remains, else the
// current one where the level keys have campaigns or the items ids.
std::optional<int> layoutVersion(const SaveFile::Tables& tables);

// The version of the file's layout: its version row's, or where it has none that its keys show. A file whose row
// was set back to 1 while it holds the current layout is current.
int versionOf(const SaveFile::Tables& tables);

} // namespace inkaroo
