#pragma once

#include "platform/desktop/dialogs.h"
#include "platform/desktop/folders.h"

namespace inkaroo {

// What the surroundings of a device do for it. A device without a window leaves out what it lacks.
struct Surroundings {
    std::function<void(const std::string& url)> openInBrowser = [](const std::string&) {};
    std::function<void()> keepScreenAwake = [] {};
    std::function<std::size_t()> textureMemory = [] { return std::size_t{0}; };
};

class DesktopSystem final : public System {
public:
    DesktopSystem(PlatformName platformName, const DocumentsFolder& folder, Dialogs& boxes)
        : platform(platformName), documents(folder), dialogs(boxes) {}

    PlatformName name() const override { return platform; }
    std::string deviceId() override;
    std::string documentPath(std::string_view file) const override { return documents.path(file); }
    std::int64_t currentTime() const override;
    std::size_t textureMemory() const override { return surroundings.textureMemory(); }

    // A window has no status bar, and follows one pointer anyway.
    void takeOverScreen() override { surroundings.keepScreenAwake(); }
    // A desktop has nothing to shake.
    void vibrate() override {}
    void openUrl(const std::string& url) override;
    void showAlert(const std::string& title, const std::string& message, const std::string& button) override;
    void print(std::string_view line) override;
    void requestExit() override { exitRequested = true; }

    Surroundings surroundings;
    bool exitRequested = false;

private:
    PlatformName platform;
    const DocumentsFolder& documents;
    Dialogs& dialogs;
    std::string id;
};

} // namespace inkaroo
