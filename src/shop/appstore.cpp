#include "shop/appstore.h"

#include "frame/settings.h"
#include "platform/platform.h"
#include "shop/shop_items.h"
#include "store/database.h"
#include "store/integrity.h"

#include <fmt/core.h>

#include <algorithm>

namespace inkaroo {
namespace {

// Lets the store's own screen get out of the way.
constexpr Ms answerDelay = 1000ms;

} // namespace

void Appstore::initialize() {
    scope.listen(database.committed, [this] { finishCredited(); }).detach();
    platform.store.start(scope.guard([this](const Transaction& transaction) { onStoreTransaction(transaction); }));
}

void Appstore::purchase(const ShopItem& item) {
    std::vector<std::string> products;
    if (platform.system.name() == PlatformName::iPhoneOS) products = {item.product.appleId};
    if (platform.system.name() == PlatformName::android) products = {item.product.googleId};
    platform.store.purchase(products);
}

void Appstore::onStoreTransaction(const Transaction& transaction) {
    if (!transaction.paid()) {
        report(transaction);
        platform.store.finish(transaction);
    }
    const auto answer = [this, transaction] { answered.emit(transaction, transaction.paid() && settle(transaction)); };
    scope.after(answerDelay, answer).detach();
}

void Appstore::report(const Transaction& transaction) {
    if (transaction.state == Transaction::State::cancelled) return platform.system.print("User cancelled transaction");
    platform.system.print(
        fmt::format("Transaction failed, type:\t{}\t{}", transaction.errorType, transaction.errorString));
}

// Answers whether the pack was credited now.
bool Appstore::settle(const Transaction& transaction) {
    // It is on its way to the disk, and will be finished from there.
    if (std::ranges::count(credited, transaction.id, &Transaction::id) > 0) return false;

    const SaveKey<bool> receipt = keys::credited(transaction.id);
    if (database.has(receipt)) {
        // Receipts from before they had integrity rows are given theirs when the save is opened.
        if (database.rowsOf(0).contains(integrityKey(receipt.name))) database.load(receipt);
        platform.store.finish(transaction);
        return false;
    }
    const ShopItem* pack = shop_items.findProduct(transaction.productId);
    if (!pack) {
        // Left unfinished, so that the money is not lost to a version that knows the product.
        platform.system.print("Unknown product: " + transaction.productId);
        return false;
    }
    if (!slotInPlay()) {
        waiting.push_back(transaction);
        slotWatch = scope.eachFrame([this] { settleWaiting(); });
        return false;
    }

    // The receipt lands with the pearls, so a transaction that is delivered again is not paid out again.
    shop_items.addPearls(pack->pearls);
    database.save(receipt, true);
    credited.push_back(transaction);
    return true;
}

// A slot that is still being entered may yet be given its defaults, and with them 0 pearls.
bool Appstore::slotInPlay() const {
    using enum ScreenMode;
    return settings.gameNumber && settings.mode != none && settings.mode != showIntro &&
           settings.mode != showGameSelectScreen;
}

void Appstore::settleWaiting() {
    if (!slotInPlay()) return;
    slotWatch = {};
    for (const Transaction& transaction : std::exchange(waiting, {})) settle(transaction);
}

void Appstore::finishCredited() {
    for (const Transaction& transaction : std::exchange(credited, {})) platform.store.finish(transaction);
}

} // namespace inkaroo
