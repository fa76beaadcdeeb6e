/*
 * Answers a login according to whether a host is set, and sends posts there over HTTP.
 */
#include "platform/desktop/graph_poster.h"

namespace inkaroo {

void GraphPoster::login(const std::string& /*appId*/, const std::vector<std::string>& /*permissions*/,
                        Listener onEvent) {
    listener = std::move(onEvent);
    // Goes through the mailbox, so that the listener hears of it in a later delivery.
    mailbox.post([notify = listener, event = host.empty() ? Event::error : Event::loggedIn] { notify(event); });
}

void GraphPoster::post(const std::string& graphPath, const std::string& formBody) {
    if (!listener) return;
    http.post(addressOn(host, graphPath), formBody,
              [notify = listener](const HttpReply& reply) { notify(reply.accepted() ? Event::posted : Event::error); });
}

} // namespace inkaroo
