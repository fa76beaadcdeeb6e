#pragma once

#include "engine/sprite.h"
#include "services/game_object.h"

namespace inkaroo {

struct HelpOptions {
    // With one, the text waits; any other call meanwhile drops it.
    std::optional<Ms> delay;
    double scale = 0.9;
    // Counts only when the star slides in. Past half the screen it rises from below.
    double yOffset = -35;
};

// The star with a speech balloon that slides into view and talks.
class HelpStar : public GameObject {
public:
    // The star turns translucent while this is high on the screen.
    Ref<Node> hero;

    explicit HelpStar(const Context& shared) : GameObject(shared) {}

    void init(std::string text, const HelpOptions& options = {});
    // Without a text it slides away, but finishes what it is saying.
    void init();
    // Falls silent and goes: at once, or sliding up.
    void stop(bool now = false);

private:
    struct Speech {
        std::string text;
        double scale = 1;
    };

    void build();
    void show(double yOffset);
    void hide(bool now);
    void write(const std::string& words, double scale);
    void say(Ms perCharacter);
    void voiceStep();
    void moveMouth();
    void wobble();
    void stopTalking();

    Owned<Group> image;
    Ref<Group> star;
    Ref<Sprite> mouth;
    bool shown = false;
    // What it has yet to say.
    std::optional<Speech> speech;
    Timer changeTextTimer;
    Tween slide;
    Subscription alphaRule;
    Scope talk{engine};
    int voicesLeft = 0;
    double rot = 0;
    double endRot = 0;
};

} // namespace inkaroo
