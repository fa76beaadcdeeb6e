/*
 * Runs an HTTP or HTTPS server on its own thread, records each post and answers with a status and
 * body that the test can change. The handler and the test's calls meet in State under one mutex. A
 * condition variable holds requests back while the server hangs, and the destructor lets them go
 * before it stops the server.
 */
#include "support/loopback_server.h"

#include <httplib.h>

namespace inkaroo {

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    bool hanging = false;
    int status = 200;
    std::string body;
    std::vector<Post> posts;
};

LoopbackServer::LoopbackServer(const std::string& certificate) : state(std::make_unique<State>()) {
    // The one PEM file is passed twice, as certificate and as private key.
    state->server = certificate.empty()
                        ? std::make_unique<httplib::Server>()
                        : std::make_unique<httplib::SSLServer>(certificate.c_str(), certificate.c_str());
    state->server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock{state->mutex};
        // Recorded before the wait, so a test can see a post that is still hanging.
        state->posts.push_back({request.path, request.body});
        // Waiting gives up the mutex, so the test can still call posts or replyWith. The reply is
        // read afterwards and is the one set by then.
        state->released.wait(lock, [this] { return !state->hanging; });
        response.status = state->status;
        response.set_content(state->body, "application/json");
    });
    // A connection that is kept open would hold up the server's end.
    state->server->set_keep_alive_max_count(1);
    const int port = state->server->bind_to_any_port("127.0.0.1");
    state->url = (certificate.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
    // Listening blocks until the server stops, hence the thread. The constructor then waits for
    // the server to run, so that a stop cannot come before the start.
    state->thread = std::thread{[this] { state->server->listen_after_bind(); }};
    eventually([this] { return state->server->is_running(); });
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock{state->mutex};
        // A handler left waiting would keep its worker busy, and the join below would never
        // return.
        state->hanging = false;
    }
    state->released.notify_all();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::url() const {
    return state->url;
}

void LoopbackServer::replyWith(int status, const std::string& body) {
    const std::lock_guard lock{state->mutex};
    state->status = status;
    state->body = body;
}

void LoopbackServer::hang() {
    const std::lock_guard lock{state->mutex};
    state->hanging = true;
}

std::vector<LoopbackServer::Post> LoopbackServer::posts() const {
    const std::lock_guard lock{state->mutex};
    return state->posts;
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The condition is asked before the clock, so it gets at least one try.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace inkaroo
