/*
 * Checks how a clock learns the time from the Date header of an HTTP answer and then runs on from
 * a caller-supplied up-time counter. Most tests send real requests to a local server: sync()
 * starts one, settle() delivers the answer, and then the clock's state, the bus event and the
 * server's request count are compared. The up time is a plain fixture variable, so a test moves
 * time forward by adding to it. The test about a destroyed clock uses a fake HTTP layer instead,
 * to decide itself when the answer comes.
 */
#include "config/network_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/base/console.h"
#include "engine/net/curl_http.h"
#include "support/fake_http.h"
#include "support/http_wait.h"
#include "support/local_http_server.h"

namespace {

using testing_support::LocalHttpServer;
using Reply = LocalHttpServer::Reply;
using namespace std::chrono_literals;

// Runs each test three hours east of universal time, whatever the machine's zone.
class NetworkClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value is copied into a string before setenv replaces it, since the pointer from
        // getenv may not survive the change. An empty optional means TZ was not set, and TearDown
        // then unsets it instead of writing an empty zone.
        if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
        ::setenv("TZ", "UTC-3", 1);
        ::tzset();
    }
    void TearDown() override {
        if (savedZone_)
            ::setenv("TZ", savedZone_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    // The lambda reads upTime through the fixture at each call, so a later change to upTime shows
    // in a clock already built.
    std::unique_ptr<NetworkClock> makeClock(const std::string& url) {
        return std::make_unique<NetworkClock>(http, bus, url, [this] { return upTime; });
    }
    void settle() { testing_support::deliverAll(http); }

    engine::net::CurlHttp http;
    engine::EventBus bus;
    std::int64_t upTime = 5'000'000;

private:
    std::optional<std::string> savedZone_;
};

// Adds the time of day to the local midnight of the date without any zone conversion, so expected
// values are written as already shifted. 08:12:31 GMT has to be given here as 11:12:31.
comm::LocalDateTime local(int year, unsigned month, unsigned day, int hours, int minutes, int seconds,
                          int ms = 0) {
    return date::local_days{date::year{year} / date::month{month} / date::day{day}} +
           std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds) +
           std::chrono::milliseconds(ms);
}

TEST_F(NetworkClockTest, LearnsTheDateHeaderInLocalTimeAndFollowsTheUpTime) {
    LocalHttpServer server;
    Reply reply = Reply::text("ignored body");
    reply.date = "Tue, 15 Nov 1994 08:12:31 GMT";
    server.route("/", reply);
    auto clock = makeClock(server.url("/"));
    std::vector<comm::LocalDateTime> announced;
    auto listening = bus.on<OnClockSynced>([&](const OnClockSynced& e) { announced.push_back(e.time); });

    // Before an answer there is no time at all: localTime() is empty rather than a guess from the
    // device's clock.
    EXPECT_FALSE(clock->localTime());
    clock->sync();
    EXPECT_TRUE(clock->isSyncing());
    settle();
    EXPECT_FALSE(clock->isSyncing());
    ASSERT_TRUE(clock->isSynced());
    EXPECT_EQ(announced, std::vector<comm::LocalDateTime>{local(1994, 11, 15, 11, 12, 31)});
    EXPECT_EQ(clock->localTime(), local(1994, 11, 15, 11, 12, 31));

    // One day and 1500 ms of up time move 15 Nov 11:12:31 to 16 Nov 11:12:32.500, without another
    // request.
    upTime += 86'400'000 + 1500;
    EXPECT_EQ(clock->localTime(), local(1994, 11, 16, 11, 12, 32, 500));

    clock->sync();
    EXPECT_FALSE(clock->isSyncing()) << "once synced it never asks again";
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(NetworkClockTest, TwoSyncsBeforeTheAnswerSendOneRequest) {
    LocalHttpServer server;
    // Neither date nor noDate is set, yet the clock syncs below, so the server supplies a Date by
    // itself. The delay keeps the first request open while the second sync() runs.
    Reply slow = Reply::text("");
    slow.delay = 200ms;
    server.route("/", slow);
    auto clock = makeClock(server.url("/"));
    clock->sync();
    clock->sync();
    settle();
    EXPECT_TRUE(clock->isSynced());
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(NetworkClockTest, AnyAnswerWithADateServesEvenAnError) {
    LocalHttpServer server;
    server.route("/", Reply::text("gone", 404));
    auto clock = makeClock(server.url("/missing"));
    clock->sync();
    settle();
    EXPECT_TRUE(clock->isSynced());
}

TEST_F(NetworkClockTest, WithoutAUsableDateTheClockStaysUnsyncedAndTriesAgainNextTime) {
    Reply noDate = Reply::text("");
    noDate.noDate = true;
    Reply badDate = Reply::text("");
    badDate.date = "yesterday at noon";
    struct Case {
        const char* name;
        // Sets up the route on the server it is given and returns the address to ask, so a case
        // can also ignore the server and point elsewhere.
        std::function<std::string(LocalHttpServer&)> url;
        const char* said;
    };
    const Case cases[] = {
        {"no Date header",
         [&](LocalHttpServer& s) {
             s.route("/", noDate);
             return s.url("/");
         },
         "dateString is NIL !!!"},
        {"a Date that does not parse",
         [&](LocalHttpServer& s) {
             s.route("/", badDate);
             return s.url("/");
         },
         "NetworkClock: the Date header \"yesterday at noon\" is not a web date; the clock stays unsynced"},
        {"an unreachable server", [](LocalHttpServer&) { return LocalHttpServer::unreachableUrl(); },
         "NetworkClock: Sync Network error!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server;
        auto clock = makeClock(c.url(server));
        int announced = 0;
        auto listening = bus.on<OnClockSynced>([&](const OnClockSynced&) { ++announced; });
        // Must exist before sync() so that it catches the message. The lines are compared before
        // the second sync(), whose own failure would add another.
        engine::ConsoleCapture console;
        clock->sync();
        settle();
        EXPECT_FALSE(clock->isSynced());
        EXPECT_FALSE(clock->isSyncing());
        EXPECT_FALSE(clock->localTime());
        EXPECT_EQ(announced, 0);
        EXPECT_EQ(console.lines(), std::vector<std::string>{c.said});

        clock->sync();
        EXPECT_TRUE(clock->isSyncing()) << "the next sync sends a new request";
        // Drains the second request before the clock and the server leave scope at the end of the
        // loop body.
        settle();
    }
}

TEST_F(NetworkClockTest, AClockGoneBeforeTheAnswerIsNeverCalledBack) {
    testing_support::FakeHttp fake;
    int announced = 0;
    auto listening = bus.on<OnClockSynced>([&](const OnClockSynced&) { ++announced; });
    {
        // The inner scope destroys the clock while its request is still waiting. That must
        // withdraw the request, so the fake finds nobody to answer.
        NetworkClock clock(fake, bus, "http://clock.test/", [] { return 0; });
        clock.sync();
        EXPECT_EQ(fake.waiting(), 1u);
    }
    engine::net::HttpResponse response;
    response.status = 200;
    response.headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}};
    EXPECT_FALSE(fake.answer(response)) << "the request went with the clock";
    fake.deliver();
    EXPECT_EQ(announced, 0);
}

TEST(NetworkClockDefaults, TheDefaultServerIsAnHttpsAddress) {
    engine::net::CurlHttp http;
    engine::EventBus bus;
    NetworkClock clock(http, bus, "", [] { return 0; });
    // rfind limited to position 0 is a prefix test: it gives 0 when the text starts with the
    // scheme and npos otherwise.
    EXPECT_EQ(clock.url().rfind("https://", 0), 0u);
    EXPECT_TRUE(engine::net::isFetchableUrl(clock.url()));
}

}  // namespace
