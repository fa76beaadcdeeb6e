#include "platform/desktop/textures.h"

#include <malloc.h>

#include <deque>
#include <future>

namespace inkaroo {
namespace {

constexpr std::size_t decodingThreads = 6;
constexpr std::size_t bytesPerPixel = 4;
constexpr int smallestMappedBlock = 128 * 1024;

bool isText(const Picture& picture) {
    return picture.fontSize > 0;
}

SDL_BlendMode keepBy(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

} // namespace

SDL_BlendMode premultipliedBlend() {
    return keepBy(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

void Textures::preload() {
    // Left to itself the allocator keeps the memory of every picture that was decoded and freed, once for each thread.
    mallopt(M_MMAP_THRESHOLD, smallestMappedBlock);

    std::deque<std::pair<PictureRef, std::future<Surface>>> decoding;
    const auto uploadOldest = [&] {
        loaded.try_emplace(decoding.front().first, upload(decoding.front().second.get()));
        decoding.pop_front();
        ++decoded;
    };
    for (const PictureRef& picture : files.all()) {
        if (isBackdrop(picture->size)) continue;
        decoding.emplace_back(picture,
                              std::async(std::launch::async, [this, picture] { return files.decode(*picture); }));
        if (decoding.size() >= decodingThreads) uploadOldest();
    }
    while (!decoding.empty()) uploadOldest();
}

SDL_Texture* Textures::get(const PictureRef& picture) {
    if (const auto found = loaded.find(picture); found != loaded.end()) return found->second.get();
    if (const auto pending = preparing.find(picture); pending != preparing.end()) {
        const Surface pixels = pending->second.get();
        preparing.erase(pending);
        return adopt(picture, pixels);
    }
    if (!isText(*picture)) ++decoded;
    return adopt(picture, files.decode(*picture));
}

SDL_Texture* Textures::find(const PictureRef& picture) const {
    const auto found = loaded.find(picture);
    return found == loaded.end() ? nullptr : found->second.get();
}

void Textures::prepare(const PictureRef& picture) {
    if (loaded.contains(picture)) return;
    // The system font is not to be used from two threads.
    if (isText(*picture)) {
        get(picture);
        return;
    }
    const auto [pending, added] = preparing.try_emplace(picture);
    // The list of measured pictures keeps the picture alive, and the task should not.
    if (added)
        pending->second = std::async(std::launch::async, [this, &file = *picture] { return files.decode(file); });
    else if (pending->second.wait_for(std::chrono::seconds{0}) == std::future_status::ready)
        get(picture);
}

SDL_Texture* Textures::adopt(const PictureRef& picture, const Surface& pixels) {
    if (isText(*picture) || isBackdrop(picture->size)) passing.push_back(picture);
    return loaded.emplace(picture, upload(pixels)).first->second.get();
}

SDL_Texture* Textures::getMask(const PictureRef& picture) {
    Texture& mask = masks[picture];
    if (mask) return mask.get();
    const Surface pixels = files.decode(*picture);
    // Green stands for the brightness, and becomes the alpha.
    for (Uint32& pixel :
         std::span{static_cast<Uint32*>(pixels->pixels), static_cast<std::size_t>(pixels->w * pixels->h)})
        pixel = (pixel & 0xff00U) << 16U;
    mask = upload(pixels);
    SDL_SetTextureBlendMode(mask.get(), keepBy(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
    return mask.get();
}

void Textures::dropUnused() {
    // Held here once, and once by the list of measured pictures: it went before it was shown.
    std::erase_if(preparing, [](const auto& entry) { return entry.first.use_count() <= 2; });
    std::erase_if(passing, [&](const PictureRef& picture) {
        // Held here twice, and a file once more by the list of measured pictures.
        const bool unused = picture.use_count() <= (isText(*picture) ? 2 : 3);
        return unused && loaded.erase(picture) > 0;
    });
}

Texture Textures::create(int width, int height, SDL_TextureAccess access) const {
    Texture texture{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height)};
    if (!texture) throw std::runtime_error(std::string{"cannot make a texture: "} + SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), premultipliedBlend());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

std::size_t Textures::bytes() const {
    double pixels = 0;
    for (const auto& [picture, texture] : loaded) pixels += picture->size.x * picture->size.y;
    const auto density = static_cast<std::size_t>(files.density());
    return static_cast<std::size_t>(pixels) * bytesPerPixel * density * density;
}

Texture Textures::upload(const Surface& pixels) const {
    Texture texture = create(pixels->w, pixels->h, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
    if (SDL_BlendMode mode{}; SDL_GetSurfaceBlendMode(pixels.get(), &mode) == 0 && mode == SDL_BLENDMODE_NONE)
        SDL_SetTextureBlendMode(texture.get(), mode);
    return texture;
}

} // namespace inkaroo
