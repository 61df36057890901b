/*
 * Runs short scripts against a headless engine and checks the returned result, the console lines
 * and what the touch, key and app event handlers received. SetUp puts a small scene on an 800 ×
 * 1422 stage and steps one frame; run() then turns a text into a ScriptSource and hands it to a
 * new ScriptRunner on that engine. Dumps written to "-" collect in the `out` stream. Tests that
 * check console text create their ConsoleCapture before the run, since it has to be in place when
 * the line is printed.
 */
#include "engine/automation/script_runner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/automation/tree_dump.h"
#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/scene.h"
#include "support/headless_engine.h"

namespace engine {
namespace {

// A scene with one button: a tap on it writes "تم" into its label.
class ButtonScene final : public Scene {
public:
    // The button and its label are both centred on (400, 700), so the 200 × 100 button covers
    // 300..500 × 650..750. The tap by point and the bounds in the dump test rely on these numbers
    // and must change with them.
    void create(const SceneParams&) override {
        auto& button = view().add<Rect>(200, 100);
        button.name = "button";
        button.x = 400;
        button.y = 700;
        auto& label = view().add<Text>("اضغط هنا", TextStyle{"", 40});
        label.x = 400;
        label.y = 700;
        button.addTapListener([&label](const TapEvent&) {
            label.setText("تم");
            return true;
        });
        auto& hidden = view().add<Text>("مخفي", TextStyle{"", 40});
        hidden.name = "hidden";
        hidden.isVisible = false;
        view().add<Image>("res/ui/nothing_here.png", 10, 10).name = "picture";
    }
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    // One test calls this again for each of its cases to get a fresh scene, so registering the
    // same scene name a second time has to work.
    void SetUp() override {
        engine().setContentSize(800, 1422);
        engine().stage().scenes().registerScene("scene_test", [] { return std::make_unique<ButtonScene>(); });
        engine().stage().scenes().gotoScene("scene_test", {SceneEffect::none, 0, {}, true});
        engine().frame();
    }
    Engine& engine() { return *headless.engine; }
    ScriptRunner::Result run(std::string_view script) {
        auto source = ScriptSource::fromText(script);
        return ScriptRunner(engine(), out).run(*source);
    }

    testing_support::HeadlessEngine headless;
    std::ostringstream out;
};

TEST_F(ScriptRunnerTest, TapsFindTheirTargetsByTextNameOrPoint) {
    for (const char* tap : {"tapText اضغط هنا", "tapText اضغط", "tapName button", "tap 400 700"}) {
        // The first tap turns the label into "تم", so without a fresh scene the next case would
        // find no "اضغط هنا" to tap. The second case gives only the start of the label, which
        // shows that part of a text is enough.
        SetUp();
        EXPECT_EQ(run(std::string(tap) + "\nexpectText تم\n"), ScriptRunner::finished) << tap;
    }
}

TEST_F(ScriptRunnerTest, FailedChecksSayWhatIsOnScreen) {
    // The literal with control bytes is split after \x01 because a hex escape takes in every hex
    // digit that follows, and "b" is one.
    struct Case {
        const char* script;
        const char* saw;
    } cases[] = {
        {"expectScene scene_board", "\"scene_test\""},  {"expectText لغز", "\"اضغط هنا\""},
        {"tapText مخفي", "no text \"مخفي\" on screen"},  // hidden texts are not on screen
        {"tapName hidden", "nothing named \"hidden\""}, {"tapName nobody", "nothing named \"nobody\""},
        // control and broken bytes are quoted escaped, not written raw to the console
        {"expectText a\x01" "b\xFF", "\"a\\x01b\\xFF\""}, {"tapName n\x7F", "\"n\\x7F\""},
    };
    for (const Case& c : cases) {
        ConsoleCapture console;
        EXPECT_EQ(run(std::string("wait 10\n") + c.script + "\nexpectText never reached"),
                  ScriptRunner::failed);
        EXPECT_TRUE(console.contains("script line 2: ")) << c.script;
        EXPECT_TRUE(console.contains(c.saw)) << c.script;
    }
}

TEST_F(ScriptRunnerTest, WaitMovesTheClockByExactlyItsTime) {
    const auto start = engine().stage().clock().now();
    // The total is 0 + 50 + 1000 = 1050, with no rounding up to whole frames and nothing extra for
    // a wait of 0.
    EXPECT_EQ(run("wait 0\nwait 50\nwait 1000\n"), ScriptRunner::finished);
    EXPECT_EQ(engine().stage().clock().now() - start, 1050);
}

TEST_F(ScriptRunnerTest, DragMovesInStepsFromStartToEnd) {
    std::vector<TouchEvent> seen;
    // With its anchor at the top left, the pad covers the whole 800 × 1422 content, so every point
    // of the drag hits it.
    auto& pad = engine().stage().topLayer().add<Rect>(800, 1422);
    pad.anchorX = pad.anchorY = 0;
    pad.addTouchListener([&](const TouchEvent& event) {
        seen.push_back(event);
        return true;
    });
    // The 200 units are split into 4 steps of 50: the moves land on x = 150, 200, 250 and 300, and
    // the touch ends where the last move did.
    EXPECT_EQ(run("drag 100 200 300 200 4"), ScriptRunner::finished);
    ASSERT_EQ(seen.size(), 6u);  // began, four moves, ended
    EXPECT_EQ(seen.front().phase, TouchPhase::began);
    EXPECT_FLOAT_EQ(seen[1].x, 150);
    EXPECT_FLOAT_EQ(seen[4].x, 300);
    EXPECT_EQ(seen.back().phase, TouchPhase::ended);
    EXPECT_FLOAT_EQ(seen.back().x, 300);
}

TEST_F(ScriptRunnerTest, KeysAndAppEventsReachTheirHandlers) {
    std::vector<std::string> seen;
    engine().stage().setKeyHandler([&](const KeyEvent& event) {
        seen.push_back(event.keyName + (event.phase == KeyPhase::down ? " down" : " up"));
        return true;
    });
    engine().stage().setAppEventHandler(
        [&](const AppEvent& event) { seen.emplace_back(appEventName(event.type)); });
    // One key command gives both a down and an up, in that order, before the next command runs.
    EXPECT_EQ(run("key back\nsuspend\nresume\nkey a"), ScriptRunner::finished);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"back down", "back up", "suspend", "resume", "a down", "a up"}));
}

TEST_F(ScriptRunnerTest, QuitAndTheGameEndingStopTheScript) {
    // "never" is not on screen, so reaching the second line would turn the result into failed.
    EXPECT_EQ(run("quit\nexpectText never"), ScriptRunner::finished);
    Scope scope(engine().stage());
    scope.performWithDelay(100, [&] { engine().quit(); });
    EXPECT_EQ(run("wait 5000\nexpectText never"), ScriptRunner::finished);
    // The wait asked for 5000, so a clock below 1000 shows that it was cut short.
    EXPECT_LT(engine().stage().clock().now(), 1000);
}

TEST_F(ScriptRunnerTest, ABadLineInAStreamEndsTheRunAsABadScript) {
    std::istringstream input("wait 10\nwiat 10\n");
    auto source = ScriptSource::fromStream(input);
    ConsoleCapture console;
    // The valid first line does not save the run: a misspelt command gives badScript, which is
    // kept apart from the failed of a check that did not hold.
    EXPECT_EQ(ScriptRunner(engine(), out).run(*source), ScriptRunner::badScript);
    EXPECT_TRUE(console.contains("script line 2: unknown command 'wiat'"));
}

// Names and texts can carry bytes that are not UTF-8 (a damaged database, a remote text); the
// dump writes them as U+FFFD instead of throwing out of the run.
TEST(TreeDump, BytesThatAreNotUtf8StillGiveOneLineOfJson) {
    Group root;
    // \xc3 announces a two-byte character, but \x28 is a plain "(" and cannot continue it. Only
    // \xc3 is replaced, and the bracket survives.
    root.add<Rect>(10.f, 10.f).name = "bad \xc3\x28 name";
    root.add<Image>("res/x/\xff.png", 10.f, 10.f);
    const std::string line = dumpText(dumpObject(root));
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto dump = nlohmann::json::parse(line);
    EXPECT_EQ(dump["children"][0]["name"], "bad \xef\xbf\xbd( name");
    EXPECT_EQ(dump["children"][1]["image"], "res/x/\xef\xbf\xbd.png");
}

TEST_F(ScriptRunnerTest, DumpWritesTheTreeAsOneJsonLine) {
    ConsoleCapture console;  // the missing picture's line
    // Two dumps must give exactly two lines, so the third getline has to fail.
    ASSERT_EQ(run("dump -\ndump -"), ScriptRunner::finished);
    std::istringstream lines(out.str());
    std::string first, second, third;
    ASSERT_TRUE(std::getline(lines, first));
    ASSERT_TRUE(std::getline(lines, second));
    EXPECT_FALSE(std::getline(lines, third));

    const auto dump = nlohmann::json::parse(first);
    EXPECT_EQ(dump["scene"], "scene_test");
    EXPECT_TRUE(dump["overlay"].is_null());
    EXPECT_EQ(dump["content"]["width"], 800.0);
    EXPECT_EQ(dump["tree"]["type"], "group");
    // Find the button and the hidden text anywhere in the tree.
    nlohmann::json button, hidden, picture;
    // A std::function lets the lambda call itself by name. Reading with value() and a default lets
    // nodes without a name or children pass; with a repeated name the last node found would win.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.value("name", "") == "button") button = node;
        if (node.value("name", "") == "hidden") hidden = node;
        if (node.value("name", "") == "picture") picture = node;
        for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
    };
    walk(dump["tree"]);
    EXPECT_EQ(button["type"], "rect");
    EXPECT_EQ(button["bounds"],
              (nlohmann::json{{"x", 300.0}, {"y", 650.0}, {"width", 200.0}, {"height", 100.0}}));
    EXPECT_EQ(button["visible"], true);
    EXPECT_EQ(hidden["text"], "مخفي");
    EXPECT_EQ(hidden["visible"], false);
    EXPECT_EQ(picture["image"], "res/ui/nothing_here.png");
}

}  // namespace
}  // namespace engine
