/*
 * Stands in for the whole device: one object implements the nine service interfaces and hands
 * itself to the Platform for each. Calls from the game end in public records, which a test reads,
 * or in a stored listener, which a test calls to play the part of the device. The interfaces are
 * private bases, so a test reaches them through the platform member and not on the phone itself.
 */
#pragma once

#include "driver/temp_folder.h"
#include "platform/platform.h"

#include <vector>

namespace inkaroo {

// A device that writes down what it is asked. It needs no assets: every picture is 100 by 100 and every effect lasts
// 200 ms. Only its documents folder is real, and goes when it goes.
class FakePhone final : Pictures, System, Audio, Video, Http, StoreService, GameNetwork, SocialNetwork, Analytics {
public:
    struct Played {
        std::string file;
        Playback playback;
    };

    Config config;
    PlatformName platformName = PlatformName::android;
    // The bases are built before the members, so the references to this object are good here. The
    // folder comes last, so documentPath works only once the phone is fully built.
    Platform platform{config, contentSize, *this, *this, *this, *this, *this, *this, *this, *this, *this};

    // A sound's id is its index in this list, so clearing or reordering it would break the sounds
    // already handed out.
    std::vector<std::string> loaded;
    std::vector<Played> played;
    // The file on the music channel, and how many tracks have been started.
    std::string music;
    // Counts a repeat of the same file too, and stopping the music does not lower it.
    int streams = 0;
    // Empty while no view is open.
    Video::Listener movieView;
    std::vector<std::string> posts;
    std::vector<std::string> alerts;
    std::vector<std::string> printed;
    std::string analyticsKey;
    std::vector<std::string> events;
    std::vector<std::pair<std::string, int>> scores;
    StoreService::Listener storeListener;
    // The ids of the transactions.
    std::vector<std::string> finished;
    bool exitRequested = false;

    std::string documentPath(std::string_view file) const override { return folder.path(file); }

private:
    PictureRef file(std::string_view name) override { return text(name, 0); }
    // The words become the picture's name, so a test can tell pictures apart though all have one
    // size. A picture file takes the same way with a font size of 0.
    PictureRef text(std::string_view words, double fontSize) override {
        return std::make_shared<Picture>(Picture{std::string{words}, fontSize, {100, 100}});
    }

    PlatformName name() const override { return platformName; }
    std::string deviceId() override { return "phone-1 a"; }
    // The clock stands still, so nothing that waits for this time to pass will get there.
    std::int64_t currentTime() const override { return 0; }
    std::size_t textureMemory() const override { return 3 << 19; }
    void takeOverScreen() override {}
    void vibrate() override {}
    void openUrl(const std::string&) override {}
    void showAlert(const std::string&, const std::string& message, const std::string&) override {
        alerts.push_back(message);
    }
    void print(std::string_view line) override { printed.emplace_back(line); }
    void requestExit() override { exitRequested = true; }

    void reserveChannels(int) override {}
    Sound load(std::string_view file) override {
        loaded.emplace_back(file);
        // The first file loaded gets id 0, the next 1; a file loaded twice gets two ids.
        return {static_cast<int>(loaded.size()) - 1, 200ms};
    }
    void play(const Sound& sound, const Playback& playback) override {
        // Turns the id back into its file name; at() throws for an id beyond what load has given
        // out.
        played.push_back({loaded.at(static_cast<std::size_t>(sound.id)), playback});
    }
    void stream(std::string_view file, int, double) override {
        music = file;
        ++streams;
    }
    void stop(int channel) override {
        // Channel 1 is the music's. Stopping another channel leaves no trace.
        if (channel == 1) music.clear();
    }
    void stopEffects() override {}

    void openView(std::string_view, bool, Video::Listener listener) override { movieView = std::move(listener); }
    // Drops the listener without calling it, so the game hears nothing of the closing from here.
    void closeView() override { movieView = {}; }
    void playFullScreen(std::string_view, bool) override {}
    // Only the body is kept. The listener is dropped, so a request never gets an answer, not even
    // a failure.
    void post(const std::string&, const std::string& body, Http::Listener) override { posts.push_back(body); }
    void start(StoreService::Listener listener) override { storeListener = std::move(listener); }
    void purchase(const std::vector<std::string>&) override {}
    void finish(const Transaction& transaction) override { finished.push_back(transaction.id); }
    void signIn(const std::string&) override {}
    void submitScore(const std::string& category, int score) override { scores.emplace_back(category, score); }
    void showLeaderboards(const std::string&) override {}
    void login(const std::string&, const std::vector<std::string>&, SocialNetwork::Listener) override {}
    void post(const std::string&, const std::string&) override {}
    void start(const std::string& serviceKey) override { analyticsKey = serviceKey; }
    void logEvent(const std::string& event) override { events.push_back(event); }

    TempFolder folder;
};

} // namespace inkaroo
