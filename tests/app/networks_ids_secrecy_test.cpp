// The offerwall's token is a secret: a whole run of the game never writes it anywhere.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/app.h"
#include "dialogs/house_ad_sdk.h"
#include "engine/base/console.h"
#include "engine/runtime/engine.h"
#include "support/headless_engine.h"

namespace comm {
namespace {

// The start of the token occurs in the malformed unit below as well, so one search for that piece
// finds either value, even when only part of it was written.
constexpr const char* token = "5ec12e75ec12e75ec12e75ec12e75ec1";
// A malformed value must not be echoed either, even where it looks like a token.
constexpr const char* brokenUnit = "ca-app-pub-5ec12e75ec12e75e/1234567890";

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(NetworksIdsSecrecy, TheTokenNeverReachesTheConsoleOrAnyFileTheGameWrites) {
    testing_support::HeadlessEngine headless;
    // The file holds the token itself, so it lies beside the documents folder and not inside it,
    // where the search at the end would find it.
    const auto idsFile =
        headless.documents.path().parent_path() / (headless.documents.path().filename().string() + ".ids");
    std::ofstream(idsFile) << R"({"android": {"admobVideo_unitId": ")" << brokenUnit
                           << R"(", "fyber_app_id": "12345", "fyber_token": ")" << token << R"("}})";
    // Capturing starts before the app is built, so messages from reading the ids are caught too.
    engine::ConsoleCapture console;
    {
        // The inner block destroys the app before the search, which therefore covers whatever is
        // written on the way out.
        AppOptions options;
        options.device = *findDeviceProfile("android");
        options.clockUrl = "http://127.0.0.1:9/";
        options.networksIdsFile = idsFile;
        App app(*headless.engine, std::move(options),
                platform::Services::desktop(headless.documents.path(),
                                            std::make_unique<dialogs::HouseAdSdk>(
                                                headless.engine->stage(), dialogs::HouseAdOptions{}),
                                            headless.engine->stage()));
        // Proves that the token was really read; otherwise its absence from the output would mean
        // nothing.
        EXPECT_EQ(app.networksIds.fyber_token.valueForSdkSetUp(), token);
        EXPECT_TRUE(app.networksIds.admobVideo_unitId.empty());
        headless.engine->launch();
        for (int frame = 0; frame < 60; ++frame) headless.engine->frame(33);
        // Suspending and resuming are part of the run, so files written at those moments are
        // searched as well.
        headless.engine->suspend();
        headless.engine->resume();
        for (int frame = 0; frame < 30; ++frame) headless.engine->frame(33);
    }
    // Lying outside the temporary folder, the file has to be removed by hand.
    std::filesystem::remove(idsFile);
    // The malformed unit is reported by its field name, and the loop below checks that its value
    // is left out.
    EXPECT_TRUE(console.contains("admobVideo_unitId"));
    for (const auto& line : console.lines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find("5ec12e75"), std::string::npos) << line;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(headless.documents.path())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(fileText(entry.path()).find("5ec12e75"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace comm
