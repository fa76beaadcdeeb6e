#pragma once

#include "platform/desktop/pixels.h"
#include "platform/desktop/speaker.h"
#include "platform/video.h"

namespace inkaroo {

class MovieReader;

// Plays one movie at a time, in a view or full screen. One that cannot be opened throws.
class MoviePlayer final : public Video {
public:
    MoviePlayer(const AssetFolder& folder, Speaker& sound);
    ~MoviePlayer() override;

    void openView(std::string_view file, bool withSound, Listener onEvent) override;
    void closeView() override;
    void playFullScreen(std::string_view file, bool withSound) override;

    void step();
    void close();
    bool fullScreen() const { return reader && !inView; }
    // Empty when no movie is on show.
    const std::string& file() const { return name; }
    // The picture that is due, if a movie is on show.
    const Pixels* picture();

private:
    void open(std::string_view file, bool view, bool withSound);

    const AssetFolder& assets;
    Speaker& speaker;
    std::string name;
    std::unique_ptr<MovieReader> reader;
    bool inView = false;
    Listener listener;
    Ms elapsed{};
    std::optional<std::string> error;
};

} // namespace inkaroo
