#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace inkaroo {

struct VideoEvent {
    bool ended = false;
    std::optional<std::string> error;
};

class Video {
public:
    using Listener = std::function<void(const VideoEvent&)>;

    virtual ~Video() = default;

    // Plays in a view over the whole content, beneath which the game runs on and gets the touches. The view stays
    // until it is closed. Without its sound the movie plays silent.
    virtual void openView(std::string_view file, bool withSound, Listener listener) = 0;
    virtual void closeView() = 0;

    // Hands the screen to the system's player. The game is suspended until the movie ends or the player closes it.
    virtual void playFullScreen(std::string_view file, bool withSound) = 0;
};

} // namespace inkaroo
