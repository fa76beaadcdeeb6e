/*
 * Makes the black sheet that lies behind popups or stands alone.
 */
#include "widgets/modal.h"

#include "frame/constants.h"

namespace inkaroo {

Owned<Box> makeCurtain(const Ref<Group>& layer, double alpha) {
    auto curtain = layer->make<Box>(contentSize, Colour::black(), screenCentre);
    curtain->alpha = alpha;
    // A popup's curtain starts at alpha 0 and has to block touches already.
    curtain->touchableWhenClear = true;
    curtain->touchHandlers.connect([](const Touch&) { return true; }).detach();
    return curtain;
}

} // namespace inkaroo
