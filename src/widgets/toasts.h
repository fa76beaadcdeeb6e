#pragma once

#include "services/game_object.h"

namespace inkaroo {

enum class ToastStyle { android4, android2 };

// Short messages in the system's font, near the bottom of the screen.
class Toasts : public GameObject {
public:
    explicit Toasts(const Context& shared) : GameObject(shared) {}

    // Without a duration it stays until it is destroyed.
    Ref<Group> show(std::string_view text, std::optional<Ms> duration = {}, ToastStyle style = ToastStyle::android4);
    // Fades it out.
    void destroy(const Ref<Group>& toast);
};

} // namespace inkaroo
