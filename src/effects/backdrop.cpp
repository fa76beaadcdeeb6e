/*
 * Keeps one background picture at a time and replaces it when another file is asked for.
 */
#include "effects/backdrop.h"

#include "frame/holders.h"
#include "frame/loader.h"

namespace inkaroo {

void Backdrop::readyNext(Loader& loader, std::string_view file) {
    removeBackground();
    loader.getReady(file);
}

void Backdrop::addBackground(std::string_view file, double scale, bool zoomIn) {
    if (image && image->file() == file) return;
    image = holders.backgroundHolder->make<Image>(file);
    holders.backgroundHolder->x = 0;
    if (zoomIn) {
        image->setPosition(screenCentre);
        scope.tweenFrom(image, {.scale = scale}, {3000ms, Ease::easeOut}).detach();
    } else {
        // With its anchor at the left edge the picture grows to the right only, and its height is
        // not changed by `scale`.
        image->setAnchor(anchor::topLeft);
        image->xScale = scale;
    }
    holders.resetView();
}

} // namespace inkaroo
