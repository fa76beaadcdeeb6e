#pragma once

#include "widgets/popup.h"

#include <memory>

namespace inkaroo {

// Owns a popup for its opener: destroying or reassigning it closes the popup, and nothing calls the opener back. It is
// true while the popup is open.
class [[nodiscard]] PopupHandle {
public:
    struct Link {
        // Null once it has faded away.
        Popup* popup = nullptr;
        bool abandoned = false;
    };

    PopupHandle() = default;
    explicit PopupHandle(std::shared_ptr<Link> shared) : link(std::move(shared)) {}
    PopupHandle(PopupHandle&&) noexcept = default;
    PopupHandle& operator=(PopupHandle&& other) noexcept;
    ~PopupHandle(); // NOLINT(bugprone-exception-escape): see its definition.

    explicit operator bool() const { return link && link->popup && link->popup->open(); }
    // These throw once the popup has faded away.
    Popup& operator*() const;
    Popup* operator->() const { return &**this; }

    // Leaves the popup to close itself. For an opener that lives as long as the game.
    void detach() { link.reset(); }

private:
    std::shared_ptr<Link> link;
};

} // namespace inkaroo
