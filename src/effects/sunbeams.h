#pragma once

#include "engine/image.h"
#include "services/game_object.h"

#include <array>

namespace inkaroo {

enum class BeamStyle { slanted, straight };

// Five beams that fade in and out over a level, and strobe when it is won.
class Sunbeams : public GameObject {
public:
    Signal<> flashed;

    explicit Sunbeams(const Context& shared) : GameObject(shared) {}
    void createSunbeamList();

    void startSunbeams(BeamStyle newStyle);
    // Leaves a running strobe alone.
    void hideSunbeams();
    void startSunbeamsStrobo();
    void stopSunbeamsStrobo();

private:
    struct Sunbeam {
        Owned<Image> image;
        // Its fade, or the wait for the first one.
        TaskHandle motion;
    };

    void scatter(Sunbeam& beam, int tintBase);
    void showSunbeam(Sunbeam& beam);
    void hideSunbeam(Sunbeam& beam);
    void flash();
    double beamAlpha();
    double driftedX(const Sunbeam& beam);

    std::array<Sunbeam, 5> beams;
    BeamStyle style = BeamStyle::slanted;
    Subscription strobe;
};

} // namespace inkaroo
