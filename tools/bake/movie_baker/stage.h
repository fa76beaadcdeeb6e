/*
 * Pairs a movie's script and its built scenery with a troupe of its own to draw frames by time.
 * The script, the sets and the sources are held by reference, so they must outlive the stage.
 */
#pragma once

#include "movie_baker/scenery.h"
#include "movie_baker/troupe.h"

namespace inkaroo::movie {

using Sets = std::map<std::string, Scenery>;

// Draws any moment of a movie. Each thread needs its own.
class Stage {
public:
    Stage(const Script& played, const Sets& built, Sources& sources) : script(played), sets(built), troupe(sources) {}

    void draw(cairo_t* cr, double time);

private:
    void drawShot(cairo_t* cr, const Shot& shot, double movieTime);
    void drawActors(cairo_t* cr, const Shot& shot, double time, bool behindGround);
    void drawFigure(cairo_t* cr, const Shot& shot, const Actor& actor, const Copy& copy, double time);

    const Script& script;
    const Sets& sets;
    Troupe troupe;
};

} // namespace inkaroo::movie
