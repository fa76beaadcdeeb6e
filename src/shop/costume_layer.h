#pragma once

#include "actors/hero_animation.h"
#include "engine/tween.h"
#include "sheets/inko_pose.h"

#include <span>
#include <string_view>
#include <variant>

namespace inkaroo {

// Moves, turns and squashes with one spot of the hero's body.
struct Pinned {
    sheets::InkoAnchor spot = sheets::InkoAnchor::hat;
    // From that spot to the picture's centre, with the hero at rest and its head up.
    Vec2 offset;
};

// What differs from the base pose in a run of an animation's frames.
struct CustomPose {
    HeroAnim animation = HeroAnim::idle;
    int firstFrame = 1;
    int lastFrame = 1;
    Pose pose;
};

// Placed by hand, frame by frame, in the hero's group.
struct HandPosed {
    Pose base;
    std::span<const CustomPose> custom;
};

// One picture of a costume, in front of the hero's body or behind it.
struct CostumeLayer {
    // Without ".png".
    std::string_view imageURL;
    std::variant<Pinned, HandPosed> fit;

    // Fits the layer's image to the frame that the hero's sprite shows.
    void pose(Node& image, HeroAnim animation, const Sprite& body) const;
};

} // namespace inkaroo
