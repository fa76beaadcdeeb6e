#pragma once

#include "movie_baker/rigs.h"
#include "movie_baker/sources.h"

namespace inkaroo::movie {

// Draws any figure about the origin: a rig ("fish"), a part of one ("fish/tail"), a drawing ("logo") or an element of
// one ("logo#title"). It caches what it has drawn, so each thread needs its own.
class Troupe {
public:
    explicit Troupe(Sources& files) : sources(files) {}

    Rect bounds(const std::string& figure);
    void draw(cairo_t* cr, const std::string& figure, const Direction& direction = {});

private:
    art::Parts& partsOf(const std::string& character);
    const art::Drawing& drawingOf(const std::string& figure);
    void drawPicture(cairo_t* cr, const std::string& figure);

    Sources& sources;
    std::map<std::string, art::Parts> characters;
    std::map<std::string, art::Drawing> drawings;
    std::map<std::pair<std::string, int>, art::Canvas> textures;
};

} // namespace inkaroo::movie
