/*
 * Answers the game's system calls with desktop means: the clock, standard error, a dialog box, and
 * a browser hook that the window's owner fills in.
 */
#include "platform/desktop/desktop_system.h"

#include "platform/desktop/config_file.h"
#include "platform/desktop/random_id.h"

#include <fmt/core.h>

#include <ctime>

namespace inkaroo {
namespace {

constexpr std::string_view idFile = "device_id";

} // namespace

std::string DesktopSystem::deviceId() {
    // A missing file and an empty one both count as no id. The new id is kept in memory as well,
    // so it stays the same for this run even when it cannot be saved.
    if (id.empty()) id = documents.read(idFile).value_or("");
    if (id.empty()) {
        id = randomId();
        documents.write(idFile, id);
    }
    return id;
}

std::int64_t DesktopSystem::currentTime() const {
    return std::time(nullptr);
}

void DesktopSystem::openUrl(const std::string& url) {
    if (isWebAddress(url)) surroundings.openInBrowser(url);
}

void DesktopSystem::showAlert(const std::string& title, const std::string& message, const std::string& button) {
    dialogs.show({.title = title, .paragraphs = {message}, .buttons = {{button}}});
}

void DesktopSystem::print(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

} // namespace inkaroo
