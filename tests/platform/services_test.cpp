/*
 * Drives the platform's services through the `Platform` that `start()` returns: web posts, the
 * test store, alerts, touches, the leaderboard, analytics and the browser. Answers and deliveries
 * come while frames run, so a test makes a request, runs frames and then looks at what its
 * callback collected. A second `start()` in a test stands for a later run of the game, and what
 * the two share is what was kept in `folder`. A reference taken from one run is therefore not used
 * after the next has begun.
 */
#include "platform/desktop/analytics_log.h"
#include "platform/device_fixture.h"
#include "support/loopback_server.h"

namespace inkaroo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class Services : public DeviceFixture {
protected:
    // Runs one frame before each look at the condition, since callbacks arrive in frames and mere
    // waiting would not bring them. The result tells whether the condition came true, so callers
    // must check it.
    bool runUntil(const std::function<bool()>& condition) const {
        return eventually([&] {
            run(1);
            return condition();
        });
    }

    // GoogleTest builds the fixture anew for each test, so a reply set or a hang asked for in one
    // does not reach the next.
    LoopbackServer server;
};

TEST_F(Services, APostIsAnsweredLaterAndOnlyGoesToWebAddresses) {
    Http& http = start().http;
    server.replyWith(404, "gone");
    // Status 0 stands for no answer from a server: an empty address, a scheme other than the web's
    // and a port where the connection fails all end so. A 404 is an answer like any other and
    // keeps its body.
    for (const auto& [url, status] : std::map<std::string, int>{
             {server.url() + "/form", 404}, {"", 0}, {"file:///etc/hostname", 0}, {"http://127.0.0.1:1/", 0}}) {
        std::optional<HttpReply> reply;
        http.post(url, "a=1&b=%20", [&](const HttpReply& answer) { reply = answer; });
        // Even an address refused outright is not answered within `post`, so a caller may finish
        // its own work before the callback runs.
        EXPECT_FALSE(reply);
        ASSERT_TRUE(runUntil([&] { return reply.has_value(); })) << url;
        EXPECT_THAT(*reply, FieldsAre(status, status == 0 ? "" : "gone")) << url;
    }
    // One post for four calls, with its body as given: `%20` has not been encoded a second time.
    EXPECT_THAT(server.posts(), ElementsAre(FieldsAre("/form", "a=1&b=%20")));
}

TEST_F(Services, AServerThatVouchesForItselfIsToldNothing) {
    const std::string pem = folder.path("self.pem");
    // With `-keyout -` and no `-out`, the key and the certificate both go to standard output, so a
    // single file holds the pair that the server needs.
    const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1";
    ASSERT_EQ(std::system((make + " -keyout - >'" + pem + "' 2>/dev/null").c_str()), 0);
    const LoopbackServer impostor{pem};
    std::optional<HttpReply> reply;
    start().http.post(impostor.url(), "secret=1", [&](const HttpReply& answer) { reply = answer; });
    ASSERT_TRUE(runUntil([&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->networkError());
    // An error alone would not do: it could also be reported after the secret had been sent.
    EXPECT_THAT(impostor.posts(), IsEmpty());
}

TEST_F(Services, APostLeavesWhileTheGameIsSuspendedAndIsAnsweredAfterwards) {
    bool answered = false;
    start().http.post(server.url(), "a=1", [&](const HttpReply& answer) { answered = answer.accepted(); });
    device->setMinimised(true);
    // These frames run while the device is minimised, so the post has to leave without waiting for
    // the game to resume.
    ASSERT_TRUE(runUntil([&] { return !server.posts().empty(); }));
    // The server has the post by now, yet the callback is held back until the game is resumed.
    EXPECT_FALSE(answered);
    device->setMinimised(false);
    EXPECT_TRUE(runUntil([&] { return answered; }));
}

TEST_F(Services, APostMadeAtExitLeavesAndASilentServerHoldsNothingUp) {
    server.hang();
    const Platform& platform = start();
    platform.http.post(server.url(), "last=words", {});
    platform.system.requestExit();
    const auto before = std::chrono::steady_clock::now();
    // The exit was requested before the first frame, so of these five none reaches the game, as
    // the count of frames below confirms. The time measured is what leaving costs while the server
    // keeps silent.
    run(5);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    EXPECT_THAT(events, ElementsAre(AppEvent::exit));
    EXPECT_EQ(frames, 0);
    EXPECT_THAT(server.posts(), ElementsAre(FieldsAre("/", "last=words")));
}

TEST_F(Services, TheTestStoreDeliversAPaidTransactionAgainUntilItIsFinished) {
    std::vector<Transaction> delivered;
    // Begins a new run and empties the list first, so that `delivered` holds just what this run
    // hands over. The frame at the end lets transactions left from an earlier run arrive.
    const auto restart = [&]() -> StoreService& {
        delivered.clear();
        StoreService& store = start().store;
        store.start([&](const Transaction& transaction) { delivered.push_back(transaction); });
        run(1);
        return store;
    };
    StoreService& store = restart();
    // Three purchases for three ends: no product fails, "small" is cancelled by the back key, and
    // "large" is paid for. They are delivered in the order in which they were asked for.
    store.purchase({});
    store.purchase({"small"});
    store.purchase({"large"});
    device->key({Key::back});
    press("Buy");
    EXPECT_THAT(delivered, IsEmpty());
    run(1);
    using enum Transaction::State;
    const auto is = [](Transaction::State state) { return testing::Field(&Transaction::state, state); };
    EXPECT_THAT(delivered, ElementsAre(is(failed), is(cancelled), is(purchased)));
    // The key and the press were meant for the store's dialogs, and the game must not see them as
    // input of its own.
    EXPECT_EQ(inputs, 0);

    StoreService& again = restart();
    // Only the paid transaction comes back; the failed and the cancelled one are over without
    // being finished.
    ASSERT_THAT(delivered, ElementsAre(testing::Field(&Transaction::productId, "large")));
    // A copy, because `restart` clears the list while the transaction's id is still needed at the
    // end.
    const Transaction first = delivered.front();
    again.finish(first);
    restart();
    EXPECT_THAT(delivered, IsEmpty());

    // Without the ledger nothing remembers the ids given out, and still a new purchase must not
    // get the id of an old one.
    std::filesystem::remove(folder.path("documents/test_store.json"));
    restart().purchase({"large"});
    press("Buy");
    run(1);
    EXPECT_THAT(delivered, ElementsAre(testing::Field(&Transaction::id, testing::Ne(first.id))));
}

TEST_F(Services, ADamagedLedgerClosesThePhonesStoreAndIsNoConcernOfADesktop) {
    // JSON cut off in the middle, as a write that was interrupted might leave it.
    const std::string damaged = R"({"unfinished": {"t-1": )";
    std::filesystem::create_directories(folder.path("documents"));
    folder.write("documents/test_store.json", damaged);
    for (const PlatformName platform : {PlatformName::win, PlatformName::android}) {
        options.platform = platform;
        std::vector<Transaction> delivered;
        StoreService& store = start().store;
        store.start([&](const Transaction& transaction) { delivered.push_back(transaction); });
        run(1);
        // On a phone the alert is shown at the start, on a desktop it is not. The purchase below
        // fails on both without asking the player to pay.
        EXPECT_EQ(std::ranges::count(shown(), "The store is closed"), isPhone(platform) ? 1 : 0);
        if (isPhone(platform)) press("OK");
        store.purchase({"large"});
        EXPECT_THAT(shown(), testing::Not(testing::Contains("Buy")));
        run(1);
        EXPECT_THAT(delivered, ElementsAre(testing::Field(&Transaction::state, Transaction::State::failed)));
    }
    // The damaged file is left as it was found, neither repaired nor replaced by an empty ledger.
    EXPECT_EQ(folder.read("documents/test_store.json"), damaged);
}

// Damaged while the store asks the player to pay, or while the game holds a paid transaction.
TEST_F(Services, ALedgerDamagedDuringPlayClosesTheStoreAsGentlyAsAtStart) {
    using enum Transaction::State;
    const auto is = [](Transaction::State state) { return testing::Field(&Transaction::state, state); };
    const std::string damaged = "{";
    for (const bool whilePaying : {true, false}) {
        SCOPED_TRACE(whilePaying ? "paying" : "finishing");
        std::filesystem::remove(folder.path("documents/test_store.json"));
        std::vector<Transaction> delivered;
        StoreService& store = start().store;
        store.start([&](const Transaction& transaction) { delivered.push_back(transaction); });
        store.purchase({"large"});
        if (!whilePaying) {
            press("Buy");
            run(1);
            ASSERT_THAT(delivered, ElementsAre(is(purchased)));
        }
        // The store has already started with a good ledger, so the damage can be noticed only at
        // the next step: the payment or the finishing.
        folder.write("documents/test_store.json", damaged);
        if (whilePaying)
            press("Buy");
        else
            store.finish(delivered.back());
        run(1);
        EXPECT_EQ(std::ranges::count(shown(), "The store is closed"), 1);
        press("OK");
        store.purchase({"large"});
        run(1);
        // While paying, the purchase under way fails and so does the one after it, which makes
        // two. While finishing, the first was already delivered as purchased, so only the later
        // one fails.
        EXPECT_THAT(delivered, testing::Contains(is(failed)).Times(whilePaying ? 2 : 1));
        EXPECT_EQ(folder.read("documents/test_store.json"), damaged);
    }
}

TEST_F(Services, AnInterruptedTouchIsCancelledAndPressesNothing) {
    System& system = start().system;
    // Minimising cancels this touch, so the finger lifted after the return belongs to nothing and
    // adds no phase to the list below.
    device->touch({TouchPhase::began, {}});
    device->setMinimised(true);
    device->setMinimised(false);
    device->touch({TouchPhase::ended, {}});

    device->touch({TouchPhase::began, {}});
    // The alert comes up under a finger that is still down. The game gets `cancelled` for that
    // touch, and the first press leaves the alert standing; the second closes it.
    system.showAlert("Title", "Words", "OK");
    run(1);
    press("OK");
    EXPECT_THAT(shown(), testing::Contains("OK"));
    using enum TouchPhase;
    EXPECT_THAT(phases, ElementsAre(began, cancelled, began, cancelled));
    press("OK");
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(Services, TheLeaderboardKeepsTheScoresOfASignedInPlayer) {
    GameNetwork& network = start().gameNetwork;
    // Submitted before signing in, so it is not kept: otherwise 9000 would take first place and
    // 700 could not be ranked "1." below.
    network.submitScore("total", 9000);
    network.signIn("local");
    // The lower score goes in first, so the list shown proves an order by points and not by time.
    for (const int score : {300, 700}) network.submitScore("total", score);

    GameNetwork& nextRun = start().gameNetwork;
    nextRun.signIn("local");
    nextRun.showLeaderboards("AllTime");
    EXPECT_THAT(shown(), testing::IsSupersetOf({"1. 700 points", "2. 300 points"}));
    press("Close");
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(Services, AnalyticsStayWithinBoundsAndTheDeviceIdBelongsToTheInstallation) {
    const Platform& platform = start();
    platform.analytics.start("SECRET");
    for (int event = 0; event < 20000; ++event) platform.analytics.logEvent("event " + std::to_string(event));
    const std::string log = folder.read("documents/analytics.log");
    EXPECT_LE(std::ssize(log), AnalyticsLog::capacity);
    // The log may lose its oldest events but not its newest, and what is left must begin with an
    // event's text, not in the midst of one.
    EXPECT_TRUE(log.starts_with("event ") && log.ends_with("event 19999\n"));

    const std::string id = platform.system.deviceId();
    EXPECT_EQ(start().system.deviceId(), id);
    // Another documents folder counts as another installation, hence another id.
    options.documents = folder.path("elsewhere");
    EXPECT_NE(start().system.deviceId(), id);
}

TEST_F(Services, OnlyWebAddressesReachTheBrowser) {
    System& system = start().system;
    std::vector<std::string> opened;
    // Put in place of the real browser, so the test sees the addresses that pass and opens
    // nothing.
    device->surroundings().openInBrowser = [&](const std::string& url) { opened.push_back(url); };
    // `--help` stands for text that a program started with it would take for an option instead of
    // an address.
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://example.org/a"}) system.openUrl(url);
    EXPECT_THAT(opened, ElementsAre("https://example.org/a"));
}

} // namespace
} // namespace inkaroo
