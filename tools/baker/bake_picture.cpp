/*
 * Draws one SVG file at its own size and saves it to the given path; an exception ends in its
 * message and status 1.
 */
#include "art/canvas.h"
#include "art/drawing.h"

#include <iostream>

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: inkaroo-bake-picture DRAWING.svg PICTURE.png|PICTURE.jpg");
    const inkaroo::art::Drawing drawing(argv[1]);
    const inkaroo::art::Canvas canvas(drawing.size());
    drawing.draw(canvas.context());
    canvas.save(argv[2]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
