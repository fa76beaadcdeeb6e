#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace inkaroo {

enum class PlatformName { iPhoneOS, android, win, macOSX };

constexpr std::string_view toText(PlatformName name) {
    switch (name) {
    case PlatformName::iPhoneOS: return "iPhone OS";
    case PlatformName::android: return "Android";
    case PlatformName::win: return "Win";
    case PlatformName::macOSX: return "Mac OS X";
    }
    return {};
}

constexpr bool isPhone(PlatformName name) {
    return name == PlatformName::iPhoneOS || name == PlatformName::android;
}

class System {
public:
    virtual ~System() = default;

    virtual PlatformName name() const = 0;
    virtual std::string deviceId() = 0;
    // The path of a file in the documents folder.
    virtual std::string documentPath(std::string_view file) const = 0;
    // Seconds since 1970.
    virtual std::int64_t currentTime() const = 0;
    virtual std::size_t textureMemory() const = 0;

    // No status bar, a screen that stays awake, and one finger at a time.
    virtual void takeOverScreen() = 0;
    virtual void vibrate() = 0;
    // Opens http and https addresses only.
    virtual void openUrl(const std::string& url) = 0;
    // Takes all input until its button closes it.
    virtual void showAlert(const std::string& title, const std::string& message, const std::string& button) = 0;
    // The diagnostic log.
    virtual void print(std::string_view line) = 0;
    // Ends the application after this frame, through the exit event.
    virtual void requestExit() = 0;
};

} // namespace inkaroo
