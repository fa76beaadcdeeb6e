#pragma once

#include "platform/desktop/textures.h"

namespace inkaroo {

// The yardstick for drawing: a frame's pictures and shapes, worked out beforehand and handed straight to SDL.
class BareQuads final : public Canvas {
public:
    BareQuads(Textures& loaded, Vec2 pixelsPerUnit) : textures(loaded), scale(pixelsPerUnit) {}

    void drawPicture(const PictureRef& picture, const Rect& source, const Quad& quad, const Paint& paint) override;
    void drawTriangles(std::span<const ShadedPoint> corners, const Paint& paint) override;
    void beginMasked() override {}
    void endMasked(const PictureRef& /*mask*/, const Quad& /*quad*/) override {}

    void replay(SDL_Renderer* renderer) const;
    // Whether every picture was loaded already: it loads none itself.
    bool complete() const { return !missing; }

private:
    struct Call {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
    };

    Textures& textures;
    Vec2 scale;
    std::vector<Call> calls;
    bool missing = false;
};

} // namespace inkaroo
