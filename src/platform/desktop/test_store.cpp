/*
 * Plays the part of a store with dialogs and a JSON ledger in the documents folder. A purchase
 * asks the player, is written to the ledger, and only then is reported; finish() strikes it out,
 * and start() reports again whatever is left. Results reach the listener through the mailbox,
 * never straight from the call.
 */
#include "platform/desktop/test_store.h"

#include "platform/desktop/random_id.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace inkaroo {
namespace {

constexpr std::string_view ledgerFile = "test_store.json";

} // namespace

struct TestStore::Ledger {
    // The product of each transaction that is paid and not yet finished.
    std::map<std::string, std::string> unfinished;
    // The macro demands the field, so a JSON object without `unfinished` counts as damaged.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Ledger, unfinished)
};

void TestStore::start(Listener onTransaction) {
    // Kept even while the store is closed, because purchase() still reports its failures through
    // it.
    listener = std::move(onTransaction);
    if (!open) return;
    if (const auto ledger = readLedger()) {
        for (const auto& [id, productId] : ledger->unfinished)
            deliver({.id = id, .state = Transaction::State::purchased, .productId = productId});
    }
}

void TestStore::purchase(const std::vector<std::string>& productIds) {
    if (!open) return fail(productIds.empty() ? "" : productIds.front(), "unknown", "the store is closed");
    if (productIds.empty()) fail("", "invalidPayment", "no product was named");
    for (const std::string& productId : productIds) {
        // The product is captured by value, as the button may be pressed long after this loop has
        // ended.
        const auto cancel = [this, productId] {
            deliver({.state = Transaction::State::cancelled, .productId = productId});
        };
        dialogs.show({.title = "Test store",
                      .paragraphs = {productId, "This is a test store. It charges nothing."},
                      .buttons = {{"Cancel", cancel}, {"Buy", [this, productId] { pay(productId); }}}});
    }
}

void TestStore::finish(const Transaction& transaction) {
    if (!open) return;
    auto ledger = readLedger();
    // An id that is not in the ledger erases nothing, and then the file is not rewritten.
    if (ledger && ledger->unfinished.erase(transaction.id) > 0) writeLedger(*ledger);
}

void TestStore::pay(const std::string& productId) {
    // Checked again, since the store may have closed while the dialog was up.
    auto ledger = open ? readLedger() : std::nullopt;
    if (!ledger) return fail(productId, "unknown", "the store is closed");
    // Not a count: if the ledger were lost, the game would take the next sales for ones it had paid out.
    const std::string id = randomId();
    ledger->unfinished[id] = productId;
    // Recorded before it is reported: if the game stops in between, the next start() delivers it
    // again.
    if (writeLedger(*ledger))
        deliver({.id = id, .state = Transaction::State::purchased, .productId = productId});
    else
        fail(productId, "unknown", "the purchase could not be recorded");
}

// Damage found at start or in play closes the store alike.
std::optional<TestStore::Ledger> TestStore::readLedger() {
    const auto text = documents.read(ledgerFile);
    try {
        // A missing file is an empty ledger, not a damaged one.
        return text ? nlohmann::json::parse(*text).get<Ledger>() : Ledger{};
    } catch (const nlohmann::json::exception&) {
        close("The test store's ledger " + documents.path(ledgerFile) + " is damaged");
        return std::nullopt;
    }
}

bool TestStore::writeLedger(const Ledger& ledger) {
    return documents.write(ledgerFile, nlohmann::json(ledger).dump(2));
}

void TestStore::fail(const std::string& productId, const std::string& type, const std::string& reason) {
    deliver({.state = Transaction::State::failed, .productId = productId, .errorType = type, .errorString = reason});
}

// The ledger is left as it is, for what it owes may still be read from it.
void TestStore::close(const std::string& reason) {
    // The callers of readLedger check this first, so the store closes, and says so, only once.
    open = false;
    const std::string advice = "The game goes on without the store. Move the file away to open the store again.";
    fmt::print(stderr, "{}. {}\n", reason, advice);
    dialogs.show({.title = "The store is closed", .paragraphs = {reason, advice}, .buttons = {{"OK"}}});
}

void TestStore::deliver(const Transaction& transaction) {
    // The transaction is copied, but the store is not, so it must outlive the messages it has
    // posted. The listener is looked up when the message runs.
    mailbox.post([this, transaction] {
        if (listener) listener(transaction);
    });
}

} // namespace inkaroo
