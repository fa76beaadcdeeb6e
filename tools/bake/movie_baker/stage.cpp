/*
 * Draws the frame of a movie for a given time. draw finds the shot on show and, while it enters,
 * combines it with the one before; drawShot paints a shot from back to front, and drawActors and
 * drawFigure put in its cast copy by copy. Three clocks run through this: movie time for scenery
 * and loose bubbles, time within the shot for its camera, and each copy's own time, which lags by
 * its delay.
 */
#include "movie_baker/stage.h"

#include "movie_baker/motion.h"
#include "movie_baker/sprays.h"
#include "sheets/keyframes.h"

namespace inkaroo::movie {
namespace {

constexpr double entranceSeconds = 0.3;
constexpr double followThrough = 0.1;
constexpr double shadowY = 884;
constexpr double groundGloom = 0.7;
constexpr double lensNearness = 1.2;
constexpr double openIris = 1000;

void setNight(cairo_t* cr, double alpha) {
    cairo_set_source_rgba(cr, 0.05, 0.02, 0.12, alpha);
}

// Darkens only what is already drawn.
void darken(cairo_t* cr, double amount) {
    if (amount <= 0) return;
    const art::Posed restore(cr);
    // ATOP keeps the alpha of what is beneath, so the clear parts of a group stay clear.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setNight(cr, amount);
    cairo_paint(cr);
}

// A group is costly, so there is none for what is drawn as it is.
void drawTinted(cairo_t* cr, double dark, double alpha, const std::function<void()>& draw) {
    if (dark <= 0 && alpha >= 1) return draw();
    cairo_push_group(cr);
    draw();
    darken(cr, dark);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void drawShadow(cairo_t* cr, const cairo_matrix_t& placed, double radius) {
    // As the figure comes down from y 464 to 844, its shadow darkens and widens from half the
    // radius to all of it.
    const double closeness = ramp(placed.y0, shadowY - 420, shadowY - 40);
    const double width = radius * (0.5 + 0.5 * closeness);
    const art::Posed flat(cr, {.at = {placed.x0, shadowY}, .scale = {width, width / 5}});
    cairo_arc(cr, 0, 0, 1, 0, 360 * PIrot);
    setNight(cr, 0.22 * closeness);
    cairo_fill(cr);
}

// As much of the area as a pointed brush has covered, going from left to right.
void clipToStroke(cairo_t* cr, const Rect& area, double progress) {
    // The tip travels the width plus the height, so that the slanted end clears the area too: for
    // 300 by 100 at x 0, the heel goes from -100 to 300 and the tip from 0 to 400.
    const double tip = area.x + progress * (area.width + area.height);
    const double heel = tip - area.height;
    const double middle = area.centre().y;
    cairo_move_to(cr, area.x - area.height, area.y);
    cairo_line_to(cr, heel, area.y);
    cairo_curve_to(cr, (heel + tip) / 2, area.y, (heel + tip) / 2, middle, tip, middle);
    cairo_curve_to(cr, (heel + tip) / 2, middle, (heel + tip) / 2, area.bottom(), heel, area.bottom());
    cairo_line_to(cr, area.x - area.height, area.bottom());
    cairo_clip(cr);
}

// The flash, and the iris that closes on what the camera looks at.
void drawLens(cairo_t* cr, const Stance& camera, const art::Pose& view) {
    if (camera.flash > 0) {
        cairo_set_source_rgba(cr, 1, 1, 0.94, camera.flash);
        cairo_paint(cr);
    }
    if (camera.iris >= 1) return;
    const Vec2 centre = view.at + camera.at() * view.scale.x;
    cairo_rectangle(cr, 0, 0, frameSize.x, frameSize.y);
    // Without a new sub-path, a line would join the rectangle to the circle. The circle runs the
    // opposite way round, so cairo's winding rule leaves it as a hole in the black.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, centre.x, centre.y, std::max(camera.iris, 0.0) * openIris, 360 * PIrot, 0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
}

} // namespace

void Stage::draw(cairo_t* cr, double time) {
    // The last shot that has started by then: with starts at 0, 4 and 9, time 4 gives the second.
    // The shots must be in order of start, and the first must not start after the time asked for.
    const auto shot = std::ranges::upper_bound(script.shots, time, {}, &Shot::start) - 1;
    const double entered = ramp(time - shot->start, 0, entranceSeconds);
    if (shot->entrance == Entrance::cut || entered >= 1 || shot == script.shots.begin())
        return drawShot(cr, *shot, time);

    const double slide = shot->entrance == Entrance::whip ? frameSize.x : 0;
    const double slid = std::round(slide * entered);
    {
        const art::Posed leaving(cr, {.at = {-slid, 0}});
        // The leaving shot plays on past its own end during the entrance.
        drawShot(cr, shot[-1], time);
    }
    const art::Posed arriving(cr,
                              {.at = {slide - slid, 0}, .alpha = shot->entrance == Entrance::dissolve ? entered : 1});
    drawShot(cr, *shot, time);
}

void Stage::drawShot(cairo_t* cr, const Shot& shot, double movieTime) {
    const double time = movieTime - shot.start;
    const Stance camera = stanceAt(shot.camera, time);
    const art::Pose view = viewOf(camera, 1, movieTime);
    const Scenery& scenery = sets.at(shot.set);
    const auto drawCast = [&](bool behindGround) {
        const art::Posed seen(cr, view);
        drawActors(cr, shot, time, behindGround);
    };

    const art::Posed restore(cr);
    // The clip keeps each shot within its own frame while two of them slide side by side.
    cairo_rectangle(cr, 0, 0, frameSize.x, frameSize.y);
    cairo_clip(cr);
    scenery.paintDistance(cr, camera, movieTime);
    // Gloom falls on the distance before any actor is drawn, so the cast keeps its colours. The
    // ground is darkened in a group of its own for the same effect.
    darken(cr, camera.gloom);
    drawCast(true);
    drawTinted(cr, camera.gloom * groundGloom, 1, [&] { scenery.paintGround(cr, camera, movieTime); });
    drawCast(false);
    {
        const art::Posed seen(cr, viewOf(camera, lensNearness, movieTime));
        drawLooseBubbles(cr, troupe, camera.travel, movieTime);
    }
    drawLens(cr, camera, view);
}

void Stage::drawActors(cairo_t* cr, const Shot& shot, double time, bool behindGround) {
    for (const Actor& actor : shot.actors) {
        if (actor.behindGround != behindGround) continue;
        for (const Copy& copy : actor.copies) {
            const double own = time - copy.delay;
            // Sprays are drawn even when the actor is not on stage, as particles can outlive it.
            drawSprays(cr, troupe, shot, actor, copy, own, Side::behind);
            if (own >= actor.from && own < actor.until) drawFigure(cr, shot, actor, copy, own);
            drawSprays(cr, troupe, shot, actor, copy, own, Side::inFront);
        }
    }
}

void Stage::drawFigure(cairo_t* cr, const Shot& shot, const Actor& actor, const Copy& copy, double time) {
    const Stance stance = stanceAt(actor.keys, time);
    // This also keeps a scale of zero from cairo, which cannot invert such a matrix.
    if (stance.size <= 0.01 || stance.alpha <= 0) return;
    const cairo_matrix_t placed = placement(shot, actor, copy, time);
    // The shadow comes before the figure's transform and clip, as it lies at a fixed height below
    // the figure.
    if (actor.shadow > 0) drawShadow(cr, placed, actor.shadow);

    const art::Posed restore(cr);
    cairo_transform(cr, &placed);
    const Rect bounds = troupe.bounds(actor.figure);
    art::confine(cr, bounds);
    if (stance.reveal < 1) clipToStroke(cr, bounds, stance.reveal);

    const Cue act = actAt(actor, time);
    const Direction direction = {.act = act.name,
                                 .since = std::max(0.0, time - act.time),
                                 .clock = shot.start + time,
                                 .look = {stance.lookX, stance.lookY},
                                 .drift = velocityAt(actor.keys, time - followThrough).x};
    drawTinted(cr, stance.dark, stance.alpha, [&] { troupe.draw(cr, actor.figure, direction); });
}

} // namespace inkaroo::movie
