#pragma once

#include "platform/desktop/mailbox.h"
#include "platform/http.h"
#include "platform/online_services.h"

namespace inkaroo {

// Stands in for the social network. There is no account to log in to, but the post is real.
class GraphPoster final : public SocialNetwork {
public:
    GraphPoster(std::string graphHost, Http& client, Mailbox& answers)
        : host(std::move(graphHost)), http(client), mailbox(answers) {}

    void login(const std::string& appId, const std::vector<std::string>& permissions, Listener onEvent) override;
    void post(const std::string& graphPath, const std::string& formBody) override;

private:
    std::string host;
    Http& http;
    Mailbox& mailbox;
    Listener listener;
};

} // namespace inkaroo
