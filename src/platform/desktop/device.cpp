#include "platform/desktop/device.h"

#include "platform/desktop/analytics_log.h"
#include "platform/desktop/config_file.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/graph_poster.h"
#include "platform/desktop/local_leaderboard.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/test_store.h"

namespace inkaroo {
namespace {

constexpr Ms timeToLeave = 2s;

} // namespace

struct Device::Services {
    Services(Options given, SoundOutput sound, AssetFolder folder)
        : options(std::move(given)), output(sound), assets(std::move(folder)) {}

    Options options;
    SoundOutput output;
    AssetFolder assets;

    Config config = readConfig(options.settingsFile);
    Vec2 screenSize = options.screen.value_or(contentSize);
    DocumentsFolder documents{options.documents, options.platform};
    PictureFiles pictures{assets};
    std::unique_ptr<Speaker> speaker = Speaker::open(assets, output);
    MoviePlayer movies{assets, *speaker};
    Dialogs dialogs{pictures, screenSize};
    Mailbox mailbox;
    CurlHttp http;
    DesktopSystem system{options.platform, documents, dialogs};
    TestStore store{documents, dialogs, mailbox};
    LocalLeaderboard leaderboard{documents, dialogs};
    GraphPoster social{config.socialGraphHost, http, mailbox};
    AnalyticsLog analytics{documents};
    Platform platform{config, screenSize, pictures,    system, *speaker, movies,
                      http,   store,      leaderboard, social, analytics};
};

Device::Device(const Options& options, SoundOutput sound, AssetFolder assets)
    : services(std::make_unique<Services>(options, sound, std::move(assets))) {}

Device::~Device() = default;

const Platform& Device::platform() const {
    return services->platform;
}

void Device::step() {
    if (exited() || outOfSight) return;
    services->speaker->update();
    services->movies.step();
    services->dialogs.step();
    settle();
    if (state != State::running) return;

    services->http.poll();
    services->mailbox.deliver();
    app->step();
    settle();
}

void Device::touch(const Touch& touch) {
    if (exited() || outOfSight) return;
    if (services->dialogs.open())
        services->dialogs.touch(touch);
    else if (state == State::running)
        app->touch(touch);
    else if (touch.lifted())
        services->movies.close();
    settle();
}

void Device::key(const KeyEvent& event) {
    if (exited() || outOfSight) return;
    const bool back = event.key == Key::back && event.phase == KeyEvent::Phase::up;
    if (services->dialogs.open()) {
        if (back) services->dialogs.back();
    } else if (state == State::running) {
        app->key(event);
    } else if (back) {
        services->movies.close();
    }
    settle();
}

void Device::setMinimised(bool hidden) {
    outOfSight = hidden;
    settle();
    services->speaker->setPaused(state != State::running, outOfSight);
}

void Device::exit() {
    if (exited()) return;
    state = State::exited;
    services->speaker->setPaused(true, true);
    app->appEvent(AppEvent::exit);
    services->http.drain(timeToLeave);
}

bool Device::showsDialog() const {
    return services->dialogs.open();
}

void Device::draw(Canvas& canvas) const {
    if (services->movies.file().empty()) app->draw(canvas);
    services->dialogs.draw(canvas);
}

void Device::drawWithMovie(SdlCanvas& canvas) {
    if (const Pixels* frame = services->movies.picture()) canvas.drawMovieFrame(*frame);
    draw(canvas);
}

PictureFiles& Device::pictures() {
    return services->pictures;
}

Speaker& Device::speaker() {
    return *services->speaker;
}

Surroundings& Device::surroundings() {
    return services->system.surroundings;
}

const MoviePlayer& Device::movies() const {
    return services->movies;
}

// Carries out what the last frame or input asked for, now that the game is between calls.
void Device::settle() {
    if (services->system.exitRequested) exit();
    const State due = outOfSight || services->movies.fullScreen() ? State::suspended : State::running;
    if (exited() || state == due) return;
    state = due;
    services->speaker->setPaused(state == State::suspended, outOfSight);
    app->appEvent(state == State::suspended ? AppEvent::suspend : AppEvent::resume);
}

} // namespace inkaroo
