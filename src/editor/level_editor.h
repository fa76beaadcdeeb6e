#pragma once

#include "editor/editor.h"
#include "engine/roster.h"
#include "frame/screen_mode.h"
#include "widgets/popup_handle.h"

namespace inkaroo {

class Backdrop;
class BackgroundFx;
class Popups;

// A developer's screen, on which a level is laid out, tried and sent to the web host.
class LevelEditor : public GameObject {
public:
    struct Links {
        Backdrop& backdrop;
        BackgroundFx& background_fx;
        Popups& popups;
        Hero& inko;
        Chest& finish;
        // The layout lasts from one visit to the next, but is never saved.
        std::optional<LevelData>& testLevelData;
    };

    // The screen has gone, for `showSelectScreen` or `testLevel`.
    Signal<ScreenMode> left;

    LevelEditor(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {}

    // Shows the screen, with the last layout if there is one.
    void init();
    // After a won test level: the screen comes back under the question whether to save.
    void offerToSave();

private:
    Owned<Image> addButton(std::string_view file, Vec2 at, std::string_view sound, ScreenMode next);
    void leave(ScreenMode next);
    void upload(const LevelData& level);

    Links links;
    Single<Editor> editor{engine};
    Owned<Image> quitButton;
    Owned<Image> nextButton;
    PopupHandle question;
};

} // namespace inkaroo
