#include "art/canvas.h"
#include "art/drawing.h"

#include <iostream>
#include <string>

// The desktop's icon themes want one square picture for each size, so the drawing is stretched to it.
int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: inkaroo-bake-icon DRAWING.svg SIZE ICON.png");
    const inkaroo::art::Drawing drawing(argv[1]);
    const double size = std::stoi(argv[2]);
    const inkaroo::art::Canvas canvas({size, size});
    const inkaroo::art::Posed stretched(canvas.context(),
                                        {.scale = {size / drawing.size().x, size / drawing.size().y}});
    drawing.draw(canvas.context());
    canvas.save(argv[3]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
