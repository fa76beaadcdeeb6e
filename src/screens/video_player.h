#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

class EndCredits;
class ProtectBubbles;

// Plays the story movies in each platform's own way. The last one is followed by the credits.
class VideoPlayer : public GameObject {
public:
    VideoPlayer(const Context& context, ProtectBubbles& guards, EndCredits& credits)
        : GameObject(context), protect_bubble(guards), endcredits(credits) {}

    // `onDone` is called once: when the movie is over or skipped, or at once where the system plays it.
    void play(const std::string& file, Callback onDone);
    // Ends the movie and hands over.
    void doNext();
    bool moviePlaying() const { return static_cast<bool>(handOver); }

private:
    void addBackdrop();
    void playInView(const std::string& file);
    void closeView();

    ProtectBubbles& protect_bubble;
    EndCredits& endcredits;
    Callback handOver;
    Owned<Image> backdrop;
};

} // namespace inkaroo
