#pragma once

#include "platform/desktop/occluders.h"
#include "platform/desktop/pixels.h"
#include "platform/desktop/textures.h"

#include <cstdint>

namespace inkaroo {

// Draws with SDL's renderer, in one batch for as long as the texture and the way it is drawn stay the same. A frame's
// draws are kept until it ends, so that nothing is drawn where an opaque picture above hides it.
class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer* target, PictureFiles& files);

    // The content is stretched over that rectangle of the window's pixels.
    void beginFrame(const SDL_Rect& area);
    void endFrame();

    void drawPicture(const PictureRef& picture, const Rect& source, const Quad& quad, const Paint& paint) override;
    void drawTriangles(std::span<const ShadedPoint> shape, const Paint& paint) override;
    void prepare(const PictureRef& picture) override { textures.prepare(picture); }
    void foresee(const PictureRef& picture) override { textures.foresee(picture); }
    void beginMasked() override;
    void endMasked(const PictureRef& mask, const Quad& quad) override;
    // Covers the whole content.
    void drawMovieFrame(const Pixels& frame);
    // Whether what an opaque picture hides is left undrawn; on unless turned off.
    void cullHidden(bool on) { culling = on; }
    // Of the last frame: the pixels that its draws were handed to the renderer to paint, each over what it covers
    // within the clip it was drawn under. Drawn once with culling and once without, the frame shows what it spared.
    std::int64_t paintedPixels() const { return painted; }

    Textures textures;

private:
    struct Call {
        enum class Kind : std::uint8_t { picture, triangles, beginMasked, endMasked, movie };
        Kind kind{};
        PictureRef picture;
        Rect source;
        Quad quad{};
        Paint paint;
        // Of the triangles' corners.
        std::size_t firstCorner = 0;
        std::size_t cornerCount = 0;
        SDL_Texture* texture = nullptr;
        // What of it no picture above hides.
        Clips shown = Clips::whole();
    };
    // Draws go in one batch while this stays the same.
    struct BatchKey {
        SDL_Texture* texture = nullptr;
        // For a texture that does not blend, drawn translucent.
        bool blendedAnyway = false;
        // Each pixel shows one texel whole, so filtering would only cost time.
        bool texelForPixel = false;
        bool operator==(const BatchKey&) const = default;
    };

    void loadTextures();
    // From the topmost down, for what is not in a masked group.
    void findHidden();
    void hideBeneath(Call& call);
    std::span<const ShadedPoint> cornersOf(const Call& call) const {
        return std::span{corners}.subspan(call.firstCorner, call.cornerCount);
    }
    SDL_Rect pixelsAround(std::span<const ShadedPoint> shape) const;
    void paint(const Call& call);
    void paintPicture(const Call& call);
    void paintTriangles(const Call& call);
    void paintBeginMasked();
    void paintEndMasked(const PictureRef& mask, const Quad& quad);
    // Draws what `add` adds once for each clip rectangle.
    template <typename Add>
    void drawWithin(const std::vector<SDL_Rect>& clips, const Add& add);

    void addQuad(SDL_Texture* texture, const Quad& quad, const Quad& texels, SDL_Color colour,
                 bool texelForPixel = false);
    SDL_FPoint toPixels(Vec2 point) const;
    Quad toPixelQuad(const Quad& quad) const;
    // A rectangle of a picture's units in its texels.
    Rect toTexels(const Rect& source) const;
    Vec2 windowPixels() const { return {contentSize.x * pixelsPerUnit.x, contentSize.y * pixelsPerUnit.y}; }
    bool texelForPixel(const Quad& quad, const Rect& source) const;
    // Where a large picture shows, in the window's pixels.
    Clips shownPixels(const ShownCells* cells, const Rect& source, const Quad& quad) const;
    void batchFor(const BatchKey& key);
    void flush();
    void countPainted();
    void drawBatch();

    SDL_Renderer* renderer;
    Vec2 pixelsPerUnit;
    double texelsPerUnit;
    BatchKey batchKey;
    std::vector<SDL_Vertex> batch;
    // The pixels that each draw in the batch covers.
    std::vector<SDL_Rect> batchCovers;
    std::vector<Call> calls;
    std::vector<ShadedPoint> corners;
    Occluders occluders;
    bool culling = true;
    std::int64_t painted = 0;
    // One for each masked group that is being drawn, the innermost last.
    std::vector<Texture> layers;
    Texture movie;
    bool movieShown = false;
};

} // namespace inkaroo
