/*
 * Turns an actor's keys into a pose for a given moment. A stance is blended from the neighbouring
 * keys, a velocity is measured from two such stances, and the placement joins both with the beat,
 * the tremble and the wobble into one matrix. No state is kept between calls, so frames can be
 * asked for in any order.
 */
#include "movie_baker/motion.h"

#include "sheets/keyframes.h"

namespace inkaroo::movie {
namespace {

// Every score is at 120 beats a minute, and hops land on its beats.
constexpr double beatsPerSecond = 2;
constexpr double mostStretch = 0.28;
constexpr double speedForMostStretch = 1800;

// Passes through `from` at t = 0 and `to` at t = 1; the outer points only shape the bend.
Vec2 catmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, double t) {
    const Vec2 cubic = (from - to) * 3 + after - before;
    const Vec2 square = before * 2 - from * 5 + to * 4 - after;
    return from + (to - before + (square + cubic * t) * t) * (t / 2);
}

// A change of act lands with a small wobble, so that faces do not simply switch.
double takeAt(const Actor& actor, double time) {
    const double began = actAt(actor, time).time;
    const double since = time - began;
    return began > 0 && since > 0 ? -0.11 * std::exp(-7 * since) * wave(3.5 * since) : 0;
}

// Turns to the heading, scales and turns back, so the figure lengthens along its path without
// being rotated. A stretch of 1.28 narrows it to 1 / 1.28 across, which keeps its area.
void stretchAlong(cairo_matrix_t& matrix, Vec2 velocity) {
    const double stretch = 1 + mostStretch * ramp(getDist(velocity), 0, speedForMostStretch);
    const double heading = getVectorRot(velocity) * PIrot;
    cairo_matrix_rotate(&matrix, heading);
    cairo_matrix_scale(&matrix, stretch, 1 / stretch);
    cairo_matrix_rotate(&matrix, -heading);
}

// Cairo refuses a matrix that cannot be inverted, and a facing that goes from 1 to -1 passes
// through 0. A scale of -0.004 becomes -0.01, with its sign kept.
double invertible(double scale) {
    return std::copysign(std::max(std::abs(scale), 0.01), scale);
}

} // namespace

Stance stanceAt(const Track& track, double time) {
    // The first key later than the time, so a time exactly on a key starts from that key. The
    // track must hold at least one key.
    const auto to = std::ranges::upper_bound(track, time, {}, &Key::time);
    if (to == track.begin()) return to->stance;
    const auto from = to - 1;
    if (to == track.end()) return from->stance;

    const double progress = (time - from->time) / (to->time - from->time);
    const double eased = ease(to->ease, progress);
    Stance stance;
    for (const Channel& channel : channels)
        stance.*channel.member = std::lerp(from->stance.*channel.member, to->stance.*channel.member, eased);
    // Only the position follows the curve; the other channels keep their blend. At either end of
    // the track the missing neighbour is replaced by the end key itself.
    if (to->flows) {
        const auto before = from == track.begin() ? from : from - 1;
        const auto after = to + 1 == track.end() ? to : to + 1;
        const Vec2 at =
            catmullRom(before->stance.at(), from->stance.at(), to->stance.at(), after->stance.at(), progress);
        stance.x = at.x;
        stance.y = at.y;
    }
    // A parabola that is 0 at both keys and the full arc midway: a quarter of the way it lifts by
    // 4 * 0.25 * 0.75 = 0.75 of it.
    stance.y -= to->arc * 4 * progress * (1 - progress);
    return stance;
}

Vec2 velocityAt(const Track& track, double time) {
    constexpr double step = 1.0 / frameRate;
    return (stanceAt(track, time + step).at() - stanceAt(track, time - step).at()) / (2 * step);
}

Cue actAt(const Actor& actor, double time) {
    Cue current = actor.acts.empty() ? Cue{} : actor.acts.front();
    for (const Cue& act : actor.acts)
        if (act.time <= time) current = act;
    return current;
}

Vec2 tremble(double time) {
    return {0.7 * wave(11.3 * time) + 0.3 * wave(7.1 * time), 0.7 * wave(9.7 * time + 0.3) + 0.3 * wave(13.1 * time)};
}

cairo_matrix_t placement(const Shot& shot, const Actor& actor, const Copy& copy, double time) {
    cairo_matrix_t matrix;
    // The copy's offset and size enter once, at the actor that rides on nothing. The recursion
    // ends because a carrier stands earlier in the shot than its rider.
    if (actor.carrier)
        matrix = placement(shot, shot.actors[*actor.carrier], copy, time);
    else
        cairo_matrix_init_translate(&matrix, copy.offset.x, copy.offset.y);

    const Stance stance = stanceAt(actor.keys, time);
    const Vec2 velocity = velocityAt(actor.keys, time);
    const double beats = (shot.start + time) * beatsPerSecond;
    const double height = std::abs(wave(beats / 2));
    const Vec2 at =
        stance.at() + tremble(time) * stance.shiver + Vec2{0, stance.bob * wave(beats / 3) - stance.hop * height};
    cairo_matrix_translate(&matrix, at.x, at.y);
    stretchAlong(matrix, velocity);

    const double aimed = stance.aim * wrapDegrees(getVectorRot(velocity) + 90);
    cairo_matrix_rotate(&matrix, (stance.turn + aimed + stance.rock * wave(beats / 2)) * PIrot);
    // Positive squash is wide and low. A hop of 60 gives 0.16 * 0.7 = 0.112 on the ground and 0.16
    // * -0.3 = -0.048, slightly tall, at height 1.
    const double landing = std::min(stance.hop / 120, 0.16) * (0.7 - height);
    const double squash = stance.squash + takeAt(actor, time) + landing;
    const double size = stance.size * (actor.carrier ? 1 : copy.size);
    cairo_matrix_scale(&matrix, invertible(size * (1 + squash) * stance.facing), invertible(size * (1 - squash)));
    return matrix;
}

} // namespace inkaroo::movie
