// Pictures fetched for the news and the house ads, through the real web client against a server
// on 127.0.0.1: only a whole, decodable picture within the limits is kept.
#include "dialogs/picture_download.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/base/console.h"
#include "engine/net/curl_http.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "support/http_wait.h"
#include "support/local_http_server.h"
#include "support/png_bytes.h"
#include "support/temp_dir.h"

namespace dialogs {
namespace {

using testing_support::LocalHttpServer;

// Each row fetches one path into its own file and waits for the outcome. A picture that is kept
// must leave a file and one that is refused must leave none, with a console line naming the
// address.
TEST(PictureDownload, OnlyAWholePictureWithinTheLimitsIsKept) {
    const std::string picture = testing_support::pngBytes(8, 6);
    LocalHttpServer server;
    server.route("/good.png", LocalHttpServer::Reply::text(picture));
    // A good picture with 4096 bytes added, so that only the size limit of 2048 bytes can refuse
    // it.
    server.route("/big.png", LocalHttpServer::Reply::text(picture + std::string(4096, 'x')));
    server.route("/page.png", LocalHttpServer::Reply::text("<html><body>sorry</body></html>"));
    server.route("/cut.png", LocalHttpServer::Reply::text(picture.substr(0, picture.size() / 2)));
    // Few bytes but 5000 pixels wide, so it passes the byte limit and fails on the limit of 4096 a
    // side.
    server.route("/wide.png", LocalHttpServer::Reply::text(testing_support::pngBytes(5000, 1)));
    LocalHttpServer::Reply slow = LocalHttpServer::Reply::text(picture);
    // Far longer than the 800 ms allowed for the whole request below.
    slow.delay = std::chrono::milliseconds(3000);
    server.route("/slow.png", slow);

    struct Case {
        const char* path;
        bool kept;
        const char* why;
    };
    const Case cases[] = {
        {"/good.png", true, ""},
        {"/big.png", false, ""},
        {"/page.png", false, "not a PNG picture"},
        {"/cut.png", false, "does not decode"},
        {"/wide.png", false, "5000 × 1 is not between 1 and 4096"},
        {"/slow.png", false, ""},
        {"/missing.png", false, "the answer was 404"},
    };
    engine::net::CurlHttp http;
    engine::Stage stage;
    // The client must be set before the first fetch, which reaches it through the scope's stage.
    stage.setHttp(&http);
    engine::Scope scope(stage);
    const testing_support::TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::ConsoleCapture console;
        // Skips the leading slash, so "/good.png" becomes "icon-good.png".
        const auto file = folder / ("icon-" + std::string(c.path + 1));
        // Empty until the callback runs, which tells "no outcome yet" from "refused". The callback
        // holds a reference to it, so each round waits for the outcome before the variable goes.
        std::optional<bool> kept;
        ASSERT_TRUE(fetchPicture(scope, "test picture", server.url(c.path), file,
                                 {.maxBytes = 2048, .totalTimeout = std::chrono::milliseconds(800)},
                                 [&kept](bool k) { kept = k; }));
        ASSERT_TRUE(testing_support::deliverUntil(http, [&kept] { return kept.has_value(); }));
        EXPECT_EQ(*kept, c.kept);
        EXPECT_EQ(std::filesystem::exists(file), c.kept);
        if (!c.kept) {
            EXPECT_TRUE(console.contains("test picture: " + server.url(c.path) + " not kept"));
            EXPECT_TRUE(console.contains(c.why)) << (console.lines().empty() ? "" : console.lines().back());
        }
    }
    std::ifstream in(folder / "icon-good.png", std::ios::binary);
    // The kept file must equal the served picture byte for byte.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), picture);
}

}  // namespace
}  // namespace dialogs
