#pragma once

#include "engine/bitmap_text.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "services/game_object.h"

namespace inkaroo {

enum class PopupType { ok, cancelConfirm };
enum class PopupButton { ok, cancel, confirm };
using PopupListener = std::function<void(PopupButton)>;

struct PopupOptions {
    // "|" breaks a line. It is drawn in lower case.
    std::string text;
    PopupType type = PopupType::cancelConfirm;
    // Closes the popup once its listener has run.
    bool autoClose = false;
    double width = 600;
    // By default the panel grows with the text.
    std::optional<double> backgroundHeight;
    std::string okButton = "button_vink.png";
    std::string cancelButton = "button_quit.png";
    std::string confirmButton = "button_vink.png";
    // Of the cancel and confirm buttons; the ok button always keeps its proportions.
    bool retainRatio = true;
    bool withModal = true;
};

// The game's dialog box: a black panel that swings in over a curtain. `Popups` opens it.
class Popup : public GameObject {
public:
    struct Button {
        Ref<Image> image;
        // Its flight to its place.
        Tween transition;
    };

    // Its opener may reshape these. Whatever is added to `group` fades and goes with the popup.
    Owned<Box> modal;
    Owned<Group> group;
    Ref<Box> background;
    Tween swing;
    Ref<BitmapText> text;
    Button ok;
    Button cancel;
    Button confirm;
    // The closing fade has ended.
    Signal<> gone;

    Popup(const Context& shared, const PopupOptions& options, PopupListener popupListener);

    // The buttons are dead from here on. A second call does nothing.
    void close();
    bool open() const { return !closing; }
    // Faded up, and every button where it comes to rest: only now do the buttons take a press.
    bool settled() const;
    // As its opener gave it.
    const std::string& message() const { return words; }

private:
    void addCurtain();
    void liftCurtain();
    void addButtons(const PopupOptions& options);
    // At that share of its size, in proportion on a stretched screen; without one, stretched with it.
    void addButton(Button& button, PopupButton type, const std::string& file, std::optional<double> keptSize);
    void press(PopupButton button);

    std::string words;
    PopupListener listener;
    bool autoClose;
    bool closing = false;
    Scope buttonTouches{engine};
    Tween fade;
    Tween curtainFade;
};

} // namespace inkaroo
