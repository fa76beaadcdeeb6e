/*
 * Runs the game among the desktop services. A step moves requests, sound, movies and dialogs on
 * first, and only then, if the game is running, hands it its answers and its frame. Touches and
 * keys go to whatever focus() names, except that a touch stays with whoever got its beginning.
 * These calls end in settle(), which compares the state that is due with the present one and sends
 * the game its suspend, resume or exit. launch() has to come first, because app is null until
 * then.
 */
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

// Members are built from top to bottom and later ones hold references to earlier ones, so their
// order matters: http and mailbox, for example, must stand above social. Destruction runs the
// other way round.
struct Device::Services {
    Services(Options given, SoundOutput sound, AssetFolder folder)
        : options(std::move(given)), output(sound), assets(std::move(folder)) {}

    Options options;
    SoundOutput output;
    AssetFolder assets;

    Config config = readConfig(options.settingsFile);
    Vec2 screenSize = options.screen.value_or(contentSize);
    DocumentsFolder documents{options.documents, options.platform};
    // Chosen before any picture is loaded; a window resized later only stretches them.
    PictureFiles pictures{assets, options.density.value_or(densityFor(screenSize))};
    std::unique_ptr<Speaker> speaker = Speaker::open(assets, output);
    MoviePlayer movies{assets, *speaker};
    Dialogs dialogs{pictures, screenSize};
    Mailbox mailbox;
    CurlHttp http;
    DesktopSystem system{options.platform, documents, dialogs};
    TestStore store{documents, dialogs, mailbox, options.platform};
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
    if (exited()) return;
    // Also while the game is suspended, or a request would run out of time under a movie.
    services->http.transfer();
    // Out of sight, only the transfers above go on. Sound, movies and dialogs stand still, and
    // finished answers wait.
    if (outOfSight) return;

    services->speaker->update();
    services->movies.step();
    services->dialogs.step();
    // A movie may have ended or a dialog may have asked for the exit, so the state is brought up
    // to date before the game gets anything.
    settle();
    if (state != State::running) return;

    // Answers reach the game only while it runs. A request that finishes under a full-screen movie
    // is told of after the resume.
    services->http.deliver();
    services->mailbox.deliver();
    app->step();
    settle();
}

void Device::touch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) finger = Finger{.owner = focus()};
    if (finger) finger->at = touch.position;
    // After cancelInterruptedTouch() the owner is nobody, so the remaining moves and the lift
    // match no receiver below and are dropped.
    const Focus receiver = finger ? finger->owner : focus();
    // Cleared before the lift is handed on. If that lift opens a dialog, settle() would otherwise
    // send the game a cancel for a touch that has already ended.
    if (touch.lifted()) finger.reset();

    if (receiver == Focus::game) app->touch(touch);
    if (receiver == Focus::dialog) services->dialogs.touch(touch);
    if (receiver == Focus::movie && touch.lifted()) services->movies.close();
    settle();
}

void Device::key(const KeyEvent& event) {
    const bool back = event.key == Key::back && event.phase == KeyEvent::Phase::up;
    // Read once, so that a back key which closes the last dialog does not also close the movie
    // under it.
    const Focus receiver = focus();
    if (receiver == Focus::game) app->key(event);
    if (receiver == Focus::dialog && back) services->dialogs.back();
    if (receiver == Focus::movie && back) services->movies.close();
    settle();
}

void Device::setMinimised(bool hidden) {
    if (exited()) return;
    outOfSight = hidden;
    settle();
    // settle() sets the pause only when the state changes. A window minimised during a full-screen
    // movie stays suspended throughout, so the new outOfSight has to be passed on here.
    services->speaker->setPaused(state != State::running, outOfSight);
}

void Device::exit() {
    if (exited()) return;
    // Set before the game is told. exitRequested stays true, so a later settle() comes here again,
    // and this state makes it return without a second exit event.
    state = State::exited;
    finger.reset();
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

Device::Focus Device::focus() const {
    if (exited() || outOfSight) return Focus::nobody;
    // A dialog comes before a movie here because it is drawn over it.
    if (services->dialogs.open()) return Focus::dialog;
    return services->movies.fullScreen() ? Focus::movie : Focus::game;
}

// The game must not be left with a finger that never lifts, nor may that finger press what has just appeared.
void Device::cancelInterruptedTouch() {
    if (!finger || finger->owner == focus()) return;
    const Focus owner = std::exchange(finger->owner, Focus::nobody);
    if (owner == Focus::game) app->touch({TouchPhase::cancelled, finger->at});
}

// Carries out what the last frame or input asked for, now that the game is between calls.
void Device::settle() {
    cancelInterruptedTouch();
    if (services->system.exitRequested) exit();
    // A dialog takes the input but does not suspend the game. A movie that is closed while the
    // window is minimised brings no resume either, since outOfSight still holds.
    const State due = outOfSight || services->movies.fullScreen() ? State::suspended : State::running;
    if (exited() || state == due) return;
    state = due;
    services->speaker->setPaused(state == State::suspended, outOfSight);
    app->appEvent(state == State::suspended ? AppEvent::suspend : AppEvent::resume);
}

} // namespace inkaroo
