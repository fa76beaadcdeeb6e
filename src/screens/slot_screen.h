#pragma once

#include "effects/endless_motion.h"
#include "engine/image.h"
#include "frame/constants.h"
#include "screens/bubble_stream.h"
#include "screens/slot_summary.h"
#include "widgets/popup_handle.h"

#include <array>

namespace inkaroo {

struct ScreenLinks;
enum class PopupButton;

// The three save slots, to enter or to delete.
class SlotScreen : public GameObject {
public:
    // The middle of a used slot's card.
    static constexpr Vec2 cardPosition(int slot) { return {333, 199.0 + 183 * slot}; }
    static constexpr std::string_view backdrop = "background00.png";

    SlotScreen(const Context& context, const ScreenLinks& neighbours);

    // Hides the texts that it shares with other screens.
    void destroy();

    // The slot in `gameNumber` is to be entered. True for a new one.
    Signal<bool> chosen;

private:
    struct Card {
        int slot = 0;
        std::optional<SlotSummary> summary;
        Owned<Node> picture;
        Owned<Image> number;
        // The hero on a used card.
        Ref<Image> badge;
    };

    void addLogo();
    void addLeaderboardBubble();
    void onLeaderboardTap();
    void addGame(Card& card);
    void drawUsed(Card& card, const Ref<Group>& layer);
    void drawNew(Card& card);
    void fitBadges();
    void fillSlotTexts();

    void onSlotTap(Card& card, Vec2 at);
    void askToDelete(Card& card);
    void onDeleteAnswer(Card& card, PopupButton answer);
    void choose(Card& card);
    void announce(bool firstStart);

    const ScreenLinks& links;
    Owned<Image> background;
    Owned<Image> logo;
    // These two slide in from opposite sides.
    Owned<Group> usedCards;
    Owned<Group> newCards;
    std::array<Card, slotCount> cards;
    Owned<Image> gameCenter;
    Breathing gameCenterBreathing;
    BubbleStream breath;
    PopupHandle popup;
};

} // namespace inkaroo
