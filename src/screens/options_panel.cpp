#include "screens/options_panel.h"

#include "frame/holders.h"
#include "screens/signs.h"
#include "screens/social_panel.h"
#include "screens/sound_panel.h"
#include "services/analytics_utils.h"
#include "services/sound_engine.h"
#include "util/ratio_pose.h"

namespace inkaroo {

OptionsPanel::OptionsPanel(const Context& context, const ScreenLinks& neighbours)
    : GameObject(context), links(neighbours), optionsBG(holders.hudHolder->make<Image>("options_background.png")) {
    sound_engine.playSound("zoomIn");
    optionsBG->setPosition({optionsBG->width() / 2, hiddenY()});
    slide = scope.tween(optionsBG, {.y = hiddenY() - optionsBG->height()}, {600ms, Ease::easeOut});

    // On a narrow screen the row shrinks as a whole, as the HUD's does, so that its buttons stay round and apart.
    const double size = narrowFit(engine);
    buttons.push_back(addButton(
        context, {.image = "quit", .at = {60, 905}, .bounce = false, .rotation = 180, .swallow = true, .size = size},
        [this] { close(); }));
    addPanelButton<SoundPanel>({.image = "sound", .at = {190, 895}, .delay = 100ms, .swallow = true, .size = size},
                               soundPanel);
    addPanelButton<HelpSign>({.image = "help", .at = {320, 905}, .delay = 200ms, .swallow = true, .size = size},
                             helpSign);
    addPanelButton<SocialPanel>({.image = "social", .at = {450, 895}, .delay = 150ms, .swallow = true, .size = size},
                                socialPanel);
    addPanelButton<LegalSign>({.image = "vmo", .at = {580, 905}, .delay = 50ms, .swallow = true, .size = size},
                              legalSign);
}

double OptionsPanel::hiddenY() const {
    return screenH + optionsBG->height() / 2;
}

// The button opens its own sub-panel if that is not there, and closes all that were.
template <class Panel>
void OptionsPanel::addPanelButton(const ButtonOptions& options, Place& place) {
    buttons.push_back(addButton(context(), options, [this, &place, event = "button_" + std::string{options.image}] {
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
    if (buttons.empty()) return;
    buttons.clear();
    for (Place* place : places())
        if (*place) (*place)->close();
    slide = scope.tween(optionsBG, {.y = hiddenY()}, {700ms, Ease::easeIn}, [this] { gone.emit(); });
    closing.emit();
    sound_engine.playSound("zoomOut");
}

void OptionsPanel::remove(Place& place) {
    if (place) place->onRemove();
    place.reset();
}

void OptionsPanel::removeSubPanels() {
    buttons.clear();
    for (Place* place : places()) remove(*place);
}

} // namespace inkaroo
