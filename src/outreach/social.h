#pragma once

#include "platform/online_services.h"
#include "services/game_object.h"

#include <cstdint>

namespace inkaroo {

class Popups;

// Lets the player boast of the slot's total score.
class Social : public GameObject {
public:
    Social(const Context& context, Popups& dialogs);

    // Logs in, posts to the player's feed and says how it went.
    void postToFacebook();
    // Opens the share page in the browser.
    void postToTwitter();

private:
    std::string drawCaption();
    std::string feedPost(const std::string& caption) const;
    void onNetworkEvent(SocialNetwork::Event event, const std::string& post);

    Popups& popups;
    // Added to the picture's address, so that the network fetches it afresh once a run.
    std::int64_t loadTime;
};

} // namespace inkaroo
