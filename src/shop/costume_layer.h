#pragma once

#include <string_view>

namespace inkaroo {

// One picture of a costume, in front of the hero's body or behind it.
struct CostumeLayer {
    // Without ".png".
    std::string_view imageURL;
};

} // namespace inkaroo
