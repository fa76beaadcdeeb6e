#pragma once

#include "platform/desktop/pixels.h"
#include "platform/desktop/textures.h"

namespace inkaroo {

// Draws with SDL's renderer, in one batch for as long as the texture and the way it is drawn stay the same.
class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer* target, PictureFiles& files);

    // The content is stretched over that rectangle of the window's pixels.
    void beginFrame(const SDL_Rect& area);
    void endFrame();

    void drawPicture(const PictureRef& picture, const Rect& source, const Quad& quad, const Paint& paint) override;
    void drawTriangles(std::span<const ShadedPoint> corners, const Paint& paint) override;
    void prepare(const PictureRef& picture) override { textures.prepare(picture); }
    void beginMasked() override;
    void endMasked(const PictureRef& mask, const Quad& quad) override;
    // Covers the whole content.
    void drawMovieFrame(const Pixels& frame);

    Textures textures;

private:
    void addQuad(SDL_Texture* texture, const Quad& quad, const Quad& texels, SDL_Color colour,
                 bool texelForPixel = false);
    SDL_FPoint toPixels(Vec2 point) const;
    bool texelForPixel(const Quad& quad, const Rect& source) const;
    // Where a large picture shows, in the window's pixels; none to draw it whole.
    std::vector<SDL_Rect> shownPixels(const ShownCells* cells, const Rect& source, const Quad& quad) const;
    void batchFor(SDL_Texture* texture, bool blendedAnyway, bool texelForPixel);
    void flush();
    void drawBatch();

    SDL_Renderer* renderer;
    Vec2 pixelsPerUnit;
    double texelsPerUnit;
    SDL_Texture* batchTexture = nullptr;
    // For a texture that does not blend, drawn translucent.
    bool batchBlendedAnyway = false;
    // Each pixel shows one texel whole, so filtering would only cost time.
    bool batchTexelForPixel = false;
    std::vector<SDL_Vertex> batch;
    // One for each masked group that is being drawn, the innermost last.
    std::vector<Texture> layers;
    Texture movie;
    bool movieShown = false;
};

} // namespace inkaroo
