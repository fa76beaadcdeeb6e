#pragma once

#include "hud/moves_counter.h"
#include "services/game_object.h"
#include "widgets/bottom_row.h"
#include "widgets/button.h"

namespace inkaroo {

class HintOffer;
class ProtectBubbles;
class ResultVars;

struct HudParts {
    bool noMoves = false;
    bool noRetry = false;
};

// What becomes of the moves counter when the HUD is hidden.
enum class HudExit {
    parkMoves,
    keepMoves,
    strobeMoves,
    // Leaves the screen mode as it is too.
    keepState,
};

// The bottom row of a level: the moves counter, and the quit, hint and retry buttons.
class GameHud : public GameObject {
public:
    struct Links {
        const ResultVars& result_vars;
        ProtectBubbles& protect_bubble;
        HintOffer& hintOffer;
    };

    GameHud(const Context& context, const Links& neighbours);

    void addGameHud();
    void showGameHud(HudParts parts = {});
    void hideGameHud(HudExit exit = HudExit::parkMoves);
    void hideHintButton();
    // A picture in the middle of the screen that tells why play has stopped. It hides the HUD.
    void showInfoScreen(std::string_view file, Ms time, HudExit exit = HudExit::strobeMoves);
    // Hides it, and removes at once the info screen, the hint offer and the professor.
    void dismiss();

    // Leaves the level as the quit button does.
    void quitFunction() { quitWanted.emit(); }

    MovesCounter movesCount{context()};
    Signal<> quitWanted;
    Signal<> retryWanted;

private:
    Owned<Button> addHudButton(std::string_view image, const RowFit& row, bottom_row::Place place, Callback onClick);
    void onQuitButton();
    void onHintButton();
    void onRetryButton();
    // Sounds and logs the press of the button of that name.
    void acknowledge(std::string_view name);
    void slideIn(Button& button, Ms delay);
    void showHintButton();

    Links links;
    Owned<Button> quitIngameButton;
    Owned<Button> tipIngameButton;
    Owned<Button> retryIngameButton;
    Owned<Image> hintPurchased;
    Tween sealSlide;
    Owned<Image> info;
};

} // namespace inkaroo
