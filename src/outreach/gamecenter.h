#pragma once

#include "store/saved_values.h"
#include "widgets/popup_handle.h"

namespace inkaroo {

class Popups;

// The leaderboard, which only "iPhone OS" has. Elsewhere nothing here does anything.
class Gamecenter : public GameObject {
public:
    Gamecenter(const Context& context, Popups& dialogs) : GameObject(context), popups(dialogs) {}

    bool isSupported() const;
    // Signs in if the player has agreed. It asks first when there is no answer yet, or when it is forced to.
    void init(bool force = false);
    void showLeaderboards(const std::string& timeScope = "AllTime");

private:
    void answer(PopupButton button);
    void follow(Consent consent);

    Popups& popups;
    PopupHandle question;
    Timer closeTimer;
};

} // namespace inkaroo
