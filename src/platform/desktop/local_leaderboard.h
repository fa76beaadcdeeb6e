#pragma once

#include "platform/desktop/dialogs.h"
#include "platform/desktop/folders.h"
#include "platform/online_services.h"

namespace inkaroo {

// Stands in for the game network: the best scores of this installation.
class LocalLeaderboard final : public GameNetwork {
public:
    LocalLeaderboard(const DocumentsFolder& folder, Dialogs& boxes) : documents(folder), dialogs(boxes) {}

    void signIn(const std::string& /*provider*/) override { signedIn = true; }
    void submitScore(const std::string& category, int score) override;
    void showLeaderboards(const std::string& timeScope) override;

private:
    const DocumentsFolder& documents;
    Dialogs& dialogs;
    bool signedIn = false;
};

} // namespace inkaroo
