/*
 * Prepares hidden flashes and plays each one once. Firing moves the image from the owner's
 * HitFlash into `fired`, which keeps it alive while its tweens run.
 */
#include "effects/hit.h"

#include "frame/holders.h"

namespace inkaroo {

HitFlash Hit::onAdd(double maxScale) {
    Owned<Image> image = holders.fxHolder->make<Image>("hit.png");
    image->blend = Blend::add;
    image->visible = false;
    image->setScale(0.2);
    return {std::move(image), maxScale};
}

void Hit::initHit(HitFlash& flash, Vec2 at) {
    // Firing empties the handle, so a second call ends here.
    if (!flash.image) return;
    std::erase_if(fired, [](const Owned<Image>& earlier) { return !earlier; });
    const Ref<Image> image = fired.emplace_back(std::move(flash.image));
    image->setPosition(at);
    image->visible = true;
    image->rotation = decoration.integer(1, 360);
    scope.tween(image, {.scale = flash.maxScale}, {200ms}, [image] { image->remove(); }).detach();
    // Starts late to end with the growth: 80 + 120 = 200 ms.
    scope.tween(image, {.alpha = 0}, {.time = 120ms, .delay = 80ms}).detach();
}

void Hit::destroy() {
    fired.clear();
}

} // namespace inkaroo
