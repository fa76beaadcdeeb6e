#pragma once

#include "movie_baker/script.h"

#include <cairo.h>

#include <array>
#include <string_view>

namespace inkaroo::movie {

struct Channel {
    std::string_view name;
    double Stance::*member;
};

inline constexpr auto channels = std::to_array<Channel>(
    {{"x", &Stance::x},           {"y", &Stance::y},           {"turn", &Stance::turn},   {"size", &Stance::size},
     {"squash", &Stance::squash}, {"facing", &Stance::facing}, {"alpha", &Stance::alpha}, {"dark", &Stance::dark},
     {"reveal", &Stance::reveal}, {"bob", &Stance::bob},       {"rock", &Stance::rock},   {"hop", &Stance::hop},
     {"shiver", &Stance::shiver}, {"aim", &Stance::aim},       {"lookX", &Stance::lookX}, {"lookY", &Stance::lookY},
     {"zoom", &Stance::zoom},     {"travel", &Stance::travel}, {"gloom", &Stance::gloom}, {"flash", &Stance::flash},
     {"iris", &Stance::iris}});

// The first and the last key hold.
Stance stanceAt(const Track& track, double time);
Vec2 velocityAt(const Track& track, double time);

// The act in progress, or the first one before it begins. It has no name for an actor without acts.
Cue actAt(const Actor& actor, double time);

// An irregular tremble of about one unit.
Vec2 tremble(double time);

// From the actor's own units to the set's, with all that follows from its keys: sway, hops, and stretch from speed.
// The time is the copy's own.
cairo_matrix_t placement(const Shot& shot, const Actor& actor, const Copy& copy, double time);

} // namespace inkaroo::movie
