#include "widgets/popup_handle.h"

#include <stdexcept>

namespace inkaroo {

PopupHandle& PopupHandle::operator=(PopupHandle&& other) noexcept {
    const PopupHandle previous{std::exchange(link, std::exchange(other.link, nullptr))};
    return *this;
}

// NOLINTNEXTLINE(bugprone-exception-escape): only a part that has gone throws, and the parts go with the popup.
PopupHandle::~PopupHandle() {
    if (!link) return;
    link->abandoned = true;
    if (link->popup) link->popup->close();
}

Popup& PopupHandle::operator*() const {
    if (!link || !link->popup) throw std::logic_error("a popup was used after it had gone");
    return *link->popup;
}

} // namespace inkaroo
