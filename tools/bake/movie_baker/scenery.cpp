/*
 * Splits a backdrop into three planes and paints them with different amounts of camera movement,
 * which gives depth. The constructor draws the planes once into pictures; painting only places
 * those pictures and changes none of them. The order of the planes matters, since the same index
 * picks a plane and its picture.
 */
#include "movie_baker/scenery.h"

#include "art/drawing.h"
#include "movie_baker/motion.h"
#include "sheets/keyframes.h"

namespace inkaroo::movie {
namespace {

struct Plane {
    // A selector for the backdrop's groups that are not in this plane.
    const char* leftOut;
    double nearness;
    // Picture pixels for one unit of the set. The nearest plane is enlarged most by a zoom, so it
    // has the most to spare.
    double density;
    // The plane leans to and fro about the floor, as in a current.
    double sway;
};

constexpr auto planes = std::to_array<Plane>({
    {.leftOut = "#middle, #sea-floor, #lava-cracks, #near, #vignette", .nearness = 0.35, .density = 1, .sway = 0.012},
    {.leftOut = "svg > :not(defs):not(#middle)", .nearness = 0.7, .density = 1, .sway = -0.025},
    {.leftOut = "svg > :not(defs):not(#sea-floor):not(#lava-cracks):not(#near)",
     .nearness = 1,
     .density = 2.5,
     .sway = 0.012},
});
constexpr double floorY = 870;

} // namespace

art::Pose viewOf(const Stance& camera, double nearness, double time) {
    // Keeps the room below above zero, since it is a divisor; at a zoom of 1 or less the view
    // would fill the set.
    const double zoom = std::max(camera.zoom, 1.001);
    const Vec2 view = frameSize / zoom;
    const Vec2 corner = camera.at() - view / 2;
    const Vec2 room = frameSize - view;
    // How far the view has gone across its room. At zoom 2, a centre at three quarters of the
    // width gives a share of 1, and the ground moves left by a full frame. Clamping stops the view
    // at the set's edges.
    const Vec2 share = {std::clamp(corner.x / room.x, 0.0, 1.0), std::clamp(corner.y / room.y, 0.0, 1.0)};
    const double scale = std::lerp(1, zoom, nearness);
    const Vec2 hidden = frameSize * (scale - 1);
    return {.at = tremble(time) * camera.shiver - Vec2{share.x * hidden.x, share.y * hidden.y},
            .scale = {scale, scale}};
}

Scenery::Scenery(const std::filesystem::path& backdrop) {
    for (const Plane& plane : planes) {
        art::Drawing drawing(backdrop);
        drawing.restyle(std::string(plane.leftOut) + " { display: none }");
        cairo_t* cr = pictures.emplace_back(frameSize * plane.density).context();
        cairo_scale(cr, plane.density, plane.density);
        drawing.draw(cr);
    }
}

void Scenery::paintDistance(cairo_t* cr, const Stance& camera, double time) const {
    paint(cr, 0, camera, time);
    paint(cr, 1, camera, time);
}

void Scenery::paintGround(cairo_t* cr, const Stance& camera, double time) const {
    paint(cr, 2, camera, time);
}

void Scenery::paint(cairo_t* cr, std::size_t index, const Stance& camera, double time) const {
    const Plane& plane = planes[index];
    const art::Posed view(cr, viewOf(camera, plane.nearness, time));
    const double lean = plane.sway * wave(time / 4);
    // Cancels the lean at the floor: there the shear adds lean * 870 and this takes it away. A
    // travel of 100 moves the planes by 12.25, 49 and 100 before the zoom.
    const double shift = -lean * floorY - camera.travel * plane.nearness * plane.nearness;
    const cairo_matrix_t placed = {1 / plane.density, 0, lean / plane.density, 1 / plane.density, shift, 0};
    cairo_transform(cr, &placed);
    cairo_set_source_surface(cr, pictures[index].surface(), 0, 0);
    // Mirrored copies make the set endless for a travelling camera.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REFLECT);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
}

} // namespace inkaroo::movie
