#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

class Loader;

// The one full-screen picture behind a level or a map.
class Backdrop : public GameObject {
public:
    explicit Backdrop(const Context& context) : GameObject(context) {}

    // A new picture also sends the zoom and the camera home; the one on show is left as it is, zoom and all.
    // It is widened by `scale`, or with `zoomIn` it settles from that scale to the screen's size.
    void addBackground(std::string_view file, double scale = 1, bool zoomIn = false);
    void removeBackground() { image = {}; }
    // Takes down the picture that the loading screen hides, and has the loader get the next one ready beneath it, so
    // that the two are not held at once.
    void readyNext(Loader& loader, std::string_view file);

private:
    Owned<Image> image;
};

} // namespace inkaroo
