#pragma once

#include "driver/driver.h"

#include <map>

namespace inkaroo::monkey {

// How often each place was entered and each deed was done.
using Tally = std::map<std::string, int, std::less<>>;

// Keeps count of where one run of the game gets, and throws std::runtime_error out of any frame that breaks a rule.
class Observer {
public:
    Observer(Driver& watched, Tally& counts);

    // For between frames, since a movie or a dialog can hold them up.
    void look();

private:
    // What the save file shows of the player's deeds.
    struct Ledger {
        std::size_t owned = 0;
        int usedSlots = 0;
        int levelCosts = 0;
    };

    void checkSaves();
    int receipts() const;
    void countLevel(std::string_view verb);

    Driver& driver;
    Game& game;
    Tally& tally;
    std::string_view place;
    ScreenMode mode = ScreenMode::none;
    std::optional<Ledger> ledger;
    int packs = 0;
    Scope scope{game.engine};
};

} // namespace inkaroo::monkey
