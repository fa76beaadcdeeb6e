#pragma once

#include "engine/easing.h"
#include "engine/geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A movie's scene list, as assets/movies/README.md describes it. Times are seconds from the start of their shot.
namespace inkaroo::movie {

inline constexpr Vec2 frameSize = {640, 960};
inline constexpr int frameRate = 30;

// Everything about an actor or the camera that keys can move.
struct Stance {
    double x = 0, y = 0, turn = 0, size = 1, squash = 0, facing = 1;
    double alpha = 1, dark = 0, reveal = 1;
    double bob = 0, rock = 0, hop = 0, shiver = 0, aim = 0;
    double lookX = 0, lookY = 0;
    double zoom = 1, travel = 0, gloom = 0, flash = 0, iris = 1;

    Vec2 at() const { return {x, y}; }
};

struct Key {
    double time = 0;
    Stance stance;
    // How the stance is reached from the key before: by this curve, over an arc of this height, or along a spline.
    Ease ease = Ease::inOutQuad;
    double arc = 0;
    bool flows = false;
};

// Never empty, and in the order of time.
using Track = std::vector<Key>;

// An act that begins, or an effect that sounds.
struct Cue {
    double time = 0;
    std::string name;
    double pitch = 1;
};

struct Spray {
    std::string kind;
    double time = 0;
    double until = 0;
    int count = 1;
    // In the actor's own units.
    Vec2 from;
    double size = 1;
};

// One of a crowd that shares an actor's part.
struct Copy {
    Vec2 offset;
    double delay = 0;
    double size = 1;
};

struct Actor {
    std::string figure;
    // The index of the actor that carries this one.
    std::optional<std::size_t> carrier;
    double from = 0;
    double until = 0;
    bool behindGround = false;
    double shadow = 0;
    Track keys;
    std::vector<Cue> acts;
    std::vector<Spray> sprays;
    std::vector<Copy> copies;
};

enum class Entrance { cut, dissolve, whip };

struct Shot {
    // Within the movie.
    double start = 0;
    double seconds = 0;
    std::string set;
    Entrance entrance = Entrance::cut;
    Track camera;
    std::vector<Actor> actors;
    std::vector<Cue> sounds;
};

struct Script {
    std::vector<Shot> shots;

    double seconds() const { return shots.back().start + shots.back().seconds; }
};

// Throws, naming the line, at a word that it does not know or a value that makes no sense.
Script readScript(const std::filesystem::path& file);

} // namespace inkaroo::movie
