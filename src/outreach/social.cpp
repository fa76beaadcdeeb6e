/*
 * Words a boast about the total score and shares it in one of two ways: as a feed post after a
 * login, or as a browser page with the text filled in. The feed post is made up before the login
 * and travels inside the listener, which sends it once the login succeeds.
 */
#include "outreach/social.h"

#include "platform/platform.h"
#include "store/database.h"
#include "util/form.h"
#include "widgets/popups.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace inkaroo {

Social::Social(const Context& context, Popups& dialogs)
    : GameObject(context), popups(dialogs), loadTime(platform.system.currentTime()) {}

void Social::postToFacebook() {
    std::string caption = drawCaption();
    // The caption's "#Inkaroo" becomes plain "Inkaroo" in the feed.
    std::erase(caption, '#');
    // The post is captured by value, because the listener may be called after this method has
    // returned.
    const auto listener = [this, post = feedPost(caption)](SocialNetwork::Event event) { onNetworkEvent(event, post); };
    platform.social.login(platform.config.socialAppId, {"publish_stream"}, scope.guard(listener));
}

void Social::postToTwitter() {
    const std::string sharePage = addressOn(platform.config.shortMessageHost, "intent/tweet");
    // This has to be tested before the query is added, since the address would never be empty
    // afterwards.
    if (sharePage.empty()) return;
    const FormFields query{{"text", drawCaption()}, {"url", platform.config.socialPageUrl}};
    platform.system.openUrl(sharePage + '?' + tableToQueryString(urlEncodeTable(query)));
}

std::string Social::drawCaption() {
    const char* adjective = decoration.pick({"sizzling", "fantastic", "bubbly"});
    return fmt::format("I have achieved a {} total score of {} in #Inkaroo!\nBeat me if you can!", adjective,
                       database.load(keys::totalScore));
}

std::string Social::feedPost(const std::string& caption) const {
    const std::string& page = platform.config.socialPageUrl;
    const nlohmann::json action{{"name", "Get It Now!"}, {"link", page}};
    // Form fields are flat texts, so the list with its one action goes in as JSON written out to a
    // string.
    return tableToQueryString(urlEncodeTable({
        {"name", "Download Inkaroo To Compete With Me"},
        {"link", page},
        {"caption", caption},
        {"picture", fmt::format("{}?t={}", platform.config.scorePictureUrl, loadTime)},
        {"actions", nlohmann::json::array({action}).dump()},
    }));
}

// A login is only the halfway mark: it sends the post and shows nothing. Of the other events,
// `posted` brings the good news and the rest bring the apology.
void Social::onNetworkEvent(SocialNetwork::Event event, const std::string& post) {
    if (event == SocialNetwork::Event::loggedIn) return platform.social.post("me/feed", post);
    popups.notify(event == SocialNetwork::Event::posted ? "your score is posted to facebook!"
                                                        : "hmm.. we can't seem to reach facebook..|| try again later!");
}

} // namespace inkaroo
