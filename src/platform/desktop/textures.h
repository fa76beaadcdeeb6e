#pragma once

#include "platform/desktop/picture_files.h"

#include <SDL_render.h>

#include <future>
#include <unordered_map>

namespace inkaroo {

using Texture = CHandle<SDL_Texture, SDL_DestroyTexture>;

// The pictures that the renderer holds. Backdrops and texts come when they are first drawn and go when nothing shows
// them any more; everything else stays. An opaque picture's texture does not blend, unless it is drawn translucent.
class Textures {
public:
    Textures(SDL_Renderer* target, PictureFiles& source) : renderer(target), files(source) {}

    // Loads all that stays, so that nothing is decoded in the middle of a level.
    void preload();
    SDL_Texture* get(const PictureRef& picture);
    // None when it is not loaded.
    SDL_Texture* find(const PictureRef& picture) const;
    // Decodes a file on another thread, for a picture that is not drawn yet; call again until it is ready.
    void prepare(const PictureRef& picture);
    // As a stencil: drawing it keeps what lies beneath by its brightness.
    SDL_Texture* getMask(const PictureRef& picture);
    void dropUnused();

    // An empty texture that blends as premultiplied.
    Texture create(int width, int height, SDL_TextureAccess access) const;
    std::size_t bytes() const;
    // How many files have been preloaded or decoded while drawing; one that was got ready beside it does not count.
    std::size_t decodedFiles() const { return decoded; }
    std::size_t preparingFiles() const { return preparing.size(); }

private:
    Texture upload(const Surface& pixels) const;
    SDL_Texture* adopt(const PictureRef& picture, const Surface& pixels);

    SDL_Renderer* renderer;
    PictureFiles& files;
    std::unordered_map<PictureRef, Texture> loaded;
    std::unordered_map<PictureRef, Texture> masks;
    std::vector<PictureRef> passing;
    std::unordered_map<PictureRef, std::future<Surface>> preparing;
    std::size_t decoded = 0;
};

// With premultiplied colours this one mode also adds, wherever the source's alpha is 0.
SDL_BlendMode premultipliedBlend();

} // namespace inkaroo
