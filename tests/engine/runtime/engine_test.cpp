/*
 * Drives whole engines frame by frame and checks what a game can observe: clock and timers, web
 * answers, captures, coordinate mapping, app events and alerts. Each test builds its own engine,
 * so clock readings start from zero and count only the frames that test ran. Input goes in through
 * the stage or the engine's own calls, and results come back through callbacks that write to
 * locals captured by reference. The exception is the display test, which expects creation itself
 * to fail.
 */
#include "engine/runtime/engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "engine/render/png_io.h"
#include "support/headless_engine.h"
#include "support/local_http_server.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// The clock shows whole milliseconds but must not drift: 29 frames are 966.67 ms and read 966, and
// the 30th lands exactly on 1000. A fixed step of 33 ms would give 957 and 990, and the timer
// would fire a frame late.
TEST(EngineTest, FramesKeepThirtyToTheSecond) {
    testing_support::HeadlessEngine headless;
    Engine& engine = *headless.engine;
    int fired = 0;
    Scope scope(engine.stage());
    // The final 0 makes the timer repeat instead of stopping after one shot, hence 11 calls by
    // 11000 ms.
    scope.performWithDelay(
        1000, [&] { ++fired; }, 0);
    for (int i = 0; i < 29; ++i) engine.frame();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(engine.stage().clock().now(), 966);
    engine.frame();
    EXPECT_EQ(engine.stage().clock().now(), 1000);
    EXPECT_EQ(fired, 1);
    // 330 frames in all, and 330 / 30 is 11 seconds to the millisecond.
    for (int i = 0; i < 300; ++i) engine.frame();
    EXPECT_EQ(engine.stage().clock().now(), 11000);
    EXPECT_EQ(fired, 11);
}

// A headless engine with the real web client that waits up to `webWaitMs` for web answers.
std::unique_ptr<Engine> webWaitingEngine(const testing_support::TempDir& documents, int webWaitMs) {
    EngineOptions options;
    options.headless = true;
    options.screenWidth = 200;
    options.screenHeight = 356;
    options.folders.documents = documents.path();
    options.folders.temporary = documents / ".tmp";
    options.folders.resources = TILWAN_SOURCE_DIR;
    options.headlessWebWaitMs = webWaitMs;
    std::string error;
    auto engine = Engine::create(options, error);
    // ASSERT_TRUE needs a function returning void, so this only records the failure; the caller
    // has to check the pointer before using it.
    EXPECT_TRUE(engine) << error;
    return engine;
}

// However fast a headless run goes, a loopback answer lands on the first frame; an answer that
// takes longer than the run's patience is given up on, and the game's time goes on without it.
TEST(EngineTest, AHeadlessRunWaitsForWebAnswersUpToItsPatience) {
    // The two times in a case lie far apart, so a slow machine does not change which one wins.
    const struct {
        int answerMs, patienceMs;
        bool answered;
    } cases[] = {{300, 10000, true}, {30000, 50, false}};
    for (const auto& c : cases) {
        testing_support::LocalHttpServer server;
        auto reply = testing_support::LocalHttpServer::Reply::text("late");
        reply.delay = std::chrono::milliseconds(c.answerMs);
        server.route("/answer", reply);
        testing_support::TempDir documents;
        auto engine = webWaitingEngine(documents, c.patienceMs);
        ASSERT_TRUE(engine);
        std::string body;
        auto handle = engine->http().get(net::HttpRequest(server.url("/answer")),
                                         [&](const net::HttpResponse& response) { body = response.body; });
        ConsoleCapture console;
        engine->frame();
        EXPECT_EQ(body, c.answered ? "late" : "") << c.answerMs;
        EXPECT_EQ(console.contains("stopped waiting for web answers"), !c.answered) << c.answerMs;
        // With the frame above these make 30, so the clock reads 1000 in both cases: waiting for
        // the web costs real time but no game time.
        for (int i = 0; i < 29; ++i) engine->frame();
        EXPECT_EQ(engine->stage().clock().now(), 1000);
    }
}

TEST(EngineTest, ScreenAndGroupCapturesAreWrittenAsPng) {
    testing_support::HeadlessEngine headless(400, 711);  // half the design size
    Engine& engine = *headless.engine;
    engine.setContentSize(800, 1422);
    auto& group = engine.stage().sceneLayer().add<Group>();
    group.x = 100;
    group.y = 200;
    auto& rect = group.add<Rect>(200, 100);
    // With both anchors at 0 the rect extends right and down from the group's origin, covering
    // content x 100 to 300 and y 200 to 300. At half scale that is pixels 50 to 150 by 100 to 150,
    // so the probe at x 100 hits red and the one at x 40 misses.
    rect.anchorX = rect.anchorY = 0;
    rect.fillColor = {1, 0, 0, 1};

    const auto screen = headless.documents / "screen.png";
    const auto part = headless.documents / "Q.png";
    ASSERT_TRUE(engine.captureScreen(screen));
    ASSERT_TRUE(engine.capture(group, part));
    auto shot = readPng(screen);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 400);
    EXPECT_EQ(shot->at(100, 125)[0], 255);  // content (200, 250)
    EXPECT_EQ(shot->at(40, 125)[0], 0);
    auto piece = readPng(part);
    ASSERT_TRUE(piece);
    // A group capture is cropped to the group and uses screen pixels, not content units: 200 x 100
    // becomes 100 x 50.
    EXPECT_EQ(piece->width, 100);
    EXPECT_EQ(piece->height, 50);

    ConsoleCapture console;
    EXPECT_FALSE(engine.captureScreen(headless.documents / "no/such/folder/x.png"));
    EXPECT_TRUE(console.contains("no/such/folder/x.png"));
}

TEST(EngineTest, WindowPointsMapThroughTheLetterbox) {
    testing_support::HeadlessEngine headless(400, 400);
    Engine& engine = *headless.engine;
    engine.setContentSize(800, 1600);  // scale 0.25, bars of 100 pixels on each side
    const Point centre = engine.windowToContent(200, 200);
    EXPECT_FLOAT_EQ(centre.x, 400);
    EXPECT_FLOAT_EQ(centre.y, 800);
    // The bar is subtracted before dividing by the scale: (100 - 100) / 0.25 is 0, and for the
    // centre (200 - 100) / 0.25 is 400.
    const Point corner = engine.windowToContent(100, 0);
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
}

TEST(EngineTest, SuspendAndResumeReachTheAppOnceEach) {
    testing_support::HeadlessEngine headless;
    Engine& engine = *headless.engine;
    std::vector<std::string> seen;
    // Set before launch(), because the launch event is itself expected as the first entry.
    engine.stage().setAppEventHandler(
        [&](const AppEvent& event) { seen.emplace_back(appEventName(event.type)); });
    engine.launch();
    engine.suspend();
    engine.suspend();  // minimised and sent to the background: one suspension
    engine.resume();
    engine.resume();
    EXPECT_EQ(seen, (std::vector<std::string>{"launch", "suspend", "resume"}));
}

TEST(EngineTest, AWindowWithoutADisplayPointsToHeadless) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    EngineOptions options;
    options.folders.resources = TILWAN_SOURCE_DIR;
    std::string error;
    auto engine = Engine::create(options, error);
    // The environment belongs to the whole process, so it is put back before any expectation and
    // later tests see the old value. A variable that was absent is removed, as an empty one is not
    // the same as none.
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_FALSE(engine);
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

TEST(AlertTest, ButtonsAnswerWithTheirIndexAndAReplacedAlertWithZero) {
    testing_support::HeadlessEngine headless;
    Engine& engine = *headless.engine;
    engine.setContentSize(800, 1422);
    std::vector<int> answers;
    engine.alerts().showAlert("يتوفر تحديث للتطبيق", "هل تريد التحديث الان ؟", {"لاحقا", "نعم"},
                              [&](int index) { answers.push_back(index); });
    engine.frame();
    // The first button sits on the right.
    auto* first = engine.stage().topLayer().findByName("alert_button_1");
    auto* second = engine.stage().topLayer().findByName("alert_button_2");
    ASSERT_TRUE(first && second);
    EXPECT_GT(first->contentBounds().center().x, second->contentBounds().center().x);

    // Below the alert nothing takes the touch.
    bool underneath = false;
    // Added after the alert and filling the whole content area, yet it must stay untouched because
    // the alert sits in the top layer.
    auto& under = engine.stage().sceneLayer().add<Rect>(800, 1422);
    under.anchorX = under.anchorY = 0;
    under.addTapListener([&](const TapEvent&) { return underneath = true; });
    const Point away{20, 20};
    engine.stage().touch({TouchPhase::began, away.x, away.y, 0});
    engine.stage().touch({TouchPhase::ended, away.x, away.y, 0});
    EXPECT_FALSE(underneath);

    const Point press = second->contentBounds().center();
    engine.stage().touch({TouchPhase::began, press.x, press.y, 0});
    engine.stage().touch({TouchPhase::ended, press.x, press.y, 0});
    engine.frame();
    // Indices count from 1, which leaves 0 free for an alert that was replaced. The single entry
    // also shows that the tap beside the buttons gave no answer.
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_FALSE(engine.alerts().isShowing());

    engine.alerts().showAlert("a", "b", {}, [&](int index) { answers.push_back(index); });
    // The offset of 10 tells the callbacks apart: the 0 expected below can only come from the
    // first alert. No frame runs in between, so the replaced alert must be answered inside this
    // call.
    engine.alerts().showAlert("c", "d", {}, [&](int index) { answers.push_back(index + 10); });
    EXPECT_EQ(answers, (std::vector<int>{2, 0}));
    EXPECT_TRUE(engine.alerts().isShowing());
}

}  // namespace
}  // namespace engine
