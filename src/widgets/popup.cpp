#include "widgets/popup.h"

#include "frame/holders.h"
#include "services/sound_engine.h"
#include "text/fonts.h"
#include "util/row_fit.h"
#include "util/strings.h"
#include "widgets/modal.h"

#include <array>

namespace inkaroo {
namespace {

constexpr TextStyle textStyle{anchor::centre, Flow::centre, 2, 5, 480};
constexpr Vec2 panelCentre{screenHalfW, 500};
// What the panel is taller than its text.
constexpr double panelMargins = 100;
// From the panel's bottom corners to the buttons' outer top corners.
constexpr Vec2 buttonInset{180, 40};
constexpr double offScreen = 150;

constexpr double upsideDown = 180;
constexpr Timing swingIn{3000ms, Ease::easeOutElastic};
constexpr Timing flyIn{800ms, Ease::easeOutElastic};
constexpr Timing fading{200ms};
// The curtain outlasts the press that closes it by a frame.
constexpr Ms curtainLinger = 17ms;

} // namespace

Popup::Popup(const Context& shared, const PopupOptions& options, PopupListener popupListener)
    : GameObject(shared), words(options.text), listener(std::move(popupListener)), autoClose(options.autoClose) {
    if (options.withModal) addCurtain();
    group = holders.loaderHolder->make<Group>();

    text = group->add<BitmapText>(fonts.charset(CharsetName::font_letters_small), textStyle, screenCentre);
    text->setText(lowerCase(words));

    const Vec2 size{options.width, options.backgroundHeight.value_or(text->height() + panelMargins)};
    background = group->add<Box>(size, Colour::black(), panelCentre);
    background->rotation = upsideDown * decoration.sign();
    swing = scope.tween(background, {.rotation = decoration.sign()}, swingIn);

    addButtons(options);
    text->toFront();
    fade = scope.tweenFrom(group, {.alpha = 0}, fading);
}

void Popup::addCurtain() {
    modal = makeCurtain(holders.modalHolder, 0);
    curtainFade = scope.tween(modal, {.alpha = modalAlpha}, fading);
}

void Popup::addButtons(const PopupOptions& options) {
    if (options.type == PopupType::ok) return addButton(ok, PopupButton::ok, options.okButton, 1);
    if (!options.retainRatio) {
        addButton(cancel, PopupButton::cancel, options.cancelButton, std::nullopt);
        return addButton(confirm, PopupButton::confirm, options.confirmButton, std::nullopt);
    }
    // Widened past each other, the one added last would take the touches meant for the other. Each widens inward from
    // its corner of the card, so neither is ever brought in.
    const double outer = background->size.x / 2 - buttonInset.x;
    const std::array<RowPicture, 2> pair{
        RowPicture{.fixedX = panelCentre.x - outer, .right = engine.pictures.file(options.cancelButton)->size.x},
        RowPicture{.fixedX = panelCentre.x + outer, .left = -engine.pictures.file(options.confirmButton)->size.x}};
    const double size = rowFit(engine, pair).size;
    addButton(cancel, PopupButton::cancel, options.cancelButton, size);
    addButton(confirm, PopupButton::confirm, options.confirmButton, size);
}

// Each button flies in from the far side of the screen.
void Popup::addButton(Button& button, PopupButton type, const std::string& file, std::optional<double> keptSize) {
    const bool onLeft = type == PopupButton::cancel;
    const Vec2 corner = background->size / 2 - buttonInset;
    button.image = group->add<Image>(file, panelCentre + Vec2{onLeft ? -corner.x : corner.x, corner.y});
    button.image->setAnchor(onLeft ? anchor::topLeft : anchor::topRight);
    if (keptSize) button.image->ratioScale(*keptSize, *keptSize);
    button.transition = scope.tweenFrom(button.image, {.x = onLeft ? screenW + offScreen : -offScreen}, flyIn);

    // A tap on a button that is still on its way was meant for what lay there a moment before, and it stops here.
    const auto onTouch = [this, type](const Touch& touch) {
        if (touch.lifted() && settled()) press(type);
        return true;
    };
    buttonTouches.onTouch(button.image, onTouch).detach();
}

bool Popup::settled() const {
    return !fade && !ok.transition && !cancel.transition && !confirm.transition;
}

void Popup::press(PopupButton button) {
    sound_engine.playSound("zoomOut");
    if (listener) listener(button);
    if (autoClose) close();
}

void Popup::close() {
    if (std::exchange(closing, true)) return;
    buttonTouches.cancelAll();

    background->rotation = 1;
    swing = scope.tween(background, {.rotation = upsideDown * decoration.sign()}, fading);
    fade = scope.tween(group, {.alpha = 0}, fading, [this] { gone.emit(); });
    if (!modal) return;
    curtainFade = scope.tween(modal, {.alpha = 0}, {100ms});
    scope.after(curtainLinger, [this] { liftCurtain(); }).detach();
}

void Popup::liftCurtain() {
    modal->touchHandlers.clear();
    curtainFade = scope.tween(modal, {.alpha = 0}, fading);
}

} // namespace inkaroo
