/*
 * Runs the remote configuration against a real local HTTP server and a temporary documents folder.
 * An AppRun is one launch: setup starts a fetch, deliverAll waits for the answer, and the
 * configuration then reads the new values or its defaults. Fetched values are also stored in the
 * file "remote_config", through which a later launch on the same folder sees them. Time is a plain
 * number of seconds owned by each test, so hours of expiry pass at once. Most tests also count
 * requests and console lines, because a needless fetch or a repeated message is a failure here.
 */
#include "config/comm_firebase_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "config/app_configuration.h"
#include "engine/base/console.h"
#include "engine/net/curl_http.h"
#include "storage/io_utils.h"
#include "support/http_wait.h"
#include "support/local_http_server.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using testing_support::LocalHttpServer;
using Reply = LocalHttpServer::Reply;

// One run of the app's configuration on a documents folder: stores, client and table.
struct AppRun {
    // The clock is read through the pointer on each call, so a test can move its own variable
    // while the run is alive. That variable must outlive the run.
    AppRun(const std::filesystem::path& folder, const std::string& url, std::int64_t* clock)
        : stores(folder),
          remote(stores, &http, url, [clock] { return *clock; }),
          configuration(comm::DevicePlatform::android(), &remote) {}
    // Members are built in the order declared here. The remote client takes http and stores, and
    // the configuration takes the client, so moving one of them up would hand out an object that
    // does not exist yet. Destruction runs the other way, and users go before what they use.
    engine::net::CurlHttp http;
    comm::DataSavers stores;
    comm::FirebaseConfig remote;
    AppConfiguration configuration;

    // Returns after the answer was delivered. Tests that need to look at a fetch in progress call
    // remoteConfSetup themselves instead.
    void start() {
        comm::remoteConfSetup(remote);
        testing_support::deliverAll(http);
    }
};

TEST(FirebaseConfig, WithoutAnAddressEveryReadAnswersItsDefault) {
    testing_support::TempDir dir;
    // A value of 99 kept by an earlier run lies in the folder. The default of 40 must still win,
    // since without an address the kept values are not used either.
    std::ofstream(dir / "remote_config") << R"({"values": {"sessionLength": "99"}, "fetchedAt": 1})";
    std::int64_t now = 1'700'000'000;
    engine::ConsoleCapture console;
    AppRun run(dir.path(), "", &now);
    run.start();
    EXPECT_FALSE(run.remote.online());
    EXPECT_FALSE(run.http.busy()) << "nothing is fetched";
    EXPECT_EQ(run.configuration.get(run.configuration.sessionLength), json(40));
    EXPECT_TRUE(console.contains("remote config: no address"));
}

TEST(FirebaseConfig, FetchedValuesOverrideDefaultsAndOutliveTheServer) {
    testing_support::TempDir dir;
    std::int64_t now = 1'700'000'000;
    // Held by pointer so that the server can be shut down in the middle of the test.
    auto server = std::make_unique<LocalHttpServer>();
    // Most values are texts that hold JSON, so strings and lists are quoted twice. The exceptions
    // are deliberate: a bare number, a list cut short and an empty text.
    server->route("/config", Reply::text(R"({
        "sessionLength": "60",
        "dailyGiftEnabled": "0",
        "bannerNetworks2": "[[30, [\"admob\"]], [100, [\"other\"]]]",
        "ReviewDate14": "\"15 Feb 2030 15:59:00\"",
        "promoContent": "نسخة جديدة",
        "adsFsSpanSec": 90,
        "hintRevealCost": "[1,2",
        "camInitOpen": ""
    })"));
    const std::string url = server->url("/config");
    {
        engine::ConsoleCapture console;
        AppRun run(dir.path(), url, &now);
        EXPECT_EQ(run.configuration.get(run.configuration.sessionLength), json(40)) << "before the answer";
        run.start();
        const AppConfiguration& c = run.configuration;
        EXPECT_EQ(c.get(c.sessionLength), json(60));
        EXPECT_EQ(c.get(c.dailyGiftEnabled), json(0));
        EXPECT_EQ(c.get(c.bannerNetworks), json::parse(R"([[30, ["admob"]], [100, ["other"]]])"));
        EXPECT_EQ(c.get(c.adsFsReviewDate4), json("15 Feb 2030 15:59:00"));
        EXPECT_EQ(c.get(c.promoContent), json("نسخة جديدة"));
        EXPECT_EQ(c.get(c.adsFsSpanSec), json(90)) << "a value sent as plain JSON counts as its text";
        EXPECT_EQ(c.get(c.hintRevealCostKey), json(1)) << "broken JSON answers the default";
        EXPECT_EQ(c.get(c.camInitOpen), json(15));
        // The one line belongs to the broken hintRevealCost. The empty camInitOpen also falls back
        // to its default, but without a message.
        ASSERT_EQ(console.lines().size(), 1u);
        EXPECT_TRUE(console.contains("remote config: hintRevealCost is broken JSON (")) << console.lines()[0];
        EXPECT_TRUE(console.contains("); its default is used")) << console.lines()[0];
    }
    // The first run ended with its block and the server is gone, so the value 60 can now come only
    // from the documents folder.
    server.reset();
    now += 3600;
    engine::ConsoleCapture quiet;
    AppRun offline(dir.path(), url, &now);
    // init() is called without waiting for any answer, which shows that the kept values are ready
    // at once.
    offline.remote.init();
    EXPECT_EQ(offline.configuration.get(offline.configuration.sessionLength), json(60))
        << "reads at launch see the values kept from earlier runs";
    EXPECT_TRUE(quiet.lines().empty()) << "broken kept values were reported when they came, not at every start";
}

// An answer near the size cap made of many small maps once froze the frame for a minute; it is
// read on the worker thread now, in linear time, and arrives whole.
TEST(FirebaseConfig, AnAnswerOfManyMapsIsReadWhole) {
    testing_support::TempDir dir;
    std::int64_t now = 1'700'000'000;
    std::string body = R"({"sessionLength": "60", "many": [)";
    // The comma goes in front of each entry but the first, which keeps the list valid. The body
    // comes to about 900,000 bytes.
    for (int i = 0; i < 300'000; ++i) body += i ? ",{}" : "{}";
    body += "]}";
    // An answer over the cap would test the size limit and not the reading of many maps.
    ASSERT_LT(body.size(), comm::FirebaseConfig::maxAnswerBytes);
    LocalHttpServer server;
    server.route("/config", Reply::text(body));
    engine::ConsoleCapture console;
    AppRun run(dir.path(), server.url("/config"), &now);
    run.start();
    EXPECT_EQ(run.configuration.get(run.configuration.sessionLength), json(60));
    // The list was sent as plain JSON rather than as text, and its key has no default, so the size
    // proves that the answer arrived whole.
    EXPECT_EQ(run.remote.getVal("many", nullptr).size(), 300'000u);
}

TEST(FirebaseConfig, AnAddressThatIsNotHttpsStaysOfflineUnlessItIsThisMachine) {
    testing_support::TempDir dir;
    std::int64_t now = 1'700'000'000;
    const std::pair<const char*, bool> cases[] = {
        {"http://config.example/app.json", false},
        {"http://127.0.0.1:9/config", true},
        {"https://config.example/app.json", true},
    };
    for (const auto& [url, online] : cases) {
        SCOPED_TRACE(url);
        engine::ConsoleCapture console;
        // The run is built but not started. online() depends on the address only, so nothing has
        // to listen on these.
        AppRun run(dir.path(), url, &now);
        EXPECT_EQ(run.remote.online(), online);
        EXPECT_EQ(console.contains("is not an https address; staying offline"), !online);
    }
}

TEST(FirebaseConfig, FetchesAgainOnlyOnceTheValuesAreOlderThanTheExpiry) {
    testing_support::TempDir dir;
    std::int64_t now = 1'700'000'000;
    LocalHttpServer server;
    server.route("/config", Reply::text(R"({"sessionLength": "60"})"));
    AppRun run(dir.path(), server.url("/config"), &now);
    run.start();
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(run.remote.expirySeconds(), 4 * 3600);

    // Moves the clock, refreshes, waits, and answers the total of requests so far; an unchanged
    // total means no fetch took place. The calls build on each other, because the time they set
    // stays and a fetch starts a new expiry period.
    auto refreshAt = [&](std::int64_t time) {
        now = time;
        run.configuration.refresh();
        testing_support::deliverAll(run.http);
        return server.requestCount();
    };
    const std::int64_t fetched = now;
    // One second short of four hours, 14,399 s, fetches nothing, while 14,400 s does: values count
    // as old at the expiry itself.
    EXPECT_EQ(refreshAt(fetched + 4 * 3600 - 1), 1);
    EXPECT_EQ(refreshAt(fetched + 4 * 3600), 2);
    EXPECT_EQ(refreshAt(fetched - 10), 3) << "a clock set back does not freeze the values";

    // ParseTTL counts hours, so "1" gives 3600 seconds. The old expiry of four hours still holds
    // until this answer has arrived.
    server.route("/config", Reply::text(R"({"ParseTTL": "1"})"));
    EXPECT_EQ(refreshAt(now + 4 * 3600), 4);
    EXPECT_EQ(run.remote.expirySeconds(), 3600);
    EXPECT_EQ(run.configuration.get(run.configuration.sessionLength), json(40))
        << "a fetch replaces all values";
    // The first call leaves the clock at 3599 s after the fetch, and one more second reaches 3600.
    EXPECT_EQ(refreshAt(now + 3599), 4);
    EXPECT_EQ(refreshAt(now + 1), 5);
}

TEST(FirebaseConfig, AFailedFetchKeepsTheValuesWeHaveAndTriesAgainNextTime) {
    testing_support::TempDir dir;
    std::int64_t now = 1'700'000'000;
    LocalHttpServer server;
    server.route("/config", Reply::text(R"({"sessionLength": "60"})"));
    AppRun run(dir.path(), server.url("/config"), &now);
    run.start();
    ASSERT_EQ(run.configuration.get(run.configuration.sessionLength), json(60));
    // The stored file is compared as a whole after each failure, since a damaged file would lose
    // the values at the next launch even if memory still held them.
    const auto keptFile = ioUtils::readFile(dir / "remote_config");

    Reply hangUp;
    hangUp.hangUp = true;
    struct Case {
        const char* name;
        Reply reply;
        const char* said;
    };
    // The first body is a valid map with another sessionLength, so the status code has to be
    // checked before the body is used. The list is valid JSON too, but not a map.
    const Case cases[] = {
        {"server error", Reply::text("{\"sessionLength\": \"1\"}", 500), "answered 500"},
        {"not JSON", Reply::text("<html>maintenance</html>"), "is not a JSON map of key to text"},
        {"a list", Reply::text("[\"sessionLength\", \"1\"]"), "is not a JSON map of key to text"},
        {"cut off", hangUp, "failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Five hours is past the four-hour expiry, so each case really sends a request.
        now += 5 * 3600;
        server.route("/config", c.reply);
        engine::ConsoleCapture console;
        // Requests add up over the whole test, so each case measures from its own starting count.
        const int before = server.requestCount();
        run.configuration.refresh();
        testing_support::deliverAll(run.http);
        EXPECT_EQ(server.requestCount(), before + 1);
        EXPECT_EQ(run.configuration.get(run.configuration.sessionLength), json(60));
        ASSERT_EQ(console.lines().size(), 1u);
        EXPECT_TRUE(console.contains(c.said)) << console.lines()[0];
        EXPECT_TRUE(console.contains("keeping the values we have")) << console.lines()[0];
        EXPECT_EQ(ioUtils::readFile(dir / "remote_config"), keptFile);
    }
}

TEST(FirebaseConfig, OneFetchAtATimeAndTheAddressQueryStaysOutOfTheConsole) {
    testing_support::TempDir dir;
    std::int64_t now = 1'700'000'000;
    LocalHttpServer server;
    Reply slow = Reply::text("{}", 500);
    // The delay keeps the first request open while both refreshes below are made. With a fast
    // answer they might find no fetch in progress.
    slow.delay = std::chrono::milliseconds(300);
    server.route("/config", slow);
    AppRun run(dir.path(), server.url("/config?key=secret-token"), &now);
    engine::ConsoleCapture console;
    // start() would wait for the answer, and the refreshes would then come too late to meet the
    // open fetch.
    comm::remoteConfSetup(run.remote);
    run.configuration.refresh();
    run.configuration.refresh();
    EXPECT_TRUE(run.remote.fetching());
    testing_support::deliverAll(run.http);
    EXPECT_FALSE(run.remote.fetching());
    // Setup and two refreshes asked for values, but one request was sent: a refresh during a fetch
    // is dropped, not queued.
    EXPECT_EQ(server.requestCount(), 1);
    ASSERT_EQ(console.lines().size(), 1u);
    // The failure line may name the address but not its query, which can carry a key.
    EXPECT_EQ(console.lines()[0].find("secret-token"), std::string::npos) << console.lines()[0];
}

// With no kept values and no answer, reads must still give the Android defaults. The failed fetch
// leaves them untouched.
TEST(FirebaseConfig, AnUnreachableServerOnFirstLaunchLeavesEveryDefault) {
    testing_support::TempDir dir;
    std::int64_t now = 1'700'000'000;
    engine::ConsoleCapture console;
    AppRun run(dir.path(), LocalHttpServer::unreachableUrl(), &now);
    run.start();
    EXPECT_EQ(run.configuration.get(run.configuration.gcWaitTime), json(2500));
    EXPECT_EQ(run.configuration.get(run.configuration.interstitialNetworks), json::array({"admob"}));
    EXPECT_TRUE(console.contains("remote config: fetching http://127.0.0.1:"));
}

TEST(FirebaseConfig, TheCommandLineAddressWinsOverTheSetting) {
    testing_support::TempDir dir;
    comm::DataSavers stores(dir.path());
    AppSettings settings(stores, comm::DevicePlatform::android());
    // With neither source set the address is empty, which keeps the client offline.
    EXPECT_EQ(comm::FirebaseConfig::chooseUrl("", settings), "");
    settings.set(settings.configUrl, "https://config.example/app.json");
    EXPECT_EQ(comm::FirebaseConfig::chooseUrl("", settings), "https://config.example/app.json");
    // The setting still holds its https address here, so the result shows the order of the two and
    // not just a fallback.
    EXPECT_EQ(comm::FirebaseConfig::chooseUrl("http://127.0.0.1:9/c", settings), "http://127.0.0.1:9/c");
}

}  // namespace
