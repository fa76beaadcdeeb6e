/*
 * Chooses between OpenAL output and the silent base class, which still reads each effect in full
 * so that the game gets its true length.
 */
#include "platform/desktop/speaker.h"

#include "platform/desktop/openal_speaker.h"

#include <fmt/core.h>

namespace inkaroo {

std::unique_ptr<Speaker> Speaker::open(const AssetFolder& assets, SoundOutput output) {
    // Only a lacking device leads to silence; other exceptions reach the caller.
    try {
        if (output != SoundOutput::none) return std::make_unique<OpenAlSpeaker>(assets, output);
    } catch (const NoSoundDevice&) {
        fmt::print(stderr, "There is no sound device, so the game plays in silence.\n");
    }
    return std::make_unique<Speaker>(assets);
}

Sound Speaker::load(std::string_view file) {
    return {.length = lengthOf(readEffect(assets.path(file)).size())};
}

void Speaker::stream(std::string_view file, int /*channel*/, double /*volume*/) {
    const SoundReader checked{assets.path(file)};
}

} // namespace inkaroo
