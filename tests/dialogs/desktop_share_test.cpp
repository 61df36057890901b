/*
 * Tests how a share on the desktop becomes a web address to open, text on the clipboard, or files
 * in a folder that a toast names. ShareBench builds DesktopShare from small functions and a
 * recording URL opener, so a test makes one call and then looks at the opened addresses, the
 * clipboard, the folder and the toasts. What the bench's functions answer can be changed between
 * calls, since they read its fields each time. The last test uses a whole GameWorld to see which
 * list of installed apps the App hands to the service.
 */
#include "dialogs/desktop_share.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dialogs/share_network.h"
#include "dialogs/toast.h"
#include "engine/base/console.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "scenes/game_world.h"
#include "support/headless_engine.h"
#include "support/temp_dir.h"

namespace dialogs {
namespace {

using game_testing::RecordingUrlOpener;

// A folder that does not exist counts as empty, where directory_iterator would throw. The iterator
// gives no fixed order, so the paths are sorted before tests index into them.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Opened as binary so that the bytes are compared exactly as they were written.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The service on a headless stage, with its toasts, a recording URL opener and a clipboard
// that the test switches on and off.
struct ShareBench {
    // Runs once the members exist, so the temporary folder is there; the stream closes at the end
    // of the statement and leaves a finished file.
    ShareBench() { std::ofstream(folder / "Q.png", std::ios::binary) << "picture bytes"; }
    // Builds the service at the first call and returns the same one afterwards. Its functions hold
    // the bench's address, so a bench must stay where it is once this has been called.
    DesktopShare& share() {
        if (!service)
            service = std::make_unique<DesktopShare>(DesktopShare::Desktop{
                .installedApps = [this] { return installed; },
                .sharedFolder = folder / "shared",
                .urls = urls,
                .toast = toast,
                .copyText =
                    [this](const std::string& text, std::string& error) {
                        // A failure is a false result with the reason in error, and it leaves the
                        // bench's clipboard text as it was.
                        if (!clipboardWorks) {
                            error = "no clipboard here";
                            return false;
                        }
                        clipboard = text;
                        return true;
                    },
            });
        return *service;
    }
    // Reads the toasts from the stage's top layer, leaving out those already removed. It relies on
    // the text being the second child of a toast's group.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (const auto& child : engine.engine->stage().topLayer().children()) {
            auto* group = dynamic_cast<engine::Group*>(child.get());
            if (!group || child->isRemoved() || group->name != "toast") continue;
            texts.push_back(dynamic_cast<engine::Text&>(group->child(1)).text());
        }
        return texts;
    }

    // The order matters: scope needs the engine's stage and toast needs scope. The service comes
    // last, so it is destroyed before the things it was given.
    testing_support::HeadlessEngine engine;
    testing_support::TempDir folder;
    engine::Scope scope{engine.engine->stage()};
    Toast toast{scope};
    RecordingUrlOpener urls;
    // A comma-separated list that the service asks for through a function, so a change here counts
    // even after the service is built.
    std::string installed = "facebook,twitter,instagram,whatsapp";
    bool clipboardWorks = true;
    std::string clipboard;
    std::unique_ptr<DesktopShare> service;
};

TEST(DesktopShareTest, EachNetworkHasItsWebShareAddressWithTheTextEncoded) {
    // Holds a line break, a link, a space and a hashtag. In the encoded form they show as %0A,
    // %3A%2F%2F, %20 (not a plus sign) and %23.
    const std::string text = "ساعدوني!\nhttps://a.example/x?id=1 #تلوان";
    const std::string encoded =
        "%D8%B3%D8%A7%D8%B9%D8%AF%D9%88%D9%86%D9%8A%21%0Ahttps%3A%2F%2Fa.example%2Fx%3Fid%3D1%20%23%D8%AA%D9%"
        "84%D9%88"
        "%D8%A7%D9%86";
    const struct {
        const char* network;
        // Empty for a name that is none of the networks, as "myspace" below. That differs from
        // instagram, which has an address but no place in it for the text.
        std::optional<std::string> address;
    } cases[] = {
        {"twitter", "https://twitter.com/intent/tweet?text=" + encoded},
        {"whatsapp", "https://wa.me/?text=" + encoded},
        {"facebook",
         "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fa.example%2Fx%3Fid%3D1&quote=" +
             encoded},
        {"instagram", "https://www.instagram.com/"},
        {"myspace", std::nullopt},
    };
    // Facebook gets two parameters: the link found in the text, which ends at the space before the
    // hashtag, as u, and the whole text as quote.
    for (const auto& c : cases)
        EXPECT_EQ(DesktopShare::webShareAddress(c.network, text), c.address) << c.network;
    // With no link in the text there is no u, and quote comes first, after the question mark.
    EXPECT_EQ(
        DesktopShare::webShareAddress("facebook", "بلا رابط"),
        "https://www.facebook.com/sharer/sharer.php?quote=%D8%A8%D9%84%D8%A7%20%D8%B1%D8%A7%D8%A8%D8%B7");
}

TEST(DesktopShareTest, AShareToANetworkPutsThePictureAsideSaysWhereAndOpensTheShareAddress) {
    ShareBench bench;
    const std::string picture = (bench.folder / "Q.png").string();
    // Two shares of one picture in quick succession must not end up in the same file.
    bench.share().shareTo("twitter", "نص", picture);
    bench.share().shareTo("whatsapp", "نص", picture);
    // Each share keeps its own copy: the game writes Q.png again for the next one.
    const auto copies = filesIn(bench.folder / "shared");
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& copy : copies) {
        EXPECT_EQ(copy.extension(), ".png");
        // rfind with position 0 looks only at the start, so this asks that the copy's name begin
        // with the picture's own name and a dash.
        EXPECT_EQ(copy.filename().string().rfind("Q-", 0), 0u) << copy;
        EXPECT_EQ(contentOf(copy), "picture bytes");
    }
    EXPECT_EQ(bench.urls.opened,
              (std::vector<std::string>{"https://twitter.com/intent/tweet?text=%D9%86%D8%B5",
                                        "https://wa.me/?text=%D9%86%D8%B5"}));
    const auto toasts = bench.toasts();
    ASSERT_EQ(toasts.size(), 2u);
    // The folder on a line, the file name whole on the next: wrapping never cuts the name.
    for (const auto& copy : copies) {
        // U+2066 and U+2069 open and close a left-to-right isolate, which keeps a path's parts in
        // order inside the right-to-left Arabic text.
        const std::string lines =
            "\u2066" + copy.parent_path().string() + "/\u2069\n\u2066" + copy.filename().string() + "\u2069";
        const auto names = [&lines](const std::string& toast) { return toast.ends_with(lines); };
        // The copies are sorted by name and the toasts are not, so each copy is matched by
        // counting: exactly one toast must end with its lines.
        EXPECT_EQ(std::count_if(toasts.begin(), toasts.end(), names), 1) << copy;
    }
    EXPECT_TRUE(toasts[0].starts_with("أرفق الصورة المحفوظة في:\n")) << toasts[0];
    EXPECT_TRUE(bench.clipboard.empty()) << "the text went in the address";
}

TEST(DesktopShareTest, InstagramTakesNoTextSoItGoesToTheClipboard) {
    ShareBench bench;
    // The empty path means no picture, so nothing is put aside and the only toast is the one about
    // the copied text.
    bench.share().shareTo("instagram", "جمعت 10 نجوم", "");
    EXPECT_EQ(bench.urls.opened, std::vector<std::string>{"https://www.instagram.com/"});
    EXPECT_EQ(bench.clipboard, "جمعت 10 نجوم");
    EXPECT_EQ(bench.toasts(), std::vector<std::string>{uiTexts::textCopied});
    EXPECT_TRUE(filesIn(bench.folder / "shared").empty());
}

TEST(DesktopShareTest, TheShareSheetCopiesTheTextOrWithoutAClipboardSavesIt) {
    ShareBench bench;
    // The share sheet names no network, so no address is opened and the clipboard is the only way
    // out for the text.
    bench.share().shareSheet("انضم إلى #تلوان", "");
    EXPECT_EQ(bench.clipboard, "انضم إلى #تلوان");
    EXPECT_EQ(bench.toasts(), std::vector<std::string>{uiTexts::textCopied});
    EXPECT_TRUE(bench.urls.opened.empty());

    ShareBench headless;
    headless.clipboardWorks = false;
    // With the clipboard refusing, the text is saved to a file beside the picture's copy, and each
    // file gets its own toast.
    headless.share().shareSheet("انضم إلى #تلوان", (headless.folder / "Q.png").string());
    const auto files = filesIn(headless.folder / "shared");
    ASSERT_EQ(files.size(), 2u);
    // filesIn sorts by path, which puts the picture before the text file. The toasts keep the same
    // order here, so toasts[1] names the text file.
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_EQ(files[1].extension(), ".txt");
    EXPECT_EQ(contentOf(files[1]), "انضم إلى #تلوان");
    const auto toasts = headless.toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_NE(toasts[1].find(files[1].filename().string()), std::string::npos) << toasts[1];
}

TEST(DesktopShareTest, AMissingPictureIsReportedAndTheShareStillGoesOut) {
    ShareBench bench;
    engine::ConsoleCapture console;
    // The picture's failure goes to the console only: no toast points to a copy that was never
    // made, and the address still opens.
    bench.share().shareTo("twitter", "نص", (bench.folder / "gone.png").string());
    EXPECT_TRUE(console.contains("share: cannot put the picture"));
    EXPECT_EQ(bench.urls.opened.size(), 1u);
    EXPECT_TRUE(bench.toasts().empty());
}

TEST(DesktopShareTest, OpenInAppOpensTheHttpsFormOfAWebLinkOnly) {
    const struct {
        const char* link;
        // Empty when the link is refused. The console must then say so, and must stay silent about
        // it for a link that opens.
        std::vector<std::string> opened;
    } cases[] = {
        {"https://www.instagram.com/tilwan.game", {"https://www.instagram.com/tilwan.game"}},
        {"http://twitter.com/tilwangame", {"https://twitter.com/tilwangame"}},
        {"instagram://user?username=tilwan.game", {}},
        {"xxx", {}},
    };
    for (const auto& c : cases) {
        // A new bench for each link, so addresses opened by earlier cases do not count.
        ShareBench bench;
        engine::ConsoleCapture console;
        bench.share().openInApp(c.link);
        EXPECT_EQ(bench.urls.opened, c.opened) << c.link;
        EXPECT_EQ(console.contains("is not a web link"), c.opened.empty()) << c.link;
    }
    // A link of the remote configuration reaches the console with its control bytes escaped.
    ShareBench bench;
    engine::ConsoleCapture console;
    // The escape byte must come out as the four characters \x1B, so the terminal prints it instead
    // of obeying it.
    bench.share().openInApp("fb://\x1b[2Jpage");
    EXPECT_TRUE(console.contains("\"fb://\\x1B[2Jpage\" is not a web link"));
}

TEST(DesktopShareTest, TheInstalledAppsAreTheListedNetworks) {
    ShareBench bench;
    // The space after the comma is deliberate: names are matched without the blanks around them.
    bench.installed = "twitter, whatsapp";
    EXPECT_TRUE(bench.share().isInstalled("twitter"));
    EXPECT_TRUE(bench.share().isInstalled("whatsapp"));
    EXPECT_FALSE(bench.share().isInstalled("instagram"));
    EXPECT_FALSE(bench.share().isInstalled("facebook"));
    // Facebook counts as installed for the share icons whatever the service says.
    EXPECT_TRUE(ShareNetwork("facebook", bench.share()).isInstalled());

    engine::ConsoleCapture console;
    bench.installed = "twitter,tiktok";
    EXPECT_TRUE(bench.share().isInstalled("twitter"));
    EXPECT_FALSE(bench.share().isInstalled("tiktok"));
    // The list is read twice by now, yet the unknown word is reported only once.
    EXPECT_EQ(console.lines().size(), 1u) << "one line for the word that names no network";
    bench.installed = "";
    EXPECT_FALSE(bench.share().isInstalled("twitter"));
}

// The game's own: the App makes the desktop service when the platform brings none, reading the
// setting, or the command line's list for one run.
TEST(DesktopShareTest, TheAppCountsTheSettingsAppsOrTheCommandLinesForTheRun) {
    game_testing::GameWorld world(
        game_testing::WorldOptions{.services = [](platform::Services& services,
                                                  const std::filesystem::path&) { services.share.reset(); }});
    platform::Share& share = *world.app->platform.share;
    // With the setting untouched, each of the networks counts as installed.
    for (const char* network : ShareNetwork::names) EXPECT_TRUE(share.isInstalled(network)) << network;
    // The running service sees a changed setting at the next question, with no restart.
    world.app->settings.set(AppSettings::installedApps, "instagram");
    EXPECT_TRUE(world.app->platform.share->isInstalled("instagram"));
    EXPECT_FALSE(world.app->platform.share->isInstalled("twitter"));

    // The option takes effect at the restart, and then outranks the setting made above. The
    // restart also replaces the App, so the share reference taken earlier must not be used after
    // it.
    world.appOptions.installedApps = "twitter";
    world.restart();
    EXPECT_TRUE(world.app->platform.share->isInstalled("twitter"));
    EXPECT_FALSE(world.app->platform.share->isInstalled("instagram"));
    // The follow link comes from the apps that count as installed.
    EXPECT_EQ(world.app->follow.getMyNetworkLink(), "https://twitter.com/tilwangame");
    EXPECT_EQ(world.app->follow.getMyNetworkName(), "تويتر");

    world.app->platform.share->shareTo("twitter", "نص", "");
    EXPECT_EQ(world.urls->opened.back(), "https://twitter.com/intent/tweet?text=%D9%86%D8%B5");
}

}  // namespace
}  // namespace dialogs
