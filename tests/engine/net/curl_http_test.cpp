/*
 * Runs the HTTP client against a local server and checks what comes back for good, oversized, slow
 * and refused requests. A request given to get() is fetched in the background, and its callback
 * runs inside deliver(), on the thread that calls it, so a test has to deliver until the answer is
 * there. The returned handle has to be kept meanwhile, since dropping it cancels the request. An
 * error status still counts as received, while a transfer that failed or was refused does not.
 */
#include "engine/net/curl_http.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>
#include <utility>

#include "support/http_wait.h"
#include "support/local_http_server.h"
#include "support/temp_dir.h"

namespace {

using engine::net::CurlHttp;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using testing_support::LocalHttpServer;
using Reply = LocalHttpServer::Reply;

HttpRequest to(const std::string& url, std::filesystem::path downloadTo = {}) {
    HttpRequest request;
    request.url = url;
    request.downloadTo = std::move(downloadTo);
    return request;
}

// Fetches `request` and waits for its answer.
std::optional<HttpResponse> fetch(CurlHttp& http, HttpRequest request) {
    std::optional<HttpResponse> answer;
    // The handle has to outlive the wait, or the request would be cancelled. The result stays
    // empty if the wait ends without an answer, which is why callers assert on it before reading
    // it.
    auto handle = http.get(std::move(request), [&](const HttpResponse& r) { answer = r; });
    testing_support::deliverUntil(http, [&] { return answer.has_value(); });
    return answer;
}

std::optional<HttpResponse> fetch(CurlHttp& http, const std::string& url) { return fetch(http, to(url)); }

TEST(CurlHttp, AnswersWithStatusHeadersAndBodyOnTheDeliveringThread) {
    LocalHttpServer server;
    Reply reply = Reply::text(R"({"promoUpdates": "2"})");
    reply.headers.emplace_back("X-Kind", "config");
    server.route("/config", reply);
    CurlHttp http;

    bool called = false;
    auto handle = http.get(to(server.url("/config")), [&](const HttpResponse&) { called = true; });
    // 200 ms give the answer time to arrive, so a callback made without deliver() would show up
    // here.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(called) << "answers wait for deliver()";

    const auto answer = fetch(http, server.url("/config"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok()) << answer->error;
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"({"promoUpdates": "2"})");
    // The header was sent as X-Kind, so the lookup has to ignore case.
    EXPECT_EQ(answer->header("x-kind"), "config");
    EXPECT_TRUE(answer->header("Date").has_value());
}

TEST(CurlHttp, ErrorStatusesAreAnswersNotFailures) {
    LocalHttpServer server;
    Reply noDate = Reply::text("down", 503);
    noDate.noDate = true;
    server.route("/down", noDate);
    CurlHttp http;
    const auto answer = fetch(http, server.url("/down"));
    ASSERT_TRUE(answer);
    // received() says that an answer came, ok() that its status was good: a 503 gives true and
    // false.
    EXPECT_TRUE(answer->received());
    EXPECT_FALSE(answer->ok());
    EXPECT_EQ(answer->status, 503);
    EXPECT_FALSE(answer->header("Date"));
}

TEST(CurlHttp, FollowsRedirectsWithinTheCapAndOnlyToWebAddresses) {
    LocalHttpServer server;
    server.route("/final", Reply::text("here"));
    server.route("/hop", Reply::redirect("/final"));
    server.route("/loop", Reply::redirect("/loop"));
    server.route("/to-file", Reply::redirect("file:///etc/passwd"));
    CurlHttp http;

    auto followed = fetch(http, server.url("/hop"));
    ASSERT_TRUE(followed);
    EXPECT_TRUE(followed->ok()) << followed->error;
    EXPECT_EQ(followed->body, "here");
    EXPECT_EQ(followed->url, server.url("/final"));
    EXPECT_FALSE(followed->header("Location")) << "headers are the final answer's";

    HttpRequest looping = to(server.url("/loop"));
    looping.limits.maxRedirects = 3;
    auto loop = fetch(http, looping);
    ASSERT_TRUE(loop);
    EXPECT_FALSE(loop->received());
    // The first request plus the 3 redirects allowed make 4. One more redirect fails the whole
    // fetch instead of handing back the redirect itself.
    EXPECT_EQ(server.requestCount("/loop"), 4);

    auto toFile = fetch(http, server.url("/to-file"));
    ASSERT_TRUE(toFile);
    EXPECT_FALSE(toFile->received());
    EXPECT_TRUE(toFile->body.empty());
}

TEST(CurlHttp, RefusesAddressesThatAreNotWebAddressesWithoutCallingBackAtOnce) {
    CurlHttp http;
    // Other schemes, a missing host, a space, a control character and a leading dash each have to
    // be turned down.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "http://", "https:///path",
                            "http://host/a b", "http://host/\x01", "-http://host/", "javascript:alert(1)"}) {
        std::optional<HttpResponse> answer;
        auto handle = http.get(to(url), [&](const HttpResponse& r) { answer = r; });
        EXPECT_FALSE(answer) << url;
        // One deliver() is enough, as a refused request has no transfer to wait for. The callback
        // still waits for it, so a caller can count on get() returning first.
        http.deliver();
        ASSERT_TRUE(answer) << url;
        EXPECT_FALSE(answer->received()) << url;
        EXPECT_NE(answer->error.find("refused address"), std::string::npos) << answer->error;
    }
    EXPECT_TRUE(engine::net::isFetchableUrl("HTTPS://example.org/x?y=1"));
}

TEST(CurlHttp, AnHttpsAddressIsNeverRedirectedToHttp) {
    EXPECT_STREQ(engine::net::redirectProtocols("https://config.example/app"), "https");
    EXPECT_STREQ(engine::net::redirectProtocols("HTTPS://config.example/app"), "https");
    // A plain http start may move up to https, but a start from https leaves http out of the list.
    EXPECT_STREQ(engine::net::redirectProtocols("http://127.0.0.1:8080/app"), "http,https");
}

TEST(HttpAddresses, OnlyHttpsOrHttpToThisMachineCountsAsSecure) {
    const std::pair<const char*, bool> cases[] = {
        {"https://config.example/app.json", true},
        {"HTTPS://config.example", true},
        {"http://127.0.0.1:8080/config", true},
        {"http://127.1.2.3/config", true},
        {"http://localhost/config", true},
        {"http://LocalHost:99", true},
        {"http://[::1]:8080/c", true},
        {"http://config.example/app.json", false},
        {"http://127.0.0.1.evil.example/c", false},
        {"http://127.0.0.1@evil.example/c", false},
        {"http://localhost.evil.example/", false},
        {"http://128.0.0.1/", false},
        {"http://127..0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [url, secure] : cases) EXPECT_EQ(engine::net::isSecureOrLoopback(url), secure) << url;
}

TEST(CurlHttp, ThePrepareStepRunsOffTheMainThreadBeforeTheAnswerIsDelivered) {
    LocalHttpServer server;
    server.route("/config", Reply::text("12345"));
    CurlHttp http;
    HttpRequest request = to(server.url("/config"));
    request.prepare = [](HttpResponse& response) {
        // Keeps the thread and the body's length, so the test can tell that the step ran elsewhere
        // and already had the 5 characters of the body.
        response.prepared = std::make_pair(std::this_thread::get_id(), response.body.size());
    };
    const auto answer = fetch(http, request);
    ASSERT_TRUE(answer);
    // The pointer form of any_cast gives null unless the stored type matches exactly, and it
    // points into answer, which has to outlive it.
    const auto* prepared = std::any_cast<std::pair<std::thread::id, std::size_t>>(&answer->prepared);
    ASSERT_NE(prepared, nullptr);
    EXPECT_NE(prepared->first, std::this_thread::get_id());
    EXPECT_EQ(prepared->second, 5u);
}

TEST(CurlHttp, AnAnswerBiggerThanTheCapFails) {
    LocalHttpServer server;
    server.route("/big", Reply::text(std::string(300 * 1024, 'x')));
    CurlHttp http;
    HttpRequest request = to(server.url("/big"));
    // The cap is 102400 bytes and the answer has 300 * 1024 = 307200. The error message gives the
    // cap in bytes.
    request.limits.maxBytes = 100 * 1024;
    const auto capped = fetch(http, request);
    ASSERT_TRUE(capped);
    EXPECT_FALSE(capped->received());
    EXPECT_NE(capped->error.find("bigger than 102400 bytes"), std::string::npos) << capped->error;
    EXPECT_TRUE(capped->body.empty() || capped->body.size() <= request.limits.maxBytes);

    // fetch() took a copy, so the same request can go out again with only the cap changed.
    request.limits.maxBytes = 1024 * 1024;
    const auto allowed = fetch(http, request);
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->body.size(), 300u * 1024);
}

TEST(CurlHttp, SlowAnswersAndUnreachableServersFailWithinTheTimeOut) {
    LocalHttpServer server;
    Reply slow = Reply::text("late");
    slow.delay = std::chrono::seconds(5);
    server.route("/slow", slow);
    CurlHttp http;
    HttpRequest request = to(server.url("/slow"));
    request.limits.totalTimeout = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    const auto timedOut = fetch(http, request);
    ASSERT_TRUE(timedOut);
    EXPECT_FALSE(timedOut->received());
    // 3 s leaves room for a slow machine above the 300 ms limit, but is below the server's 5 s
    // delay, so passing means that the client gave up by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

    const auto unreachable = fetch(http, LocalHttpServer::unreachableUrl());
    ASSERT_TRUE(unreachable);
    EXPECT_FALSE(unreachable->received());
    EXPECT_FALSE(unreachable->error.empty());

    Reply hangUp;
    hangUp.hangUp = true;
    server.route("/hang-up", hangUp);
    const auto cut = fetch(http, server.url("/hang-up"));
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->received());
}

TEST(CurlHttp, DownloadsToAFileOnlyWhenTheWholeAnswerCame) {
    testing_support::TempDir dir;
    LocalHttpServer server;
    const std::string picture(200 * 1024, '\x89');
    server.route("/news.png", Reply::text(picture));
    server.route("/gone.png", Reply::text("not here", 404));
    CurlHttp http;

    const auto done = fetch(http, to(server.url("/news.png"), dir / "news.png"));
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->ok()) << done->error;
    EXPECT_EQ(done->file, dir / "news.png");
    EXPECT_TRUE(done->body.empty());
    std::ifstream in(dir / "news.png", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), picture);

    const auto missing = fetch(http, to(server.url("/gone.png"), dir / "gone.png"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    // The 404 is received, but its text must not end up under the name asked for, so no file is
    // reported.
    EXPECT_TRUE(missing->file.empty());

    HttpRequest capped = to(server.url("/news.png"), dir / "capped.png");
    capped.limits.maxBytes = 1000;
    EXPECT_FALSE(fetch(http, capped)->received());

    // Of the three downloads only the first may leave a file. The 404 and the one stopped by the
    // cap of 1000 bytes, out of 204800, must leave neither a final nor a temporary one.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"news.png"}) << "no partial files";
}

TEST(CurlHttp, HeadersOnlyStopsBeforeTheBody) {
    LocalHttpServer server;
    server.route("/", Reply::text(std::string(5 * 1024 * 1024, 'b')));
    CurlHttp http;
    HttpRequest request = to(server.url("/"));
    request.headersOnly = true;
    // The body has 5 MiB, so reading it would break this cap and fail the request; ok() shows that
    // the client stopped after the headers.
    request.limits.maxBytes = 1024;
    const auto answer = fetch(http, request);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok()) << answer->error;
    EXPECT_TRUE(answer->body.empty());
    EXPECT_TRUE(answer->header("Date"));
}

TEST(CurlHttp, ACancelledOrAbandonedRequestNeverCallsBack) {
    LocalHttpServer server;
    Reply slowish = Reply::text("x");
    slowish.delay = std::chrono::milliseconds(100);
    server.route("/", slowish);
    CurlHttp http;
    int calls = 0;
    auto cancelled = http.get(to(server.url("/")), [&](const HttpResponse&) { ++calls; });
    {
        // This handle is destroyed at the end of the block, which cancels the request just as
        // cancel() does.
        auto dropped = http.get(to(server.url("/")), [&](const HttpResponse&) { ++calls; });
    }
    // Adding 10 instead of 1 tells the callbacks apart: 10 means that only this one ran, 11 or 12
    // that a cancelled one did too.
    auto kept = http.get(to(server.url("/")), [&](const HttpResponse&) { calls += 10; });
    cancelled.cancel();
    EXPECT_TRUE(testing_support::deliverAll(http));
    EXPECT_EQ(calls, 10);

    // A cancel after the answer arrived but before delivery also wins.
    const int before = server.requestCount();
    auto late = http.get(to(server.url("/")), [&](const HttpResponse&) { ++calls; });
    while (server.requestCount() == before) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The loop only shows that the request reached the server. 400 ms cover the 100 ms delay, so
    // the answer is waiting for deliver() when the cancel comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    late.cancel();
    http.deliver();
    EXPECT_EQ(calls, 10);
}

TEST(CurlHttp, HandlesMayOutliveTheClientAndPendingRequestsDieWithIt) {
    LocalHttpServer server;
    Reply slow = Reply::text("x");
    slow.delay = std::chrono::seconds(2);
    server.route("/", slow);
    engine::net::HttpRequestHandle survivor;
    bool called = false;
    {
        CurlHttp http;
        survivor = http.get(to(server.url("/")), [&](const HttpResponse&) { called = true; });
        // Waits until the server has seen the request, so the client is destroyed with a transfer
        // under way. The 2 s delay keeps the answer from coming first.
        testing_support::deliverUntil(http, [&] { return server.requestCount() == 1; });
    }
    // The client is gone by now, so the handle must not rely on it: cancelling has to be harmless
    // and call nothing.
    survivor.cancel();
    EXPECT_FALSE(called);
}

}  // namespace
