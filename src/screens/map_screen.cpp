/*
 * Puts up either the pearl intro or the level map, with two corner buttons around it. The buttons
 * and the options panel take turns: opening the panel hides them, and its closing signal brings
 * them back while the bar is still sliding out. The panel is freed later, on its gone signal. When
 * an intro comes first, the level map is created only once the intro has ended.
 */
#include "screens/map_screen.h"

#include "effects/cursor.h"
#include "map/level_select.h"
#include "map/taxi_bubble.h"
#include "objects/pearl.h"
#include "play/level_controller.h"
#include "screens/screen_links.h"
#include "store/database.h"
#include "text/fonts.h"
#include "widgets/protect_bubble.h"

namespace inkaroo {

MapScreen::MapScreen(const Context& context, const ScreenLinks& neighbours, MapHost& switcher)
    : GameObject(context), breath(context, neighbours.background_fx, BubbleStream::Kind::map), links(neighbours),
      host(switcher) {
    if (PearlIntro::due(database)) {
        intro.emplace(context, links);
        scope.listen(links.pearl.introEnded, [this] { levelSelectOnCreate(); }).detach();
    } else {
        links.level_select.onCreate(host);
    }
    addMapButtons();
    scope.listen(links.game_main.mapTouchBegan, [this] { closeOptions(); }).detach();
}

void MapScreen::levelSelectOnCreate() {
    // An open panel is dropped here without its slide out, so nothing else would bring the corner
    // buttons back.
    if (options) {
        removeOptionsAtOnce();
        showMapButtons();
    }
    // The intro object stays alive until destroy(), because the sign's tween runs in its scope.
    intro->sendSignAway();
    links.level_select.onCreate(host, true);
}

void MapScreen::addMapButtons() {
    // In the corners of the bottom row, at the size that the level's buttons share there.
    const double size = bottom_row::fit(engine).size;
    const auto corner = [this, size](std::string_view image, Corner side) {
        return ButtonOptions{.image = image,
                             .at = {links.protect_bubble.cornerX(side), ProtectBubbles::buttonY},
                             .bounce = false,
                             .size = size};
    };
    optionsButton = addButton(context(), corner("options", Corner::right), [this] {
        openOptions();
        links.cursor.hide();
        fonts.setText(FontName::letters, " ");
    });
    backButton = addButton(context(), corner("quit", Corner::left), [this] { pressBack(); });
    links.protect_bubble.setMapButtons(backButton, optionsButton);
    links.protect_bubble.showAll();
}

void MapScreen::pressBack() {
    // While the taxi bubble has its sign on the maya map, the press goes to the bubble and the map
    // stays.
    if (database.levelType() == MapType::maya && links.taxi_bubble.sign)
        links.taxi_bubble.doCollision();
    else
        backWanted.emit();
}

void MapScreen::showMapButtons() {
    const auto show = [](Button& button, Ms delay) {
        button.visible = button.listening = true;
        button.springFrom(0.1, 4000ms, delay);
    };
    show(*optionsButton, 0ms);
    show(*backButton, 200ms);
    links.protect_bubble.showAll();
}

void MapScreen::hideMapButtons() {
    // Comes first because closing the panel leads to showMapButtons(), which would otherwise undo
    // the hiding below.
    closeOptions();
    for (Button* button : {&*optionsButton, &*backButton}) {
        button->listening = false;
        button->tweenTo(button->sized(0.01), {300ms}, [button] { button->visible = false; });
    }
    links.protect_bubble.hideAll();
}

void MapScreen::openOptions() {
    // Buttons that hideMapButtons() has switched off also keep toggleOptions() from opening the
    // panel.
    if (options || !optionsButton->listening) return;
    links.protect_bubble.hideAll();
    optionsButton->visible = backButton->visible = false;

    OptionsPanel& panel = options.emplace(context(), links);
    panel.scope.listen(panel.closing, [this] { showMapButtons(); }).detach();
    // Until this signal the closing panel still fills options, so a toggle during the slide calls
    // close() again and does not open a second panel.
    panel.scope.listen(panel.gone, [this] { removeOptionsAtOnce(); }).detach();
}

void MapScreen::closeOptions() {
    if (options) options->close();
}

void MapScreen::toggleOptions() {
    if (options)
        closeOptions();
    else
        openOptions();
}

void MapScreen::removeOptionsAtOnce() {
    // Gives each open sub-panel its onRemove(), where LegalSign stops its band.
    if (options) options->removeSubPanels();
    options.reset();
}

void MapScreen::destroy(bool keepScore) {
    // The panel goes before the buttons because its closing signal leads to showMapButtons(),
    // which dereferences both.
    removeOptionsAtOnce();
    backButton = {};
    optionsButton = {};
    links.protect_bubble.hideAll();
    breath.stop();
    intro.reset();
    links.level_select.destroy(keepScore);
}

} // namespace inkaroo
