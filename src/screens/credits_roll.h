#pragma once

#include "engine/bitmap_text.h"
#include "engine/image.h"
#include "services/game_object.h"

#include <array>

namespace inkaroo {

class Toasty;

// The credits' scrolling column of names and pictures, which starts again whenever it has run out.
class CreditsRoll : public GameObject {
public:
    // It fades the backdrop in and out as it goes.
    CreditsRoll(const Context& context, Toasty& diver, Ref<Node> fadingBackdrop);

private:
    // Three of these take turns to show all the pages.
    struct Row {
        Owned<BitmapText> small;
        Owned<BitmapText> large;
    };

    void restart();
    void dropLogo();
    void placeNextPage();
    void scroll();
    void changeMusic();

    Toasty& toasty;
    Ref<Node> backdrop;
    Owned<Group> roll;
    Owned<Image> logo;
    std::array<Row, 3> rows;
    Ref<Image> makersLogo;
    Ref<Image> crewPicture;
    Ref<Image> closingPicture;
    int pagesPlaced = 0;
    double speed = 0;
    bool logoMoves = false;
    Tween fade;
};

} // namespace inkaroo
