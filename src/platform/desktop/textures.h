#pragma once

#include "platform/desktop/picture_files.h"
#include "platform/desktop/shown_cells.h"
#include "platform/desktop/texel_rows.h"

#include <SDL_render.h>

#include <future>
#include <unordered_map>

namespace inkaroo {

using Texture = CHandle<SDL_Texture, SDL_DestroyTexture>;

// The pictures that the renderer holds. Backdrops, the credits' pictures and texts come when they are first drawn and
// go at the end of a frame after which no node holds them (`HeldPicture`); everything else stays. An opaque picture's
// texture does not blend, unless it is drawn translucent. A picture got ready before it shows is decoded on another
// thread, then moves to the renderer a step a frame.
class Textures {
public:
    Textures(SDL_Renderer* target, PictureFiles& source);

    // Loads all that stays, so that nothing is decoded in the middle of a level.
    void preload();
    SDL_Texture* get(const PictureRef& picture);
    // None when it is not loaded.
    SDL_Texture* find(const PictureRef& picture) const;
    // Where a loaded picture is not wholly clear; none when it is best drawn whole.
    const ShownCells* shownCells(const PictureRef& picture) const;
    // A rectangle of a loaded picture's texels that are all wholly opaque; none when it has no large one.
    const SDL_Rect* opaqueTexels(const PictureRef& picture) const;
    // For a picture that is not drawn yet: call it in each frame until it is ready.
    void prepare(const PictureRef& picture);
    // Only decodes it, for a screen to come, and holds the pixels until it is prepared or drawn, or goes.
    void foresee(const PictureRef& picture);
    // As a stencil: drawing it keeps what lies beneath by its brightness.
    SDL_Texture* getMask(const PictureRef& picture);
    // Drops what nothing shows any more, and gives the next frame its share of uploading.
    void endFrame();

    // An empty texture that blends as premultiplied.
    Texture create(int width, int height, SDL_TextureAccess access, Uint32 format = SDL_PIXELFORMAT_ARGB8888) const;
    std::size_t bytes() const;
    // How many files have been preloaded or decoded while drawing; one that was got ready beside it does not count.
    std::size_t decodedFiles() const { return decoded; }
    // Those still decoding, or on their way to the renderer; a foreseen one that waits decoded is not.
    std::size_t preparingFiles() const;
    // Whether its pixels are decoded, in the renderer or waiting for it.
    bool holdsDecoded(const PictureRef& picture) const;

private:
    // What is known of where a picture shows, found beside its decoding.
    struct Coverage {
        std::optional<ShownCells> shown;
        std::optional<SDL_Rect> opaque;
    };
    struct Decoded {
        Surface pixels;
        Coverage coverage;
    };
    struct Loaded {
        Texture texture;
        Coverage coverage;
    };
    // A file on its way: decoding, then a texture made, then filled a band of rows at a time.
    struct Arrival {
        std::future<Decoded> decoding;
        Decoded file;
        Texture texture;
        int rowsFilled = 0;
        // Got ready, and not only foreseen.
        bool wanted = false;
        // Foreseen or got ready in this frame. One that nothing asked for, as under a movie, goes with its pixels.
        bool asked = false;
    };

    const Coverage* coverageOf(const PictureRef& picture) const;
    // The picture's arrival, its decoding started when it is new; none when it is loaded, or a text.
    Arrival* arrivalOf(const PictureRef& picture);
    // Drops the texts and backdrops that nothing shows any more.
    void dropUnused();
    Decoded decode(const Picture& picture) const;
    Texture textureFor(const Surface& pixels) const;
    Texture upload(const Surface& pixels);
    bool bringCloser(Arrival& arrival, double& room);
    SDL_Texture* adopt(const PictureRef& picture, Loaded texture);

    SDL_Renderer* renderer;
    PictureFiles& files;
    std::unordered_map<PictureRef, Loaded> loaded;
    std::unordered_map<PictureRef, Texture> masks;
    std::vector<PictureRef> passing;
    // Pixels made or filled in a frame: those of a level's backdrop at two pixels a unit, made and filled at once. A
    // software renderer spends as long again on the rows filled in a later frame than the texture was made, when it
    // first draws it. Half as many again made the loading frames slower when a map's foreseen backdrop arrived.
    static constexpr double uploadPerFrame = 2.0 * 1280 * 1920;

    std::unordered_map<PictureRef, Arrival> preparing;
    // What is left of this frame's share, in pixels made or filled.
    double uploadRoom = uploadPerFrame;
    std::size_t decoded = 0;
    // Whether a frame has been drawn since a backdrop's texture went.
    bool drawnSinceLetGo = true;
    // Where opaque rows are widened on their way to the renderer.
    std::vector<std::byte> widening;
};

// The rows of a picture of that width to fill with the room left, which may be unlimited: at least one, and at most
// those left.
int rowsWithin(double room, int width, int rowsLeft);

// With premultiplied colours this one mode also adds, wherever the source's alpha is 0.
SDL_BlendMode premultipliedBlend();

} // namespace inkaroo
