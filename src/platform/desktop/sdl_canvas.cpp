/*
 * Records a frame's drawing calls and paints them together in endFrame, because what later calls
 * cover is known only once all have come. Textures are loaded first; then, if culling is on, a
 * walk from the last call to the first finds which pixels of a call are still seen; then the calls
 * are painted in order. Quads and triangles gather in a batch until the key, clip or render target
 * changes, when flush sends them to the renderer. Masked groups are painted on a stack of layers.
 */
#include "platform/desktop/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace inkaroo {
namespace {

constexpr SDL_Color untinted{255, 255, 255, 255};
constexpr Quad wholeTexture = Transform{}.apply(Rect{0, 0, 1, 1});
constexpr Quad wholeContent = Transform{}.apply(contentArea);
// Far less than filtering can show in eight bits.
constexpr double pixelTolerance = 1e-3;

bool whole(double pixels) {
    return std::abs(pixels - std::round(pixels)) < pixelTolerance;
}

bool same(double a, double b) {
    return std::abs(a - b) < pixelTolerance;
}

// The map from a picture's own units to texture coordinates.
constexpr Transform perSize(Vec2 size) {
    return {.xAxis = {1 / size.x, 0}, .yAxis = {0, 1 / size.y}};
}

// Blending a picture that hides what lies beneath costs a large window much of its time.
bool blends(SDL_Texture* texture) {
    SDL_BlendMode mode{};
    return !texture || SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_NONE;
}

// Multiplies the tint by alpha: 255 at alpha 0.5 gives 127.5, rounded to 128. Only the tint is
// clamped, so alpha times coverage has to lie within 0 to 1. Blend::add sends alpha 0, so
// premultiplied blending keeps all of what lies beneath and adds the colour to it.
SDL_Color premultiplied(const Paint& paint, double coverage = 1) {
    const auto channel = [alpha = paint.alpha * coverage](double value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 255.0) * alpha));
    };
    return {channel(paint.tint.red), channel(paint.tint.green), channel(paint.tint.blue),
            channel(paint.blend == Blend::add ? 0 : 255)};
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* target, PictureFiles& files)
    : textures(target, files), renderer(target), texelsPerUnit(files.density()) {
    // Geometry without a texture, such as the triangles, takes its blend mode from the renderer.
    SDL_SetRenderDrawBlendMode(renderer, premultipliedBlend());
}

void SdlCanvas::beginFrame(const SDL_Rect& area) {
    painted = 0;
    pixelsPerUnit = {area.w / contentSize.x, area.h / contentSize.y};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport, so whatever lies around the area turns black too.
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &area);
}

void SdlCanvas::endFrame() {
    loadTextures();
    findHidden();
    for (const Call& call : calls) paint(call);
    flush();
    // The calls hold bare texture pointers, so they go before textures ends its frame.
    calls.clear();
    corners.clear();
    textures.endFrame();
    if (!std::exchange(movieShown, false)) movie.reset();
}

void SdlCanvas::drawPicture(const PictureRef& picture, const Rect& source, const Quad& quad, const Paint& paint) {
    if (!boundingBox(quad).overlaps(contentArea)) return;
    // Alpha 0 comes to all zeros, and so does black under Blend::add; plain black keeps its alpha
    // and is drawn.
    const SDL_Color colour = premultiplied(paint);
    // It would leave every pixel as it is.
    if (colour.r == 0 && colour.g == 0 && colour.b == 0 && colour.a == 0) return;
    calls.push_back({.kind = Call::Kind::picture, .picture = picture, .source = source, .quad = quad, .paint = paint});
}

void SdlCanvas::drawTriangles(std::span<const ShadedPoint> shape, const Paint& paint) {
    // The call keeps an index, since the shared list may move as it grows: after 6 stored corners
    // a triangle gets firstCorner 6, and the next shape starts at 9.
    calls.push_back(
        {.kind = Call::Kind::triangles, .paint = paint, .firstCorner = corners.size(), .cornerCount = shape.size()});
    corners.insert(corners.end(), shape.begin(), shape.end());
}

void SdlCanvas::beginMasked() {
    calls.push_back({.kind = Call::Kind::beginMasked});
}

void SdlCanvas::endMasked(const PictureRef& mask, const Quad& quad) {
    calls.push_back({.kind = Call::Kind::endMasked, .picture = mask, .quad = quad});
}

void SdlCanvas::drawMovieFrame(const Pixels& frame) {
    int width = 0;
    int height = 0;
    if (movie) SDL_QueryTexture(movie.get(), nullptr, nullptr, &width, &height);
    // Without a texture both sides are 0, so the first frame creates one; later frames of the same
    // size reuse it.
    if (width != frame.width || height != frame.height)
        movie = textures.create(frame.width, frame.height, SDL_TEXTUREACCESS_STREAMING);
    SDL_UpdateTexture(movie.get(), nullptr, frame.argb.data(), frame.width * static_cast<int>(sizeof(std::uint32_t)));
    calls.push_back({.kind = Call::Kind::movie});
    movieShown = true;
}

// What is hidden is known only once every picture's coverage is.
void SdlCanvas::loadTextures() {
    for (Call& call : calls)
        if (call.kind == Call::Kind::picture) call.texture = textures.get(call.picture);
}

void SdlCanvas::findHidden() {
    occluders.clear();
    if (!culling) return;
    int depth = 0;
    // Going backwards, endMasked comes before its beginMasked, so it is the one that raises the
    // depth. Above depth 0 a call neither hides others nor is clipped, as it lands on a layer and
    // the mask shapes what is seen of it.
    for (std::size_t index = calls.size(); index-- > 0;) {
        Call& call = calls[index];
        switch (call.kind) {
        case Call::Kind::endMasked: ++depth; break;
        case Call::Kind::beginMasked: --depth; break;
        case Call::Kind::picture:
            if (depth == 0) hideBeneath(call);
            break;
        case Call::Kind::triangles:
            // Triangles may be clipped but hide nothing themselves, since a corner's coverage can
            // be partial.
            if (depth == 0 && call.cornerCount > 0) call.shown = occluders.shownOf(pixelsAround(cornersOf(call)));
            break;
        case Call::Kind::movie: break;
        }
    }
}

SDL_Rect SdlCanvas::pixelsAround(std::span<const ShadedPoint> shape) const {
    // Starts from a real corner, so that the box does not stretch to the origin; the shape must
    // not be empty.
    Rect box{shape.front().position.x, shape.front().position.y, 0, 0};
    for (const ShadedPoint& corner : shape) box = boundingBox(box, {corner.position.x, corner.position.y, 0, 0});
    return coveredPixels(toPixelQuad(Transform{}.apply(box)), windowPixels());
}

void SdlCanvas::hideBeneath(Call& call) {
    const Quad pixels = toPixelQuad(call.quad);
    // Asked before the picture is added, or it would count as hidden by itself.
    call.shown = occluders.shownOf(coveredPixels(pixels, windowPixels()));
    const SDL_Rect* opaque = textures.opaqueTexels(call.picture);
    // Only a full 255 hides: alpha 0.999 rounds to 255 and does, 0.99 gives 252 and does not, and
    // Blend::add never does.
    if (!opaque || premultiplied(call.paint).a != SDL_ALPHA_OPAQUE) return;
    if (const auto hidden = pixelsHidden(*opaque, toTexels(call.source), pixels, windowPixels()))
        occluders.add(*hidden);
}

void SdlCanvas::paint(const Call& call) {
    switch (call.kind) {
    case Call::Kind::picture: return paintPicture(call);
    case Call::Kind::triangles: return paintTriangles(call);
    case Call::Kind::beginMasked: return paintBeginMasked();
    case Call::Kind::endMasked: return paintEndMasked(call.picture, call.quad);
    case Call::Kind::movie: return addQuad(movie.get(), wholeContent, wholeTexture, untinted);
    }
}

void SdlCanvas::paintPicture(const Call& call) {
    const Quad texels = perSize(call.picture->size).apply(call.source);
    const SDL_Color colour = premultiplied(call.paint);
    const bool exact = texelForPixel(call.quad, call.source);
    const auto add = [&] { addQuad(call.texture, call.quad, texels, colour, exact); };
    const Clips clips = shownPixels(textures.shownCells(call.picture), call.source, call.quad).meet(call.shown);
    if (clips.isWhole()) return add();
    // The same quad each time, so that every pixel it draws is drawn as it would be whole.
    drawWithin(clips.rectangles(), add);
}

void SdlCanvas::paintTriangles(const Call& call) {
    if (call.cornerCount == 0) return;
    const auto add = [&] {
        batchFor({});
        batchCovers.push_back(pixelsAround(cornersOf(call)));
        for (const ShadedPoint& corner : cornersOf(call))
            batch.push_back({toPixels(corner.position), premultiplied(call.paint, corner.coverage), {}});
    };
    if (call.shown.isWhole()) return add();
    drawWithin(call.shown.rectangles(), add);
}

template <typename Add>
void SdlCanvas::drawWithin(const std::vector<SDL_Rect>& clips, const Add& add) {
    // The batch carries no clip of its own, so earlier quads must be drawn before the first clip
    // is set, and each pass before the next. With no rectangles nothing is drawn, so a wholly
    // hidden call costs only this flush.
    flush();
    for (const SDL_Rect& clip : clips) {
        SDL_RenderSetClipRect(renderer, &clip);
        add();
        flush();
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

Clips SdlCanvas::shownPixels(const ShownCells* cells, const Rect& source, const Quad& quad) const {
    // A masked group's layer is drawn on its own.
    if (!cells || !layers.empty()) return Clips::whole();
    return clipsWhereShown(*cells, toTexels(source), toPixelQuad(quad), windowPixels());
}

void SdlCanvas::paintBeginMasked() {
    flush();
    SDL_Rect area;
    SDL_RenderGetViewport(renderer, &area);
    // The layer is as large as the viewport, and SDL starts a new target's viewport at its corner,
    // so the same pixel coordinates hold in it.
    SDL_SetRenderTarget(renderer, layers.emplace_back(textures.create(area.w, area.h, SDL_TEXTUREACCESS_TARGET)).get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer);
}

void SdlCanvas::paintEndMasked(const PictureRef& mask, const Quad& quad) {
    // The mask goes onto the layer after the whole group, and must be drawn before the target
    // changes.
    addQuad(textures.getMask(mask), quad, wholeTexture, untinted);
    flush();
    const Texture layer = std::move(layers.back());
    layers.pop_back();
    SDL_SetRenderTarget(renderer, layers.empty() ? nullptr : layers.back().get());

    Quad texels = quad;
    // The layer spans the whole content, so a corner's share of the content size is its texture
    // coordinate: the middle gives 0.5, 0.5. Only what lies within the mask's quad is carried
    // over.
    for (Vec2& corner : texels) corner = perSize(contentSize).apply(corner);
    addQuad(layer.get(), quad, texels, untinted);
    // The batch holds a bare pointer to the layer, which is freed on return.
    flush();
}

void SdlCanvas::addQuad(SDL_Texture* texture, const Quad& quad, const Quad& texels, SDL_Color colour,
                        bool texelForPixel) {
    // An opaque texture has blending off, so a colour below full alpha has to turn it on for its
    // batch.
    batchFor({.texture = texture,
              .blendedAnyway = colour.a < SDL_ALPHA_OPAQUE && !blends(texture),
              .texelForPixel = texelForPixel});
    batchCovers.push_back(coveredPixels(toPixelQuad(quad), windowPixels()));
    for (const std::size_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) {
        const SDL_FPoint texel{static_cast<float>(texels[corner].x), static_cast<float>(texels[corner].y)};
        batch.push_back({toPixels(quad[corner]), colour, texel});
    }
}

SDL_FPoint SdlCanvas::toPixels(Vec2 point) const {
    return {static_cast<float>(point.x * pixelsPerUnit.x), static_cast<float>(point.y * pixelsPerUnit.y)};
}

Rect SdlCanvas::toTexels(const Rect& source) const {
    return {source.x * texelsPerUnit, source.y * texelsPerUnit, source.width * texelsPerUnit,
            source.height * texelsPerUnit};
}

Quad SdlCanvas::toPixelQuad(const Quad& quad) const {
    Quad pixels{};
    std::ranges::transform(quad, pixels.begin(), [this](Vec2 corner) {
        return Vec2{corner.x * pixelsPerUnit.x, corner.y * pixelsPerUnit.y};
    });
    return pixels;
}

// Upright and unscaled, on whole pixels and texels: then each pixel's centre falls on a texel's.
bool SdlCanvas::texelForPixel(const Quad& quad, const Rect& source) const {
    // At density 2 a source 10 units wide is 20 texels and must cover 20 pixels; otherwise linear
    // filtering stays.
    const SDL_FPoint topLeft = toPixels(quad[0]);
    const SDL_FPoint bottomRight = toPixels(quad[2]);
    return upright(quad) && whole(topLeft.x) && whole(topLeft.y) && whole(source.x * texelsPerUnit) &&
           whole(source.y * texelsPerUnit) && same(bottomRight.x - topLeft.x, source.width * texelsPerUnit) &&
           same(bottomRight.y - topLeft.y, source.height * texelsPerUnit);
}

void SdlCanvas::batchFor(const BatchKey& key) {
    // The flush draws with batchKey, so the old key has to stand until it is done.
    if (key != batchKey) flush();
    batchKey = key;
}

void SdlCanvas::flush() {
    if (batch.empty()) return;
    countPainted();
    // The renderer takes the blend mode with the batch.
    if (batchKey.blendedAnyway) SDL_SetTextureBlendMode(batchKey.texture, premultipliedBlend());
    drawBatch();
    // The mode must be put back, because blends reads it to tell an opaque texture.
    if (batchKey.blendedAnyway) SDL_SetTextureBlendMode(batchKey.texture, SDL_BLENDMODE_NONE);
    batch.clear();
    batchCovers.clear();
}

// By the clip that the renderer holds, which is the one it paints the batch under.
void SdlCanvas::countPainted() {
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    // A pixel covered twice counts twice. A cover of 100 by 50 of which the clip leaves 40 by 50
    // adds 2000, and one wholly outside adds nothing.
    for (SDL_Rect covered : batchCovers)
        if (!clipped || SDL_IntersectRect(&covered, &clip, &covered))
            painted += static_cast<std::int64_t>(covered.w) * covered.h;
}

void SdlCanvas::drawBatch() {
    const auto draw = [this] {
        SDL_RenderGeometry(renderer, batchKey.texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    };
    if (!batchKey.texture || !batchKey.texelForPixel) return draw();
    // The renderer sets the scale mode at once, so what it has queued must be drawn before and after.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(batchKey.texture, SDL_ScaleModeNearest);
    draw();
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(batchKey.texture, SDL_ScaleModeLinear);
}

} // namespace inkaroo
