/*
 * Settles whether the game signs in to the leaderboard, by a saved answer or by one asked for in a
 * popup. Both ways end in follow, which updates the setting and signs in on consent.
 */
#include "outreach/gamecenter.h"

#include "frame/settings.h"
#include "platform/platform.h"
#include "store/database.h"
#include "widgets/popups.h"

namespace inkaroo {

bool Gamecenter::isSupported() const {
    return platform.system.name() == PlatformName::iPhoneOS;
}

void Gamecenter::init(bool force) {
    if (!isSupported()) return;
    const std::optional<Consent> consent = database.find(keys::useGameCenter);
    // A saved refusal is an answer too, and is followed without asking again.
    if (consent && !force) return follow(*consent);
    question = popups.open({.text = "would you like this game to sync with gamecenter?"},
                           [this](PopupButton button) { answer(button); });
}

void Gamecenter::showLeaderboards(const std::string& timeScope) {
    if (isSupported()) platform.gameNetwork.showLeaderboards(timeScope);
}

void Gamecenter::answer(PopupButton button) {
    // Whatever is not a confirmation counts as a refusal, and is saved as one.
    const Consent consent = button == PopupButton::confirm ? Consent::given : Consent::refused;
    database.save(keys::useGameCenter, consent);
    follow(consent);
    // This runs inside the popup's own callback, so its handle is let go a moment later.
    closeTimer = scope.after(17ms, [this] { question = {}; });
}

void Gamecenter::follow(Consent consent) {
    settings.useGameCenter = consent == Consent::given;
    if (settings.useGameCenter) platform.gameNetwork.signIn("gamecenter");
}

} // namespace inkaroo
