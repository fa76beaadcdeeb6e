#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace inkaroo {

// A real HTTP server on this machine, which remembers what is posted to it.
class LoopbackServer {
public:
    struct Post {
        std::string path;
        std::string body;
    };

    // With a PEM file that holds a certificate and its key, it speaks https.
    explicit LoopbackServer(const std::string& certificate = {});
    ~LoopbackServer();

    // Without a path or a closing slash.
    std::string url() const;
    void replyWith(int status, const std::string& body);
    // Until the server goes, it answers nobody.
    void hang();
    std::vector<Post> posts() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

// For what takes real time: asks every millisecond, for ten seconds at most.
bool eventually(const std::function<bool()>& condition);

} // namespace inkaroo
