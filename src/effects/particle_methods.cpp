/*
 * Makes hidden debris pictures and later throws them off the screen. Until initFall() the pieces
 * belong to the caller's list; then each moves into a FallingPiece in `falling`, with a scope of
 * its own for its spin and its fall. A piece is removed once Fall::step() reports that it is out
 * of bounds.
 */
#include "effects/particle_methods.h"

#include "effects/fall.h"
#include "frame/holders.h"

#include <array>

namespace inkaroo {
namespace {

// Fall adds 1 to this after each frame, so the kick lifts a piece by 8 + 7 + ... + 1 = 36 in all,
// on top of its steady speed.
constexpr double kick = -8;
constexpr Ms spinTime = 2500ms;

struct Piece {
    std::string_view file;
    Vec2 delta;
};

constexpr auto lockPieces = std::to_array<Piece>({
    {"lock.png", {40, 40}},
    {"chain2.png", {30, 15}},
    {"chain2.png", {73, 15}},
    {"chain2.png", {51, 15}},
    {"chain1.png", {11, 11}},
    {"chain2.png", {-8, -3}},
    {"chain2.png", {120, 5}},
    {"chain1.png", {100, 5}},
});

} // namespace

// Members are destroyed in reverse order, so `motion` and `scope` go before the image that they
// drive.
struct ParticleMethods::FallingPiece {
    FallingPiece(Engine& engine, Owned<Image> picture, Vec2 speed)
        : image(std::move(picture)), fall{speed, kick}, scope(engine) {}

    Owned<Image> image;
    Fall fall;
    Scope scope;
    Subscription motion;
};

ParticleMethods::ParticleMethods(const Context& context) : GameObject(context), falling(engine) {}

// Defined here because destroying the roster needs the complete FallingPiece, which the header
// only declares.
ParticleMethods::~ParticleMethods() = default;

void ParticleMethods::addParticles(ParticleList& pieces, std::string_view file, Vec2 delta, double scale) {
    Owned<Image> image = holders.fxHolder->make<Image>(file);
    image->visible = false;
    image->setScale(scale);
    pieces.push_back({std::move(image), delta});
}

ParticleList ParticleMethods::lockAndChains() {
    ParticleList pieces;
    for (const Piece& piece : lockPieces) addParticles(pieces, piece.file, piece.delta);
    return pieces;
}

void ParticleMethods::initFall(ParticleList& pieces, Vec2 from, Vec2 maxSpeed) {
    for (auto& [image, delta] : std::exchange(pieces, {})) {
        image->setPosition(from + delta);
        image->rotation = -decoration.integer(1, 360);
        image->visible = true;

        const Vec2 speed{maxSpeed.x * decoration.fraction(), maxSpeed.y * decoration.fraction()};
        FallingPiece& piece = falling.add(engine, std::move(image), speed);
        // The start lies between -360 and -1 and the end is 358, 718 or 1078, so a piece always
        // turns the same way.
        piece.scope.tween(piece.image, {.rotation = 360 * decoration.integer(1, 3) - 2}, {spinTime}).detach();
        piece.motion = piece.scope.eachFrame([this, &piece] {
            if (piece.fall.step(*piece.image)) falling.remove(piece);
        });
    }
}

} // namespace inkaroo
