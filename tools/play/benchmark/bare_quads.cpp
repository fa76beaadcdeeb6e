/*
 * Records a frame's drawing calls as plain SDL vertices, so that replay can later submit them
 * without any of the work of preparing them. Calls are kept and replayed in the order they came,
 * which keeps later pictures on top. Textures are looked up and never loaded here.
 */
#include "benchmark/bare_quads.h"

namespace inkaroo {
namespace {

// Opacity goes into every channel: 0.5 gives 127. Additive paint has zero alpha, which under
// premultiplied blending keeps the whole background.
SDL_Vertex vertex(Vec2 at, Vec2 scale, const Paint& paint, Vec2 texel = {}) {
    const auto level = static_cast<Uint8>(255 * paint.alpha);
    return {{static_cast<float>(at.x * scale.x), static_cast<float>(at.y * scale.y)},
            {level, level, level, paint.blend == Blend::add ? Uint8{0} : level},
            {static_cast<float>(texel.x), static_cast<float>(texel.y)}};
}

} // namespace

void BareQuads::drawPicture(const PictureRef& picture, const Rect& source, const Quad& quad, const Paint& paint) {
    if (!boundingBox(quad).overlaps(contentArea)) return;
    // SDL wants texture coordinates from 0 to 1: x = 50 in a picture 200 wide becomes 0.25.
    const Quad texels = Transform{.xAxis = {1 / picture->size.x, 0}, .yAxis = {0, 1 / picture->size.y}}.apply(source);
    SDL_Texture* texture = textures.find(picture);
    if (!texture) {
        missing = true;
        return;
    }
    Call& call = calls.emplace_back(Call{texture});
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const std::size_t corner : {0U, 1U, 2U, 0U, 2U, 3U})
        call.vertices.push_back(vertex(quad[corner], scale, paint, texels[corner]));
}

void BareQuads::drawTriangles(std::span<const ShadedPoint> corners, const Paint& paint) {
    Call& call = calls.emplace_back();
    for (const ShadedPoint& corner : corners) call.vertices.push_back(vertex(corner.position, scale, paint));
}

void BareQuads::replay(SDL_Renderer* renderer) const {
    for (const auto& [texture, vertices] : calls)
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

} // namespace inkaroo
