#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

// The scholar who sells the hints. He rises from the bottom edge, in front of everything.
class Professor : public GameObject {
public:
    explicit Professor(const Context& context) : GameObject(context) {}

    // Stays until `endProf`.
    void addProf();
    // Peeks in for that long.
    void addProf(Ms time);
    void endProf();
    void remove();

private:
    void rise(double fromY, double toY, const Timing& timing);
    void sink(double toY, const Timing& timing);

    Owned<Image> image;
    Tween tween;
    Timer exitTimer;
};

} // namespace inkaroo
