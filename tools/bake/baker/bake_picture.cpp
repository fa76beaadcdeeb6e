/*
 * Renders one drawing to a picture file for each baked density. Every pass draws it afresh on a
 * canvas of that density, so the larger picture gains real detail instead of enlarged pixels.
 */
#include "art/canvas.h"
#include "art/drawing.h"
#include "engine/canvas.h"

#include <iostream>

int main(int argc, char** argv) try {
    if (argc != 3)
        throw std::runtime_error(
            "usage: inkaroo-bake-picture DRAWING.svg PICTURE.png|PICTURE.jpg, which writes PICTURE@2x beside it");
    const inkaroo::art::Drawing drawing(argv[1]);
    for (const int density : inkaroo::bakedDensities) {
        const inkaroo::art::Canvas canvas(drawing.size(), density);
        drawing.draw(canvas.context());
        canvas.save(inkaroo::fileAtDensity(argv[2], density));
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
