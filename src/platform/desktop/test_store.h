#pragma once

#include "platform/desktop/dialogs.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/mailbox.h"
#include "platform/store_service.h"

#include <optional>

namespace inkaroo {

// Stands in for a phone's store. It charges nothing, but like a real one it remembers a paid transaction until the
// game has finished it. A desktop has no store, and never reads that ledger; with a damaged ledger a phone's store
// stays closed.
class TestStore final : public StoreService {
public:
    TestStore(const DocumentsFolder& folder, Dialogs& boxes, Mailbox& answers, PlatformName platform)
        : documents(folder), dialogs(boxes), mailbox(answers), open(isPhone(platform)) {}

    void start(Listener onTransaction) override;
    void purchase(const std::vector<std::string>& productIds) override;
    void finish(const Transaction& transaction) override;

private:
    struct Ledger;

    // None when it is damaged, which closes the store.
    std::optional<Ledger> readLedger();
    bool writeLedger(const Ledger& ledger);
    void pay(const std::string& productId);
    void fail(const std::string& productId, const std::string& type, const std::string& reason);
    void deliver(const Transaction& transaction);
    void close(const std::string& reason);

    const DocumentsFolder& documents;
    Dialogs& dialogs;
    Mailbox& mailbox;
    Listener listener;
    bool open;
};

} // namespace inkaroo
