#pragma once

#include "art/canvas.h"
#include "movie_baker/script.h"

#include <vector>

namespace inkaroo::movie {

// How the camera sees what lies at a nearness from 0 (never moves) to 1 (the ground, where the actors are).
// The view stays within the set.
art::Pose viewOf(const Stance& camera, double nearness, double time);

// One of the game's backdrops, drawn once as three planes that the camera moves apart. Any thread may paint it.
class Scenery {
public:
    explicit Scenery(const std::filesystem::path& backdrop);

    void paintDistance(cairo_t* cr, const Stance& camera, double time) const;
    void paintGround(cairo_t* cr, const Stance& camera, double time) const;

private:
    void paint(cairo_t* cr, std::size_t index, const Stance& camera, double time) const;

    std::vector<art::Canvas> pictures;
};

} // namespace inkaroo::movie
