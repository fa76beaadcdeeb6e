#pragma once

#include <functional>
#include <string>
#include <vector>

namespace inkaroo {

struct Transaction {
    enum class State { purchased, restored, cancelled, failed };

    // Unique within the installation, and the same each time the transaction is delivered.
    std::string id;
    State state = State::failed;
    std::string productId;
    std::string errorType;
    std::string errorString;

    bool paid() const { return state == State::purchased || state == State::restored; }
};

// The device's store. It answers between frames, never from inside a call.
class StoreService {
public:
    using Listener = std::function<void(const Transaction&)>;

    virtual ~StoreService() = default;

    // Paid transactions that an earlier run left unfinished are delivered again.
    virtual void start(Listener listener) = 0;
    // An empty list fails.
    virtual void purchase(const std::vector<std::string>& productIds) = 0;
    virtual void finish(const Transaction& transaction) = 0;
};

} // namespace inkaroo
