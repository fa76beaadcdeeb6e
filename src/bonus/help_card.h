#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

// The card that explains the bonus game. It starts open, any tap puts it away, and its button brings it back.
class HelpCard : public GameObject {
public:
    explicit HelpCard(const Context& context);

private:
    void open();
    void close();

    Owned<Image> helpButton;
    Owned<Image> help;
    Tween helpTween;
    Subscription closing;
};

} // namespace inkaroo
