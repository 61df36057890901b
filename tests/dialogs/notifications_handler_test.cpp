/*
 * Checks when the game asks for permission to notify, how it reads release numbers, and which
 * alert a push message brings up. The plain rules are run from tables; the rest plays through
 * Fixture, a whole game with the desktop's notifications. A message is JSON text written to an
 * inbox file, which the game takes away and answers with an alert or with nothing. The inbox path
 * reaches the game only through launch(), so a test calls launch() before its first send().
 */
#include "dialogs/notifications_handler.h"

#include <gtest/gtest.h>

#include <fstream>

#include "config/app_configuration.h"
#include "engine/display/text.h"
#include "model/ui_texts.h"
#include "scenes/game_world.h"
#include "ui/comm_device.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;
using nlohmann::json;

// The stored value may be of any JSON type. Only true, read as 1, and positive whole numbers count
// as asks; the text "2", -1 and 1.5 all read as 0.
TEST(NotificationsHandler, AskCountsAndTheirLimit) {
    const struct {
        json stored;
        int count;
    } counts[] = {{nullptr, 0}, {false, 0}, {true, 1}, {0, 0}, {2, 2}, {"2", 0}, {-1, 0}, {1.5, 0}};
    for (const auto& c : counts) EXPECT_EQ(notificationAskCount(c.stored), c.count) << c.stored.dump();

    // The last ask within the limit is kept for reasons other than "open". With limit 2, "open"
    // may ask at 0 but not at 1, while "wheel" may still ask at 1. With limit 1, "open" never
    // asks.
    const struct {
        int asked, limit;
        const char* reason;
        bool asks;
    } asks[] = {{0, 2, "open", true},     {1, 2, "open", false},  {1, 2, "wheel", true}, {1, 2, "friends", true},
                {2, 2, "wheel", false},   {0, 1, "open", false},  {0, 1, "wheel", true}, {0, 0, "friends", false},
                {2, 5, "open", true},     {4, 5, "open", false},  {4, 5, "wheel", true}};
    for (const auto& c : asks)
        EXPECT_EQ(mayAskForPermission(c.asked, c.limit, c.reason), c.asks)
            << c.asked << " of " << c.limit << " for " << c.reason;
}

// Numbers and texts that are wholly a number are read. "1e999" is refused because it overflows a
// double, and [3] because an array is not a number even with one inside.
TEST(NotificationsHandler, ReleaseNumbers) {
    const struct {
        json value;
        std::optional<double> number;
    } cases[] = {{5, 5.0}, {"7", 7.0}, {"4.5", 4.5}, {"v2", std::nullopt}, {"", std::nullopt},
                 {nullptr, std::nullopt}, {true, std::nullopt}, {"1e999", std::nullopt}, {json::array({3}), std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(releaseNumberOf(c.value), c.number) << c.value.dump();

    // The profile is a copy, so the changes stay in this test. iOS takes its release from the
    // version text, "4.50" giving 4.5, and Android from the whole version code.
    comm::DeviceProfile ios = *comm::findDeviceProfile("iphone-x");
    ios.appVersion = "4.50";
    EXPECT_EQ(appReleaseNumber(comm::Device(ios)), 4.5);
    comm::DeviceProfile android = *comm::findDeviceProfile("android");
    android.appVersionCode = 31;
    EXPECT_EQ(appReleaseNumber(comm::Device(android)), 31);
}

// A game with the real notifications of the desktop on `device`.
struct Fixture {
    // The world starts the game as it is built, so the first start-up, with its ask for
    // permission, is already over when a test gets the fixture.
    explicit Fixture(const char* device = "simulator")
        : world({.device = device, .services = [](platform::Services& services, const std::filesystem::path&) {
                     // With the fake taken out, the desktop's own notifications fill the place.
                     services.notifications.reset();
                 }}) {}

    // The next launch, with the push inbox (and launch notification) given.
    void launch() {
        // An alert left from the run before is cleared first, so that any alert seen afterwards
        // belongs to the new launch.
        world.engine().alerts().dismiss();
        // Set before the restart, because the options are read as the game starts.
        world.appOptions.pushInbox = inbox();
        world.restart();
    }
    std::filesystem::path inbox() { return world.headless.documents / "inbox.json"; }
    void send(const std::string& text) {
        // The stream closes at the end of this statement, so the whole message is on disk before
        // time moves on. The wait then has to cover the game's next look at the inbox.
        std::ofstream(inbox()) << text;
        world.settle(1100);
    }
    // A missing title gives a null pointer and so false, not a crash; a test can use it to check
    // that nothing shows.
    bool alertShows(const std::string& title) {
        auto* shown = dynamic_cast<engine::Text*>(world.find("alert_title"));
        return world.engine().alerts().isShowing() && shown && shown->text() == title;
    }
    std::string alertMessage() { return world.get<engine::Text>("alert_message").text(); }
    // Buttons are numbered from 1. In the update prompt 1 is "later" and 2 is "yes".
    void press(int button) {
        world.tap(world.get<engine::DisplayObject>("alert_button_" + std::to_string(button)));
        world.settle(100);
    }
    // Returned as raw JSON, so that a player never asked (null) can be told from a count, and a
    // stored true from 1.
    json asked() { return world.app->settings.get(AppSettings::notiAsked); }

    GameWorld world;
};

TEST(NotificationsHandler, TheOpenSetUpAsksOnceAndOnlyAndroid33AndLaterShowsTheRequest) {
    const struct {
        const char* device;
        bool request;
    } devices[] = {{"simulator", false}, {"iphone-x", false}, {"android-small", false},
                   {"android", true},    {"android-tall", true}};
    for (const auto& d : devices) {
        Fixture f(d.device);
        // The ask is counted on every device, including those where no request appears.
        EXPECT_EQ(f.asked(), 1) << d.device;
        EXPECT_EQ(f.alertShows(uiTexts::permissionTitle), d.request) << d.device;
        if (d.request) {
            EXPECT_EQ(f.alertMessage(), uiTexts::permissionBody);
            f.press(1);
            EXPECT_FALSE(f.world.engine().alerts().isShowing());
        }
        // One ask is stored by now, and that is enough to stop "open" from asking again on the
        // next launch.
        f.launch();
        EXPECT_EQ(f.asked(), 1) << d.device;
        EXPECT_FALSE(f.alertShows(uiTexts::permissionTitle)) << d.device << " asked again";
    }

    // A stored true counts as one ask; a higher limit allows one more.
    Fixture f("android");
    f.world.app->settings.set(AppSettings::notiAsked, true);
    f.launch();
    // The stored true blocks the ask as a count of 1 would, and it is left as it is, not rewritten
    // as a number.
    EXPECT_EQ(f.asked(), true);
    // With limit 3, "open" may ask while the count is below 2. The stored true is 1, so the game
    // asks and stores 2.
    f.world.setRemote("notiSetupLimit", "3");
    f.launch();
    EXPECT_EQ(f.asked(), 2);
    EXPECT_TRUE(f.alertShows(uiTexts::permissionTitle));

    // Below the level, a player never asked is left alone.
    Fixture early("android");
    // Null puts the player back to never asked. With 2 levels solved the game must neither ask nor
    // count an ask, so the value stays null.
    early.world.app->settings.set(AppSettings::notiAsked, nullptr);
    early.world.app->settings.set(AppSettings::maxSolvedLevelKey, 2);
    early.launch();
    EXPECT_TRUE(early.asked().is_null());
    EXPECT_FALSE(early.world.engine().alerts().isShowing());
}

TEST(NotificationsHandler, PushMessagesFromTheInbox) {
    // A release message prompts only when its number is above the running one: 5 and "6" do, 1 and
    // "soon" do not, and then even its text is dropped. A dialogBody replaces the standard body.
    // Plain text is shown between line breaks. In a list, an entry with nothing to show is passed
    // over for the next.
    const struct {
        const char* message;
        const char* title;  // the alert they show; none: nothing shows
        const char* text;
    } cases[] = {
        {R"({"text": "مرحلة جديدة بانتظارك"})", uiTexts::pushAlertTitle, "\nمرحلة جديدة بانتظارك\n"},
        {R"({"data": {"type": "new release", "releaseNumber": 5}})", uiTexts::updateTitle, uiTexts::updateBody},
        {R"({"data": {"type": "new release", "releaseNumber": "6", "dialogBody": "ألغاز جديدة"}})",
         uiTexts::updateTitle, "ألغاز جديدة"},
        {R"({"text": "نص", "data": {"type": "new release", "releaseNumber": 1}})", nullptr, nullptr},
        {R"({"data": {"type": "new release", "releaseNumber": "soon"}})", nullptr, nullptr},
        {R"({"text": "خبر", "data": {"type": "news"}})", uiTexts::pushAlertTitle, "\nخبر\n"},
        {R"([{"data": {"type": "other"}}, {"text": "الثاني"}])", uiTexts::pushAlertTitle, "\nالثاني\n"},
        {R"({"data": {"type": "other"}})", nullptr, nullptr},
        {R"({"link": "https://example.com"})", nullptr, nullptr},
        {R"({"text": )", nullptr, nullptr},
        {R"("just text")", nullptr, nullptr},
    };
    Fixture f;
    f.launch();
    for (const auto& c : cases) {
        f.world.engine().alerts().dismiss();
        f.send(c.message);
        // The file goes whatever it held, broken JSON included, so a bad message is not read over
        // and over.
        EXPECT_FALSE(std::filesystem::exists(f.inbox())) << c.message;
        if (!c.title) {
            EXPECT_FALSE(f.world.engine().alerts().isShowing()) << c.message;
            continue;
        }
        EXPECT_TRUE(f.alertShows(c.title)) << c.message;
        EXPECT_EQ(f.alertMessage(), c.text) << c.message;
    }
    // The console gathers lines from all the rows, so these are looked for once, after the loop.
    EXPECT_TRUE(f.world.console.contains("push: the inbox"));
    EXPECT_TRUE(f.world.console.contains("neither a text nor a data record"));
    EXPECT_TRUE(f.world.urls->opened.empty()) << "a message opened a link";

    // An inbox too big is taken in and ignored.
    f.world.engine().alerts().dismiss();
    // 70 × 1024 is 71680 characters, above the limit of 65536 bytes, though the JSON itself is
    // well formed.
    f.send(R"({"text": ")" + std::string(70 * 1024, 'x') + R"("})");
    EXPECT_FALSE(std::filesystem::exists(f.inbox()));
    EXPECT_FALSE(f.world.engine().alerts().isShowing());
    EXPECT_TRUE(f.world.console.contains("bigger than 65536 bytes"));
}

TEST(NotificationsHandler, NoPushServiceNoMessages) {
    Fixture f;
    // Never asked and at a low level, the game does not ask at start-up. Without that step it does
    // not listen for messages, so the inbox file stays where it is.
    f.world.app->settings.set(AppSettings::notiAsked, nullptr);
    f.world.app->settings.set(AppSettings::maxSolvedLevelKey, 1);
    f.launch();
    f.send(R"({"text": "مرحبا"})");
    f.world.settle(2000);
    EXPECT_TRUE(std::filesystem::exists(f.inbox()));
    EXPECT_FALSE(f.world.engine().alerts().isShowing());
}

TEST(NotificationsHandler, TheUpdatePromptsAnswers) {
    Fixture f;
    f.launch();
    f.send(R"({"data": {"type": "new release", "releaseNumber": 2}})");
    ASSERT_TRUE(f.alertShows(uiTexts::updateTitle));
    f.press(1);  // later
    EXPECT_FALSE(f.world.engine().alerts().isShowing());
    EXPECT_TRUE(f.world.urls->opened.empty());
    f.send(R"({"data": {"type": "new release", "releaseNumber": 2}})");
    f.press(2);  // yes
    EXPECT_EQ(f.world.urls->opened,
              std::vector<std::string>{f.world.app->configuration.getText(AppConfiguration::appPageLinkKey)});

    // The game going away takes the prompt with it, unanswered.
    f.send(R"({"data": {"type": "new release", "releaseNumber": 2}})");
    ASSERT_TRUE(f.alertShows(uiTexts::updateTitle));
    // Restarted directly and not through launch(), which dismisses the alert itself and would hide
    // what is checked here.
    f.world.restart();
    EXPECT_FALSE(f.world.engine().alerts().isShowing());
    EXPECT_EQ(f.world.urls->opened.size(), 1u);
}

TEST(NotificationsHandler, ALaunchFromANewReleaseNotificationShowsTheUpdatePrompt) {
    Fixture f("iphone-x");
    // The world has already started once, so the notification is only seen by the launch that
    // follows. The release number is nested under "custom" and comes as text.
    f.world.appOptions.launchArguments = {
        {"notification", {{"type", "remote"}, {"custom", {{"type", "new release"}, {"releaseNumber", "1.5"}}}}}};
    f.launch();
    EXPECT_TRUE(f.alertShows(uiTexts::updateTitle));
    // The line gives the running release and then the offered one: 1.5 is above 1, hence the
    // prompt.
    EXPECT_TRUE(f.world.console.contains("notification update my release 1 1.5"));
}

}  // namespace
}  // namespace dialogs
