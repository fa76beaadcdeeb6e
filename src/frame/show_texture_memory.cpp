/*
 * When switched on, puts a label on the given layer and rewrites it twice a second with the
 * system's texture memory.
 */
#include "frame/show_texture_memory.h"

#include "engine/group.h"
#include "frame/constants.h"
#include "platform/system.h"

#include <fmt/core.h>

namespace inkaroo {
namespace {

constexpr Vec2 place{screenHalfW, 20};
constexpr double fontSize = 20;
// It must show on bright and on dark backdrops.
constexpr Colour ink{255, 40, 40};
constexpr Ms interval = 500ms;
// 10,485,760 bytes read as "textures 10.0 MB".
constexpr double megabyte = 1024 * 1024;

} // namespace

void ShowTextureMemory::onCreate(const Ref<Group>& layer, bool on) {
    // Off, there is neither a label nor a timer, so `refresh` never meets an empty `readout`.
    if (!on) return;
    readout = layer->make<Label>("textures", fontSize, place);
    readout->tint = ink;
    scope.every(interval, [this] { refresh(); }).detach();
}

void ShowTextureMemory::refresh() {
    readout->setText(fmt::format("textures {:.1f} MB", static_cast<double>(system.textureMemory()) / megabyte));
}

} // namespace inkaroo
