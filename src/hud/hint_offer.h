#pragma once

#include "hud/professor.h"
#include "services/game_object.h"
#include "widgets/popup_handle.h"

namespace inkaroo {

class Cursor;
class Hint;
class PearlCounter;
class Popups;
class ResultVars;

// Sells the hint of the level in play. Once bought, it is free in that slot for good.
class HintOffer : public GameObject {
public:
    struct Links {
        const ResultVars& result_vars;
        Cursor& cursor;
        Popups& popups;
        PearlCounter& pearlCounter;
        Hint& hint;
    };

    HintOffer(const Context& context, const Links& neighbours);

    bool available() const;
    bool bought() const;
    // Shows the hint if it is bought, and else offers it.
    void onHintButton();
    // Withdraws an open offer, and sends the professor away at once.
    void dismiss();

    Signal<> hintShown;

private:
    void onHintOfferClick(bool confirmed);
    void onHintOfferConfirm();
    void buyHint();
    void showBoughtHint();
    void putCounterAway();
    std::string eventName(std::string_view step) const;

    Links links;
    Professor professor{context()};
    PopupHandle popup;
};

} // namespace inkaroo
