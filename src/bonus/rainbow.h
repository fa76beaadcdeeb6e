#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

// The rainbow and the wheel of coloured light that fade in behind the timed play.
class Rainbow : public GameObject {
public:
    explicit Rainbow(const Context& context);

    void wake();
    void freeze() { scope.cancelAll(); }

private:
    void cycleColour();

    Owned<Image> bow;
    Owned<Image> overlay;
    Colour target;
};

} // namespace inkaroo
