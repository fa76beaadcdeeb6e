#pragma once

#include "engine/sprite.h"
#include "services/game_object.h"

namespace inkaroo {

// The editor's entrance at the foot of the campaign maps. It is made once and hidden between maps.
class EditorIcon : public GameObject {
public:
    explicit EditorIcon(const Context& context) : GameObject(context) {}

    // Without `jump` it glides in from the left and stays put.
    void addIcon(double x, bool jump = true);
    // One frame of hopping after the hero. These two do nothing while it is not on show.
    void follow(double heroX);
    void stop();

    // Empty until the first `addIcon`.
    Owned<Sprite> image;

private:
    // After `waitJump` the next fall, `wait`, is the last.
    enum class JumpMode { standing, jumping, waitJump, wait };

    void slideIn();
    void startJumping();
    void stopJumping();
    void jumpUp();
    void jumpDown();

    Owned<Image> editorShad;
    JumpMode jumpMode = JumpMode::standing;
    double xSpeed = 0;
    Tween tween;
    Tween shadTween;
};

} // namespace inkaroo
