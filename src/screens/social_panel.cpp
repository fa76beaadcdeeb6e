/*
 * Turns a tap on the share board into a post: the left half goes to Facebook, the right half to
 * Twitter, and a tap below both only closes the board.
 */
#include "screens/social_panel.h"

#include "frame/constants.h"
#include "outreach/social.h"
#include "screens/screen_links.h"
#include "services/sound_engine.h"

namespace inkaroo {
namespace {

// On the screen.
constexpr double middleX = 440;
// Taps from this height down choose nothing; y grows downwards.
constexpr double choicesEnd = 880;

} // namespace

SocialPanel::SocialPanel(const Context& context, const ScreenLinks& neighbours)
    : SubPanel(context, "social_back.png", slidingTo({middleX, screenH + 30})), links(neighbours) {}

void SocialPanel::tapped(Vec2 at) {
    close();
    if (at.y >= choicesEnd) return;
    sound_engine.playSound("zoomIn");
    if (at.x < middleX)
        links.social.postToFacebook();
    else
        links.social.postToTwitter();
}

} // namespace inkaroo
