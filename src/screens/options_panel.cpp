/*
 * Slides a bar up from below the screen; its first button closes it and the other four open
 * sub-panels. Each sub-panel has a Place of its own, which is emptied when the sub-panel signals
 * that it is gone. close() emits closing at once but gone only after the slide out, so the owner
 * has to keep the panel alive between the two.
 */
#include "screens/options_panel.h"

#include "frame/holders.h"
#include "screens/signs.h"
#include "screens/social_panel.h"
#include "screens/sound_panel.h"
#include "services/analytics_utils.h"
#include "services/sound_engine.h"
#include "util/row_fit.h"

namespace inkaroo {
namespace {

// The constructor picks entries of the row by index, so their order there must match its calls.
struct RowPlace {
    std::string_view image;
    Vec2 at;
    Ms delay{};
};

// Close, sound, help, share and the maker's button, 130 units apart.
constexpr std::array<RowPlace, 5> row{{{.image = "quit", .at = {60, 905}},
                                       {.image = "sound", .at = {190, 895}, .delay = 100ms},
                                       {.image = "help", .at = {320, 905}, .delay = 200ms},
                                       {.image = "social", .at = {450, 895}, .delay = 150ms},
                                       {.image = "vmo", .at = {580, 905}, .delay = 50ms}}};

// On a narrow screen the row comes in or shrinks as a whole, as the HUD's does, so that its buttons stay round and
// apart.
RowFit rowPlaces(const Engine& engine) {
    std::vector<RowPicture> pictures;
    for (const RowPlace& place : row) {
        // The place is the middle of the picture: one 100 units wide at x 190 reaches from 140 to
        // 240.
        const double halfWidth = engine.pictures.file(Button::file(place.image))->size.x / 2;
        pictures.push_back({.fixedX = place.at.x, .left = -halfWidth, .right = halfWidth});
    }
    return rowFit(engine, pictures);
}

ButtonOptions placed(const RowFit& fit, std::size_t index) {
    const RowPlace& place = row.at(index);
    return {.image = place.image,
            .at = {fit.x.at(index), place.at.y},
            .delay = place.delay,
            .swallow = true,
            .size = fit.size};
}

} // namespace

OptionsPanel::OptionsPanel(const Context& context, const ScreenLinks& neighbours)
    : GameObject(context), links(neighbours), optionsBG(holders.hudHolder->make<Image>("options_background.png")) {
    sound_engine.playSound("zoomIn");
    // Half its width from the left puts its left edge at 0. With a height of 200 the middle starts
    // at screenH + 100, just out of sight, and slides to screenH - 100, where the bar rests on the
    // bottom edge.
    optionsBG->setPosition({optionsBG->width() / 2, hiddenY()});
    slide = scope.tween(optionsBG, {.y = hiddenY() - optionsBG->height()}, {600ms, Ease::easeOut});

    const RowFit fit = rowPlaces(engine);
    ButtonOptions closer = placed(fit, 0);
    closer.bounce = false;
    closer.rotation = 180;
    buttons.push_back(addButton(context, closer, [this] { close(); }));
    addPanelButton<SoundPanel>(placed(fit, 1), soundPanel);
    addPanelButton<HelpSign>(placed(fit, 2), helpSign);
    addPanelButton<SocialPanel>(placed(fit, 3), socialPanel);
    addPanelButton<LegalSign>(placed(fit, 4), legalSign);
}

double OptionsPanel::hiddenY() const {
    return screenH + optionsBG->height() / 2;
}

// The button opens its own sub-panel if that is not there, and closes all that were.
template <class Panel>
void OptionsPanel::addPanelButton(const ButtonOptions& options, Place& place) {
    // The event name is built here as a string of its own, so the handler does not depend on the
    // options later. The image "sound" gives "button_sound".
    buttons.push_back(addButton(context(), options, [this, &place, event = "button_" + std::string{options.image}] {
        // This covers the button's own place too, so it must run before the new panel is made, or
        // that would be closed as soon as it opened.
        for (Place* other : places())
            if (*other) (*other)->close();
        if (!place) {
            SubPanel& panel = place.emplace<Panel>(context(), links);
            panel.scope.listen(panel.gone, [this, &place] { remove(place); }).detach();
        }
        sound_engine.playSound("zoomIn");
        analytics_utils.logEvent(event);
    }));
}

void OptionsPanel::close() {
    // An empty list doubles as the mark that the panel is closing or being removed. Clearing it
    // also takes the buttons away before the bar moves.
    if (buttons.empty()) return;
    buttons.clear();
    for (Place* place : places())
        if (*place) (*place)->close();
    // Storing this in slide replaces the opening tween, in case the panel is closed within its
    // first 600 ms.
    slide = scope.tween(optionsBG, {.y = hiddenY()}, {700ms, Ease::easeIn}, [this] { gone.emit(); });
    closing.emit();
    sound_engine.playSound("zoomOut");
}

void OptionsPanel::remove(Place& place) {
    // onRemove() needs the living sub-panel, so it comes before the reset. An empty place is left
    // as it is.
    if (place) place->onRemove();
    place.reset();
}

void OptionsPanel::removeSubPanels() {
    buttons.clear();
    for (Place* place : places()) remove(*place);
}

} // namespace inkaroo
