/*
 * Answers taps on the two signs of the options panel. LegalSign compares the tap with a list of
 * boards and opens the page of the first that holds it, or closes if none does; HelpSign closes at
 * any tap. The band plays for as long as LegalSign exists, from its constructor to onRemove().
 */
#include "screens/signs.h"

#include "frame/settings.h"
#include "platform/platform.h"
#include "screens/band.h"
#include "screens/screen_links.h"
#include "services/sound_engine.h"

namespace inkaroo {
namespace {

constexpr double bandY = 200;

struct LinkBoard {
    // Its corners on the screen.
    Vec2 from;
    Vec2 to;
    // Only a reference, so the text must outlive the board.
    const std::string& address;

    // The edges themselves do not count: a board from x 154 starts just right of 154.
    bool holds(Vec2 point) const { return point.x > from.x && point.x < to.x && point.y > from.y && point.y < to.y; }
};

// Where two overlap, the first counts.
std::array<LinkBoard, 5> linkBoards(const Platform& platform) {
    // The point (423, 600) lies on both the third and the fourth board, and opens the third one's
    // page.
    const Config& config = platform.config;
    return {{
        {.from = {154, 418}, .to = {406, 556}, .address = config.makerUrl},
        {.from = {88, 600}, .to = {246, 694}, .address = config.licenceUrl},
        {.from = {248, 586}, .to = {424, 666}, .address = getAppUrl(platform)},
        {.from = {422, 556}, .to = {508, 652}, .address = config.videoChannelUrl},
        {.from = {506, 546}, .to = {592, 636}, .address = config.socialPageUrl},
    }};
}

} // namespace

LegalSign::LegalSign(const Context& context, const ScreenLinks& links)
    : SubPanel(context, "legal_sign.png", swinging(1)), band(links.band) {
    band.start(bandY);
}

void LegalSign::tapped(Vec2 at) {
    sound_engine.playSound("hit2");
    sound_engine.playSound("hit2");
    for (const LinkBoard& link : linkBoards(platform))
        if (link.holds(at)) return platform.system.openUrl(link.address);
    close();
}

// Called through OptionsPanel::remove(), both after the sign has gone by itself and when the whole
// panel is taken down at once.
void LegalSign::onRemove() {
    band.stop();
    sound_engine.playMusic("music_intro");
}

HelpSign::HelpSign(const Context& context, const ScreenLinks&) : SubPanel(context, "help_back.png", swinging(-1)) {}

void HelpSign::onClose() {
    sound_engine.playSound("hit2");
    sound_engine.playSound("hit1");
}

} // namespace inkaroo
