/*
 * Tests reminders that are kept in a store and shown either as toasts at a later launch or by a
 * separate notifier program while the game runs. Fixture puts a new DesktopLocalNotifications on a
 * restarted GameWorld at each launch(), so a launch sees what the one before left under "pending".
 * Due times follow the world's clock, which the tests advance by hand, while settle() runs the
 * game itself. The notifier tests start a real process, so they poll with runUntil, which also
 * lets real time pass. The last test leaves Fixture aside and checks the reminders that the game
 * schedules by itself.
 */
#include "dialogs/desktop_local_notifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "dialogs/toast.h"
#include "scenes/game_world.h"
#include "support/temp_dir.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;
using nlohmann::json;

constexpr std::int64_t day = 86400;

// The desktop's local notifications on a test's game, as the App makes them at each launch.
struct Fixture {
    // The parameter hides the member only inside this constructor; launch() reads the member,
    // which is already set when the body runs.
    explicit Fixture(std::string notifier = "") : notifier(std::move(notifier)) { launch(); }

    // A launch of the game: a fresh App, then the notifications started as start-up does.
    void launch() {
        // The old service was given the old App's stores, scope and toast, so it goes before
        // restart() replaces that App.
        local.reset();
        world.restart();
        local = std::make_unique<DesktopLocalNotifications>(
            world.app->stores, world.app->scope, world.app->toast, [this] { return world.clock->unixSeconds(); },
            notifier);
        local->start();
    }
    // Writes the entry directly instead of through schedule(), so a test can plant past times and
    // malformed entries. A launch() has to follow for the service to read it.
    void store(const json& pending) {
        world.app->stores.open(DesktopLocalNotifications::storeName).set("pending", pending);
    }
    std::int64_t now() { return world.clock->unixSeconds(); }
    // The toast texts on screen now.
    std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (auto* toast : world.all("toast"))
            for (const auto& child : dynamic_cast<engine::Group*>(toast)->children())
                if (auto* text = dynamic_cast<engine::Text*>(child.get())) texts.push_back(text->text());
        return texts;
    }

    // Read again at each launch, so a test can change it and launch again to get a service with
    // another notifier.
    std::string notifier;
    GameWorld world;
    // Declared after world and so destroyed before it, while the App it was given parts of still
    // exists.
    std::unique_ptr<DesktopLocalNotifications> local;
};

TEST(DesktopLocalNotifications, DueOnesShowAsToastsOnceEachAtTheNextLaunch) {
    Fixture f;
    // One reminder a day late, one due this very second and one a minute ahead: a dueAt equal to
    // now already counts as due.
    f.store(json::array({{{"dueAt", f.now() - day}, {"alert", "الأول"}},
                         {{"dueAt", f.now()}, {"alert", "الثاني"}},
                         {{"dueAt", f.now() + 60}, {"alert", "لاحق"}}}));
    f.launch();
    EXPECT_TRUE(f.toasts().empty());
    f.world.settle(1000);
    EXPECT_EQ(f.toasts(), std::vector<std::string>{"الأول"});
    // Toasts come one after another. The first one's full time and its two fades must pass before
    // the second is up, with 200 ms to spare.
    f.world.settle(DesktopLocalNotifications::toastMs + 2 * Toast::fadeMs + 200);
    EXPECT_EQ(f.toasts(), std::vector<std::string>{"الثاني"});
    f.world.settle(DesktopLocalNotifications::toastMs + 2 * Toast::fadeMs);
    EXPECT_TRUE(f.toasts().empty());
    ASSERT_EQ(f.local->pending().size(), 1u);
    EXPECT_EQ(f.local->pending()[0]["alert"], "لاحق");

    // A second launch a second early has nothing to show; one after its time shows the last one.
    f.world.clock->advance(std::chrono::seconds(59));
    // settle() does not move the clock that due times use: after all the seconds settled above, 59
    // more still fall short of the 60.
    f.launch();
    f.world.settle(1500);
    EXPECT_TRUE(f.toasts().empty());
    f.world.clock->advance(std::chrono::seconds(1));
    f.launch();
    f.world.settle(1500);
    EXPECT_EQ(f.toasts(), std::vector<std::string>{"لاحق"});
    EXPECT_TRUE(f.local->pending().empty());
}

TEST(DesktopLocalNotifications, CancellingClearsThemForGood) {
    Fixture f;
    // schedule() takes a delay in seconds, not a moment: 3 days is 3 * 86400 = 259200.
    for (const int days : {3, 7, 14}) f.local->schedule({days * day, "تذكير " + std::to_string(days)});
    ASSERT_EQ(f.local->pending().size(), 3u);
    f.local->cancelAll();
    // Thirty days is past the longest delay of 14, so a reminder that survived the cancelling
    // would be due at this launch.
    f.world.clock->advance(std::chrono::hours(24 * 30));
    f.launch();
    f.world.settle(6000);
    EXPECT_TRUE(f.toasts().empty());
    EXPECT_TRUE(f.local->pending().empty());
}

TEST(DesktopLocalNotifications, BrokenEntriesAreDroppedWithAWord) {
    Fixture f;
    // Four bad entries, then a good one: no dueAt, a dueAt that is text, a bare number, and an
    // alert that is a number. Each is dropped alone, so the last still shows.
    f.store(json::array({{{"alert", "بلا موعد"}}, {{"dueAt", "soon"}, {"alert", "x"}}, 5,
                         {{"dueAt", f.now() - 1}, {"alert", 7}}, {{"dueAt", f.now() - 1}, {"alert", "سليم"}}}));
    f.launch();
    f.world.settle(1100);
    EXPECT_EQ(f.toasts(), std::vector<std::string>{"سليم"});
    EXPECT_TRUE(f.world.console.contains("dropped 4 pending reminder(s)"));
    EXPECT_TRUE(f.local->pending().empty());

    // With a string in place of the list, the start reports it and carries on; the schedule()
    // below then begins a new list of one.
    f.store("not a list");
    f.launch();
    EXPECT_TRUE(f.world.console.contains("the pending reminders are not a list"));
    f.local->schedule({60, "جديد"});
    EXPECT_EQ(f.local->pending().size(), 1u);
}

// A notifier that writes its arguments, one a line, to a file and ends with `status`.
std::filesystem::path writeNotifier(const testing_support::TempDir& folder, int status) {
    const auto program = folder / "notifier";
    // The quoted "$@" keeps each argument whole, and >> appends, so a second run would show as
    // extra lines. The stream is a temporary that closes at the end of this statement, so the
    // script is complete before it is started.
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >>\"" +
                                  (folder / "args").string() + "\"\nexit " + std::to_string(status) + "\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

// Runs the game until `done`, letting real time pass for the notifier's process.
template <class Done>
bool runUntil(Fixture& f, Done done) {
    // Each round moves the game by checkMs and sleeps 10 ms, so the wait gives up after at least 3
    // seconds of real time.
    for (int i = 0; i < 300; ++i) {
        if (done()) return true;
        f.world.settle(DesktopLocalNotifications::checkMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Counts what the last round brought about.
    return done();
}

std::string argumentsSeen(const testing_support::TempDir& folder) {
    std::ifstream file(folder / "args");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(DesktopLocalNotifications, TheNotifierGetsTheTextAsOneArgumentOnce) {
    testing_support::TempDir folder;
    Fixture f(writeNotifier(folder, 0).string());
    // A shell would expand or split parts of this text, and the ending looks like an option.
    // Arriving unchanged on one line shows that neither happened.
    const std::string text = "$(touch pwned); `id` && echo \"x\" > /tmp/y --help";
    f.local->schedule({5, text});
    f.world.settle(3000);
    EXPECT_FALSE(std::filesystem::exists(folder / "args")) << "sent before it was due";
    f.world.clock->advance(std::chrono::seconds(5));
    ASSERT_TRUE(runUntil(f, [&] { return f.local->pending().empty(); }));
    // Game time for a second delivery, which would append to the file and break the comparison
    // below.
    f.world.settle(3000);
    EXPECT_EQ(argumentsSeen(folder), "--app-name=تلوان\n--\nتلوان\n" + text + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    // Delivered: nothing is left for the next launch.
    f.launch();
    f.world.settle(1500);
    EXPECT_TRUE(f.toasts().empty());
}

TEST(DesktopLocalNotifications, WhatTheNotifierCouldNotShowWaitsForTheNextLaunch) {
    testing_support::TempDir folder;
    // Two failures with one outcome: a program that does not exist, and one that starts but ends
    // with status 1.
    for (const bool starts : {false, true}) {
        Fixture f(starts ? writeNotifier(folder, 1).string() : (folder / "no-such-notifier").string());
        f.local->schedule({5, "ما زال ينتظر"});
        f.world.clock->advance(std::chrono::seconds(5));
        // Waits for the console line because the pending list cannot tell: it holds one entry
        // before and after the failure.
        ASSERT_TRUE(runUntil(f, [&] {
            return f.world.console.contains("reminders that fall due wait for the next launch");
        })) << starts;
        EXPECT_EQ(f.local->pending().size(), 1u) << starts;
        f.notifier.clear();
        f.launch();
        f.world.settle(1100);
        EXPECT_EQ(f.toasts(), std::vector<std::string>{"ما زال ينتظر"}) << starts;
    }
}

TEST(DesktopLocalNotifications, LeavingAClueUnsolvedKeepsItsThreeRemindersOverARestart) {
    GameWorld world({.database = game_testing::playDatabase,
                     .services = [](platform::Services& services, const std::filesystem::path&) {
                         services.notifications.reset();
                     }});
    auto pending = [&] {
        return world.app->stores.open(DesktopLocalNotifications::storeName).get("pending");
    };
    const std::int64_t now = world.clock->unixSeconds();
    // Leaves two clues in turn with a restart after each. Three reminders remain, not six, so the
    // second clue's replace the first's.
    for (const auto& [row, col, answer] : {std::tuple{4, 8, "قلم"}, std::tuple{2, 7, "جمباز"}}) {
        world.openLevel(1);
        world.tapCell(row, col);
        ASSERT_EQ(world.openedClue(), answer);
        world.back();
        world.settle(1500);
        world.restart();
    }
    const json kept = pending();
    ASSERT_EQ(kept.size(), 3u) << kept.dump();
    // The last clue left, its question's start and more of its answer each time.
    const std::string previews[] = {"جمب__", "جمباز", "جمباز"};
    const int days[] = {3, 7, 14};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string alert = kept[i]["alert"];
        // Ten minutes short of the whole days: for 3 days, 259200 - 600 = 258600 seconds after
        // now.
        EXPECT_EQ(kept[i]["dueAt"], now + days[i] * day - 600) << i;
        EXPECT_EQ(kept[i]["badge"], "1");
        EXPECT_EQ(kept[i]["sound"], "noti.mp3");
        EXPECT_TRUE(alert.starts_with("«رياضة الحركات")) << alert;
        EXPECT_TRUE(alert.ends_with("الحل هو: " + previews[i])) << alert;
    }
}

}  // namespace
}  // namespace dialogs
