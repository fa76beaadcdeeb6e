/*
 * Shows the editor with a quit and a next button, and carries the layout from one visit to the
 * next. `init` builds the editor from `links.testLevelData`; either button ends in `leave`, which
 * writes the layout back, takes the screen apart and emits where to go. `offerToSave` puts up the
 * same screen with a question, and confirming it posts the stored layout.
 */
#include "editor/level_editor.h"

#include "editor/level_upload.h"
#include "effects/backdrop.h"
#include "effects/background_fx.h"
#include "frame/holders.h"
#include "frame/settings.h"
#include "platform/platform.h"
#include "services/sound_engine.h"
#include "widgets/popups.h"

namespace inkaroo {

void LevelEditor::init() {
    settings.mode = ScreenMode::editor;
    links.backdrop.addBackground(Editor::background);
    holders.resetView();
    links.background_fx.stopBackgroundFX();
    quitButton = addButton("button_quit.png", {40, 920}, "zoomOut", ScreenMode::showSelectScreen);
    nextButton = addButton("button_next.png", {600, 920}, "zoomIn", ScreenMode::testLevel);
    editor.emplace(context(), links.inko, links.finish, links.testLevelData);
}

void LevelEditor::offerToSave() {
    const auto onButton = [this](PopupButton button) {
        if (button == PopupButton::confirm && links.testLevelData) upload(*links.testLevelData);
    };
    question = links.popups.open({.text = "would you like to save this level?", .autoClose = true}, onButton);
    init();
}

Owned<Image> LevelEditor::addButton(std::string_view file, Vec2 at, std::string_view sound, ScreenMode next) {
    Owned<Image> button = holders.hudHolder->make<Image>(file, at);
    button->setScale(0.75);
    // The handler keeps `sound` as a view, so callers must pass text that outlives the button,
    // such as a literal.
    const auto onTouch = [this, sound, next](const Touch& touch) {
        if (touch.phase != TouchPhase::ended) return false;
        sound_engine.playSound(sound);
        leave(next);
        return true;
    };
    scope.onTouch(button, onTouch).detach();
    return button;
}

void LevelEditor::leave(ScreenMode next) {
    // Must come before `destroy`, which moves the chest away and would spoil the finish position.
    links.testLevelData = editor->getLevelData();
    editor->destroy();
    editor.reset();
    quitButton = {};
    nextButton = {};
    links.backdrop.removeBackground();
    // Comes last, so that listeners find the screen already taken down.
    left.emit(next);
}

void LevelEditor::upload(const LevelData& level) {
    const auto onReply = [this](const HttpReply& reply) { links.popups.notify(levelUploadOutcome(reply)); };
    platform.http.post(addressOn(platform.config.webHost, levelUploadPath),
                       levelUploadBody(level, platform.system.currentTime()), scope.guard(onReply));
}

} // namespace inkaroo
