#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace inkaroo {

// Why the game cannot go on, told as the player needs it: what is wrong with which file, and what to do. It may offer
// to mend the trouble, after which the game can be started again.
class Refusal : public std::runtime_error {
public:
    struct Mend {
        std::string label;
        std::function<void()> action;
    };

    // Such as "The save file is damaged", the file, and what SQLite or the system said of it.
    Refusal(std::string trouble, std::string file, std::string why, std::string remedy,
            std::optional<Mend> mending = {}, std::optional<Mend> otherMending = {})
        : std::runtime_error(trouble + ": " + file + " (" + why + "). " + remedy), title(std::move(trouble)),
          path(std::move(file)), detail(std::move(why)), advice(std::move(remedy)), mend(std::move(mending)),
          otherMend(std::move(otherMending)) {}

    std::string title;
    std::string path;
    std::string detail;
    std::string advice;
    // The first offer, and another way in that loses something else.
    std::optional<Mend> mend;
    std::optional<Mend> otherMend;
    // Printed already, when it was first shown.
    bool told = false;
};

} // namespace inkaroo
