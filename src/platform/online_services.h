#pragma once

#include <functional>
#include <string>
#include <vector>

namespace inkaroo {

class GameNetwork {
public:
    virtual ~GameNetwork() = default;

    virtual void signIn(const std::string& provider) = 0;
    // These two do nothing before the sign-in.
    virtual void submitScore(const std::string& category, int score) = 0;
    virtual void showLeaderboards(const std::string& timeScope) = 0;
};

// The answers come between frames, never from inside a call.
class SocialNetwork {
public:
    // "posted" only follows a post that the network accepted.
    enum class Event { loggedIn, posted, error };
    using Listener = std::function<void(Event)>;

    virtual ~SocialNetwork() = default;

    // The listener also gets the answers to the posts that follow.
    virtual void login(const std::string& appId, const std::vector<std::string>& permissions, Listener listener) = 0;
    virtual void post(const std::string& graphPath, const std::string& formBody) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(const std::string& serviceKey) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

} // namespace inkaroo
