#pragma once

#include "engine/image.h"
#include "engine/roster.h"
#include "services/game_object.h"

#include <string_view>
#include <vector>

namespace inkaroo {

// A piece of debris that waits, hidden, for its owner to break.
struct FallParticle {
    Owned<Image> image;
    Vec2 delta;
};
using ParticleList = std::vector<FallParticle>;

// Loose debris. Pieces go with their owner until they are launched; from then on they outlive it, and the level too.
class ParticleMethods : public GameObject {
public:
    explicit ParticleMethods(const Context& context);
    ~ParticleMethods();

    void addParticles(ParticleList& pieces, std::string_view file, Vec2 delta = {}, double scale = 1);
    // What a door and the chest are locked with.
    ParticleList lockAndChains();
    // Throws each piece from its offset to `from`, with a random share of `maxSpeed`, and leaves the list empty.
    void initFall(ParticleList& pieces, Vec2 from, Vec2 maxSpeed);

private:
    struct FallingPiece;

    Roster<FallingPiece> falling;
};

} // namespace inkaroo
