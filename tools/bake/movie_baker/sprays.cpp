/*
 * Draws the particles that actors give off and the bubbles near the lens, with nothing remembered
 * between frames. drawSprays looks a spray up in the table of kinds, works out when its particles
 * are born, and for those alive adds the path that flight gives for their age to the source's
 * place at birth. Chance comes from dice seeded with fixed values, so a particle rolls the same
 * numbers in every frame.
 */
#include "movie_baker/sprays.h"

#include "movie_baker/motion.h"
#include "sheets/keyframes.h"

#include <random>

namespace inkaroo::movie {
namespace {

// Speed falls by the factor exp(-3.5 t), so a particle's own push carries it no further than speed
// / 3.5, such as 177 units at a speed of 620, before the spray's size scales it.
constexpr double waterDrag = 3.5;
constexpr int looseBubbles = 14;

struct Kind {
    std::string_view name;
    // Particles take these in turn.
    std::vector<std::string> figures;
    double size = 1;
    double life = 1;
    double speed = 0;
    // They leave upward, within this many degrees.
    double fan = 360;
    // The y axis points down, so a negative value makes particles rise.
    double gravity = 0;
    double spin = 0;
    // They are born up to this far from the source.
    Vec2 scatter;
    Side side = Side::inFront;
};

const auto kinds = std::to_array<Kind>({
    {.name = "wake",
     .figures = {"bubble_small"},
     .size = 0.3,
     .life = 0.9,
     .speed = 90,
     .gravity = -160,
     .scatter = {12, 12},
     .side = Side::behind},
    {.name = "bubbles", .figures = {"bubble_small"}, .size = 0.45, .life = 1.3, .speed = 620, .gravity = -150},
    {.name = "upwelling", .figures = {"bubble_small"}, .size = 0.5, .life = 1.6, .gravity = -700, .scatter = {280, 20}},
    {.name = "sparkles",
     .figures = {"chest/sparkle"},
     .size = 1.6,
     .life = 0.7,
     .speed = 40,
     .spin = 120,
     .scatter = {64, 40}},
    {.name = "stars", .figures = {"inko/star"}, .size = 1.7, .life = 0.8, .speed = 560, .gravity = 120, .spin = 400},
    {.name = "sparks",
     .figures = {"chest/sparkle", "effects/ember"},
     .size = 1.1,
     .life = 0.45,
     .speed = 520,
     .gravity = 600,
     .spin = 500},
    {.name = "bang", .figures = {"hit"}, .size = 1.4, .life = 0.24},
    {.name = "coins",
     .figures = {"chest/coin"},
     .size = 1.5,
     .life = 1.3,
     .speed = 900,
     .fan = 70,
     .gravity = 330,
     .spin = 500},
    {.name = "dust",
     .figures = {"puff"},
     .size = 0.6,
     .life = 0.7,
     .speed = 260,
     .fan = 190,
     .spin = 60,
     .scatter = {34, 2}},
    {.name = "steam",
     .figures = {"puff"},
     .size = 0.6,
     .life = 0.6,
     .speed = 420,
     .fan = 50,
     .spin = 90,
     .side = Side::behind},
    {.name = "exhaust",
     .figures = {"puff", "bubble_small"},
     .size = 0.5,
     .life = 0.8,
     .speed = 60,
     .spin = 90,
     .side = Side::behind},
    {.name = "ink", .figures = {"ink_blot"}, .size = 0.7, .life = 0.75, .speed = 110, .spin = 90, .side = Side::behind},
    {.name = "splash",
     .figures = {"ink_blot"},
     .size = 0.4,
     .life = 0.8,
     .speed = 620,
     .gravity = 260,
     .scatter = {170, 30},
     .side = Side::behind},
    {.name = "sweat", .figures = {"inko/tear"}, .size = 1.5, .life = 0.55, .speed = 260, .fan = 150, .gravity = 380},
    {.name = "hearts",
     .figures = {"heart"},
     .size = 0.6,
     .life = 1.2,
     .speed = 150,
     .fan = 110,
     .gravity = -90,
     .spin = 25},
    {.name = "snores",
     .figures = {"snore"},
     .size = 0.55,
     .life = 1.3,
     .speed = 70,
     .fan = 60,
     .gravity = -60,
     .spin = 20},
    {.name = "notes",
     .figures = {"note"},
     .size = 0.7,
     .life = 1.4,
     .speed = 220,
     .fan = 100,
     .gravity = -70,
     .spin = 30},
    {.name = "confetti",
     .figures = {"confetti#pink", "confetti#gold", "confetti#green", "confetti#white"},
     .size = 0.8,
     .life = 4,
     .speed = 200,
     .gravity = 170,
     .spin = 500,
     .scatter = {330, 60}},
});

// Gives numbers from -1 to 1 that are the same on every machine.
class Dice {
public:
    explicit Dice(double seed) : generator(static_cast<std::uint64_t>(std::abs(seed) * 1000)) {}

    // The remainder runs from 0 to 2000, so 0 gives -1, 1000 gives 0 and 2000 gives 1. The
    // standard fixes the output of this generator, but not that of its distributions.
    double roll() { return static_cast<double>(generator() % 2001) / 1000 - 1; }

private:
    std::mt19937_64 generator;
};

const Kind& kindNamed(const std::string& name) {
    const auto kind = std::ranges::find(kinds, name, &Kind::name);
    if (kind == kinds.end()) throw std::runtime_error("there is no spray " + name);
    return *kind;
}

// The dice come by value and are rolled in a fixed order, so a roll that is added or moved changes
// all those after it. The size scales the path as well as the particle.
art::Pose flight(const Kind& kind, double size, double age, Dice dice) {
    const Vec2 birthplace = {kind.scatter.x * dice.roll(), kind.scatter.y * dice.roll()};
    const double heading = -90 + kind.fan / 2 * dice.roll();
    // The slowing speed summed up over the age in closed form, starting from 0.4 to 1 times the
    // kind's speed.
    const double reach = kind.speed * (0.7 + 0.3 * dice.roll()) * (1 - std::exp(-waterDrag * age)) / waterDrag;
    const double spent = age / kind.life;
    const double scale = size * kind.size * (1 + 0.3 * dice.roll()) * ramp(spent, -0.1, 0.12) * ramp(spent, 1.02, 0.6);
    return {.at = (birthplace + polar(heading, reach) + Vec2{0, kind.gravity * age * age / 2}) * size,
            .turn = kind.spin * dice.roll() * (age + 0.5),
            .scale = {scale, scale}};
}

} // namespace

void drawSprays(cairo_t* cr, Troupe& troupe, const Shot& shot, const Actor& actor, const Copy& copy, double time,
                Side side) {
    for (const Spray& spray : actor.sprays) {
        const Kind& kind = kindNamed(spray.kind);
        if (kind.side != side) continue;
        for (int index = 0; index < spray.count; ++index) {
            // Births are spread evenly and stop short of the end: 4 particles from 1 to 3 seconds
            // are born at 1, 1.5, 2 and 2.5.
            const double born = std::lerp(spray.time, spray.until, static_cast<double>(index) / spray.count);
            if (time < born || time >= born + kind.life) continue;
            // Placed as the actor was at the birth, so that the particle does not follow the actor
            // afterwards.
            const cairo_matrix_t source = placement(shot, actor, copy, born);
            Vec2 origin = spray.from;
            cairo_matrix_transform_point(&source, &origin.x, &origin.y);
            // The water is left behind by a travelling camera.
            origin.x -=
                stanceAt(shot.camera, time + copy.delay).travel - stanceAt(shot.camera, born + copy.delay).travel;
            // Only values that stay the same through a particle's life may go into the seed. With
            // the current time in it, the particle would jump about from frame to frame.
            const Dice dice(index * 97 + shot.start + spray.time + copy.delay + spray.from.x);
            art::Pose pose = flight(kind, spray.size, time - born, dice);
            pose.at += origin;
            const art::Posed particle(cr, pose);
            troupe.draw(cr, kind.figures[index % kind.figures.size()]);
        }
    }
}

void drawLooseBubbles(cairo_t* cr, Troupe& troupe, double travel, double time) {
    const Vec2 margin = {30, 30};
    const Vec2 field = frameSize + margin * 2;
    // floor rounds down below zero too, so -30 in a length of 700 becomes 670, where a plain
    // remainder would stay negative.
    const auto wrapped = [](double value, double length) { return value - length * std::floor(value / length); };
    Dice dice(1);
    for (int index = 0; index < looseBubbles; ++index) {
        const double size = 0.17 + 0.09 * dice.roll();
        // Sizes run from 0.08 to 0.26, and larger bubbles rise and pass faster, as nearer things
        // do. One of size 0.17 rises about 56 units a second.
        const Vec2 at = {field.x * dice.roll() + 7 * wave(time / 2 + size * 40) - travel * size * 7,
                         field.y * dice.roll() - time * size * 330};
        const art::Posed bubble(
            cr, {.at = Vec2{wrapped(at.x, field.x), wrapped(at.y, field.y)} - margin, .scale = {size, size}});
        troupe.draw(cr, "bubble_small");
    }
}

} // namespace inkaroo::movie
