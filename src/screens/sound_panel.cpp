/*
 * Shows two switches in the states that the database holds and flips the one whose row is tapped.
 * A flip here changes only the pictures and the state on show, while the sound engine keeps and
 * stores the real setting, so each tap has to reach both. A tap below the two rows closes the
 * panel.
 */
#include "screens/sound_panel.h"

#include "services/sound_engine.h"
#include "store/database.h"

#include <fmt/format.h>

namespace inkaroo {
namespace {

// The lower edges of the two switches' rows, on the screen.
constexpr double musicRowEnd = 720;
constexpr double soundRowEnd = 834;

} // namespace

std::string SoundPanel::Switch::buttonFile() const {
    return fmt::format("button_snd_{}_{}.png", name, on ? "on" : "off");
}

std::string SoundPanel::Switch::labelFile() const {
    return on ? "map_snd_on_text.png" : "map_snd_off_text.png";
}

SoundPanel::SoundPanel(const Context& context, const ScreenLinks&)
    : SubPanel(context, "map_snd_background.png", slidingTo({188, screenH - 35})),
      music(addSwitch("music", database.load(keys::musicOn), {-70, -247}, {34, -240})),
      sound(addSwitch("sound", database.load(keys::soundOn), {-60, -162}, {42, -156})) {
    board->y = 50;
}

// Needs `group`, which the base class has made by the time the two switches are initialised.
SoundPanel::Switch SoundPanel::addSwitch(std::string_view name, bool on, Vec2 buttonAt, Vec2 labelAt) {
    Switch added{.name = name, .on = on};
    added.button = group->add<Image>(added.buttonFile(), buttonAt);
    added.label = group->add<Image>(added.labelFile(), labelAt);
    return added;
}

void SoundPanel::flip(Switch& setting, bool forceSound) {
    setting.on = !setting.on;
    setting.button->setFile(setting.buttonFile());
    setting.label->setFile(setting.labelFile());
    // Shrunk at once, so that the elastic tween has a way to spring back to full size.
    setting.button->setScale(0.4);
    scope.tween(setting.button, {.scale = 1}, {800ms, Ease::easeOutElastic}).detach();
    sound_engine.playSound(setting.on ? "zoomIn" : "zoomOut", forceSound);
}

void SoundPanel::tapped(Vec2 at) {
    if (at.y < musicRowEnd) {
        flip(music, false);
        sound_engine.musicOnOff();
    } else if (at.y < soundRowEnd) {
        // Switching off stops what plays, and its own click sounds after that.
        sound_engine.soundOnOff();
        // Forced, because the engine is already silent by now if this tap has switched the sound
        // off.
        flip(sound, true);
    } else {
        close();
    }
}

} // namespace inkaroo
