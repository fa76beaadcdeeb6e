#include "platform/desktop/textures.h"

#include "platform/desktop/opaque_texels.h"

#include <SDL_cpuinfo.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <limits>

namespace inkaroo {
namespace {

constexpr std::size_t decodingThreads = 6;
constexpr std::size_t bytesPerPixel = 4;
constexpr int smallestMappedBlock = 128 * 1024;

bool blends(SDL_Surface& pixels) {
    SDL_BlendMode mode{};
    return SDL_GetSurfaceBlendMode(&pixels, &mode) != 0 || mode != SDL_BLENDMODE_NONE;
}

bool isText(const Picture& picture) {
    return picture.fontSize > 0;
}

SDL_BlendMode keepBy(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

} // namespace

int rowsWithin(double room, int width, int rowsLeft) {
    // Clamped before the cast, which could not hold an unlimited room.
    return static_cast<int>(std::clamp(std::floor(room / width), 1.0, static_cast<double>(rowsLeft)));
}

SDL_BlendMode premultipliedBlend() {
    return keepBy(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

Textures::Textures(SDL_Renderer* target, PictureFiles& source) : renderer(target), files(source) {
    // SDL works out what the processor can do when it is first asked, and not safely on two threads at once: a sound
    // converted here while a picture was decoded on another thread found no converter, one start in thirty.
    static_cast<void>(SDL_HasSSE2());
}

void Textures::preload() {
    // Left to itself the allocator keeps the memory of every picture that was decoded and freed, once for each thread.
    mallopt(M_MMAP_THRESHOLD, smallestMappedBlock);

    std::deque<std::pair<PictureRef, std::future<Decoded>>> decoding;
    const auto uploadOldest = [&] {
        Decoded file = decoding.front().second.get();
        loaded.try_emplace(decoding.front().first, Loaded{upload(file.pixels), std::move(file.coverage)});
        decoding.pop_front();
        ++decoded;
    };
    for (const PictureRef& picture : files.all()) {
        if (picture->comesWithItsScreen()) continue;
        decoding.emplace_back(picture, std::async(std::launch::async, [this, picture] { return decode(*picture); }));
        if (decoding.size() >= decodingThreads) uploadOldest();
    }
    while (!decoding.empty()) uploadOldest();
}

SDL_Texture* Textures::get(const PictureRef& picture) {
    if (const auto found = loaded.find(picture); found != loaded.end()) return found->second.texture.get();
    if (const auto pending = preparing.find(picture); pending != preparing.end()) {
        Arrival arrival = std::move(pending->second);
        preparing.erase(pending);
        if (!arrival.file.pixels) arrival.file = arrival.decoding.get();
        double unlimited = std::numeric_limits<double>::infinity();
        bringCloser(arrival, unlimited);
        return adopt(picture, {std::move(arrival.texture), std::move(arrival.file.coverage)});
    }
    if (isText(*picture)) return adopt(picture, {upload(files.decode(*picture))});
    ++decoded;
    Decoded file = decode(*picture);
    return adopt(picture, {upload(file.pixels), std::move(file.coverage)});
}

SDL_Texture* Textures::find(const PictureRef& picture) const {
    const auto found = loaded.find(picture);
    return found == loaded.end() ? nullptr : found->second.texture.get();
}

const Textures::Coverage* Textures::coverageOf(const PictureRef& picture) const {
    const auto found = loaded.find(picture);
    return found == loaded.end() ? nullptr : &found->second.coverage;
}

const ShownCells* Textures::shownCells(const PictureRef& picture) const {
    const Coverage* coverage = coverageOf(picture);
    return coverage && coverage->shown ? &*coverage->shown : nullptr;
}

const SDL_Rect* Textures::opaqueTexels(const PictureRef& picture) const {
    const Coverage* coverage = coverageOf(picture);
    return coverage && coverage->opaque ? &*coverage->opaque : nullptr;
}

Textures::Arrival* Textures::arrivalOf(const PictureRef& picture) {
    if (loaded.contains(picture) || isText(*picture)) return nullptr;
    const auto [pending, added] = preparing.try_emplace(picture);
    // The list of measured pictures keeps the picture alive, and the task should not.
    if (added)
        pending->second.decoding = std::async(std::launch::async, [this, &file = *picture] { return decode(file); });
    pending->second.asked = true;
    return &pending->second;
}

void Textures::prepare(const PictureRef& picture) {
    // The system font is not to be used from two threads.
    if (!loaded.contains(picture) && isText(*picture)) get(picture);
    Arrival* arrival = arrivalOf(picture);
    if (!arrival) return;
    arrival->wanted = true;
    if (!arrival->file.pixels) {
        if (arrival->decoding.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
        arrival->file = arrival->decoding.get();
    }
    // What went is let go first, so that its texture and this one are never held at once; the renderer gives a texture
    // back only once a frame has been drawn since it went.
    if (!arrival->texture) {
        dropUnused();
        if (!drawnSinceLetGo) return;
    }
    if (!bringCloser(*arrival, uploadRoom)) return;
    adopt(picture, {std::move(arrival->texture), std::move(arrival->file.coverage)});
    preparing.erase(picture);
}

void Textures::foresee(const PictureRef& picture) {
    arrivalOf(picture);
}

std::size_t Textures::preparingFiles() const {
    return static_cast<std::size_t>(std::ranges::count_if(preparing, [](const auto& entry) {
        const Arrival& arrival = entry.second;
        return arrival.wanted || (!arrival.file.pixels &&
                                  arrival.decoding.wait_for(std::chrono::seconds{0}) != std::future_status::ready);
    }));
}

bool Textures::holdsDecoded(const PictureRef& picture) const {
    if (loaded.contains(picture)) return true;
    const auto pending = preparing.find(picture);
    return pending != preparing.end() &&
           (pending->second.file.pixels ||
            pending->second.decoding.wait_for(std::chrono::seconds{0}) == std::future_status::ready);
}

// Makes the texture, then fills it a band of rows at a time, while there is room; says whether it is whole.
bool Textures::bringCloser(Arrival& arrival, double& room) {
    const SDL_Surface& pixels = *arrival.file.pixels;
    if (!arrival.texture) {
        if (room <= 0) return false;
        arrival.texture = textureFor(arrival.file.pixels);
        room -= pixels.w * pixels.h;
    }
    while (arrival.rowsFilled < pixels.h && room > 0) {
        const int rows = rowsWithin(room, pixels.w, pixels.h - arrival.rowsFilled);
        sendRows(*arrival.texture, pixels, arrival.rowsFilled, rows, widening);
        releaseRows(pixels, arrival.rowsFilled, rows);
        arrival.rowsFilled += rows;
        room -= rows * pixels.w;
    }
    return arrival.rowsFilled == pixels.h;
}

SDL_Texture* Textures::adopt(const PictureRef& picture, Loaded texture) {
    if (isText(*picture) || picture->comesWithItsScreen()) passing.push_back(picture);
    return loaded.emplace(picture, std::move(texture)).first->second.texture.get();
}

SDL_Texture* Textures::getMask(const PictureRef& picture) {
    Texture& mask = masks[picture];
    if (mask) return mask.get();
    Surface pixels = files.decode(*picture);
    // An opaque file keeps three bytes a texel.
    if (pixels->format->BytesPerPixel != sizeof(Uint32))
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // Green stands for the brightness, and becomes the alpha.
    for (Uint32& pixel :
         std::span{static_cast<Uint32*>(pixels->pixels), static_cast<std::size_t>(pixels->w * pixels->h)})
        pixel = (pixel & 0xff00U) << 16U;
    mask = upload(pixels);
    SDL_SetTextureBlendMode(mask.get(), keepBy(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
    return mask.get();
}

void Textures::endFrame() {
    drawnSinceLetGo = true;
    uploadRoom = uploadPerFrame;
    // One that went before it was shown goes, and so does one that no frame asks for any more, as under a movie; each
    // once its decoding is done, so that no frame waits for its thread.
    for (auto entry = preparing.begin(); entry != preparing.end();) {
        Arrival& arrival = entry->second;
        const bool decoding = !arrival.file.pixels && arrival.decoding.valid() &&
                              arrival.decoding.wait_for(std::chrono::seconds{0}) != std::future_status::ready;
        const bool gone = entry->first->heldBy == 0 || !std::exchange(arrival.asked, false);
        entry = gone && !decoding ? preparing.erase(entry) : std::next(entry);
    }
    dropUnused();
}

void Textures::dropUnused() {
    std::erase_if(passing, [&](const PictureRef& picture) {
        if (picture->heldBy > 0 || loaded.erase(picture) == 0) return false;
        if (picture->comesWithItsScreen()) drawnSinceLetGo = false;
        return true;
    });
}

Texture Textures::create(int width, int height, SDL_TextureAccess access, Uint32 format) const {
    Texture texture{SDL_CreateTexture(renderer, format, access, width, height)};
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

Textures::Decoded Textures::decode(const Picture& picture) const {
    Surface pixels = files.decode(picture);
    Coverage coverage = blends(*pixels)
                            ? Coverage{.shown = ShownCells::of(*pixels), .opaque = largestOpaqueTexels(*pixels)}
                            : Coverage{.opaque = SDL_Rect{0, 0, pixels->w, pixels->h}};
    return {std::move(pixels), std::move(coverage)};
}

Texture Textures::textureFor(const Surface& pixels) const {
    Texture texture = create(pixels->w, pixels->h, SDL_TEXTUREACCESS_STATIC, textureFormatFor(*pixels));
    if (!blends(*pixels)) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return texture;
}

Texture Textures::upload(const Surface& pixels) {
    Texture texture = textureFor(pixels);
    sendRows(*texture, *pixels, 0, pixels->h, widening);
    return texture;
}

} // namespace inkaroo
