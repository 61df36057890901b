// The navigation scenes on a headless engine with the real game modules on a fresh documents
// folder, a puzzle database of the size a test asks for, remote values, a network clock that
// syncs when told, recorded sounds and services that write down every call.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scene_registry.h"
#include "config/app_configuration.h"
#include "config/comm_datetime_utils.h"
#include "config/network_clock.h"
#include "dialogs/toast.h"
#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/runtime/engine.h"
#include "model/coins_manager.h"
#include "model/crossword_db.h"
#include "model/level_progress.h"
#include "model/level_stars.h"
#include "platform/crash_log.h"
#include "scenes/nav_context.h"
#include "scenes/navigation_services.h"
#include "storage/app_settings.h"
#include "storage/comm_datasavers.h"
#include "storage/comm_event_recorder.h"
#include "support/fake_http.h"
#include "support/fake_remote_config.h"
#include "support/headless_engine.h"
#include "support/recording_audio.h"
#include "ui/comm_device.h"
#include "ui/display_sizing.h"
#include "ui/sounds.h"

namespace nav_testing {

using Calls = std::vector<std::string>;

// Commands are written down as one string each, arguments included, in the order they came.
// Queries such as isConnected and hasPromo leave no entry; their answers are fixed or come from
// fields a test sets beforehand.
struct FakeNavigationServices final : nav::NavigationServices {
    Calls calls;
    bool connected = false;
    std::function<void(int)> refuseListener;
    std::vector<nav::HouseGame> houseGames;

    void add(std::string call) { calls.push_back(std::move(call)); }
    // Compares whole strings, so the arguments belong to what is counted: "fullScreen level 3"
    // does not match an entry "fullScreen level 4".
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    bool isConnected() override { return connected; }
    void login(bool userInitiated) override { add(userInitiated ? "login user" : "login auto"); }
    void setRefreshOnResume(bool refresh) override {
        add(refresh ? "refreshOnResume on" : "refreshOnResume off");
    }
    void showLeaderboards(const std::string& id) override { add("leaderboards " + id); }
    void showAchievements() override { add("achievements"); }
    // Kept rather than recorded, so that a test can call refuseListener itself and play the
    // service's refusal. It is empty until a scene has set it, and calling it then throws.
    void setRefuseListener(std::function<void(int)> listener) override {
        refuseListener = std::move(listener);
    }
    void unlockAchievement(const std::string& name) override { add("unlock " + name); }
    void logoTapped() override { add("logoTapped"); }
    void showFullScreenWithSpan(const std::string& placement, int span) override {
        add("fullScreen " + placement + " " + std::to_string(span));
    }
    void loadBanner() override { add("banner load"); }
    void showBanner() override { add("banner show"); }
    void hideBanner() override { add("banner hide"); }
    // The callback is dropped and never runs. The height is cut to a whole number: y 120.7 with
    // delay 500 and onlyWithNews gives "newsLogo show 120 500 withNews".
    void showNewsLogo(float y, int delay, bool onlyWithNews, std::function<void()>) override {
        add("newsLogo show " + std::to_string(static_cast<int>(y)) + " " + std::to_string(delay) +
            (onlyWithNews ? " withNews" : ""));
    }
    void hideNewsLogo() override { add("newsLogo hide"); }
    void hideNewsLogoIfNoPromo() override { add("newsLogo hideIfNoPromo"); }
    bool hasPromo() override { return false; }
    // Gives the first game on each call, without turning through the list, so a test knows which
    // one a scene gets. An empty list means there is none to show.
    std::optional<nav::HouseGame> pickHouseGame() override {
        if (houseGames.empty()) return std::nullopt;
        return houseGames.front();
    }
    void showHouseAdPanel(engine::Group&, float, float) override { add("houseAdPanel"); }
    void openStoreLink(const std::string& link) override { add("store " + link); }
    void openPromotedGame() override { add("promoted game"); }
    void ratingMomentHappened() override { add("rating moment"); }
    void shareSheet(const std::string& text) override { add("share " + text); }
    void showScene(const std::string& name) override { add("showScene " + name); }
    void hideScene(const std::string& name) override { add("hideScene " + name); }
    void report(const std::string& category, const std::string& action, const std::string& label) override {
        add("report " + category + "/" + action + "/" + label);
    }
};

struct RecordingCrashLog final : platform::CrashLog {
    Calls lines;
    void configure() override {}
    // The line is copied into a string, since a string_view does not keep its text alive.
    void log(std::string_view line) override { lines.emplace_back(line); }
};

// A database of `boards` boards: the shipped ones over and over, each under its own id.
inline std::filesystem::path writeDatabase(const std::filesystem::path& folder, int boards) {
    std::ifstream in(std::filesystem::path(TILWAN_SOURCE_DIR) / CrosswordDb::databaseFile);
    const nlohmann::json shipped = nlohmann::json::parse(in);
    nlohmann::json records = nlohmann::json::array();
    for (int i = 0; i < boards; ++i) {
        nlohmann::json record = shipped.at(static_cast<std::size_t>(i) % shipped.size());
        // Without an id of its own a repeated board would share that of the one it was copied
        // from.
        record["puzzleId"] = "c_" + std::to_string(i + 1);
        records.push_back(std::move(record));
    }
    const auto file = folder / "puzzles.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is handed to the database.
    std::ofstream(file) << records.dump();
    return file;
}

// The device must be a name that comm::findDeviceProfile knows, since NavWorld dereferences the
// result. The remote values are keyed by the names the configuration asks for.
struct WorldOptions {
    const char* device = "simulator";
    int boards = 252;
    std::map<std::string, std::string> remote{};
};

// Owns the engine and the modules that the scenes share. Members are built in the order they are
// declared, and many take earlier ones as arguments: the stores need the documents folder, the
// settings need the stores, the level progress needs five modules above it. Moving a declaration
// can therefore hand a module something not yet built.
class NavWorld {
public:
    explicit NavWorld(WorldOptions options = {})
        : profile(*comm::findDeviceProfile(options.device)),
          headless(profile.pixelWidth, profile.pixelHeight),
          device(profile),
          stores(headless.documents.path()),
          settings(stores, device.platform()),
          configuration(device.platform(), &remote),
          dateTimeUtils(configuration, device.platform()),
          eventRecorder(stores, [this] { return seconds; }),
          sounds(installAudio(), settings),
          networkClock(http, engine().stage().events(), "http://clock.test/", [this] { return upTimeMs; }),
          coinsManager(settings, engine().stage().events()),
          crosswordDB(writeDatabase(headless.documents.path(), options.boards), stores),
          levelStars(stores, crosswordDB.numOfBoards()),
          levelProgress(settings, configuration, crosswordDB, levelStars, coinsManager),
          toast(engine().stage()) {
        // These are set after the modules are built, so a module that read a remote value in its
        // constructor would miss them.
        for (const auto& [key, value] : options.remote) remote.set(key, value);
        // The engine's content size and the device's safe area both come from this one display
        // result, and both are in place before a scene can be made.
        display = comm::sizeDisplay(device, true);
        engine().setContentSize(display.contentWidth, display.contentHeight);
        device.calcSafeArea(display);
        EXPECT_TRUE(crosswordDB.loadErrors().empty());
        // The context is filled by position, so the order here must follow that of NavContext.
        nav::registerNavigationScenes(
            scenes(),
            std::shared_ptr<nav::NavContext>(new nav::NavContext{
                engine().stage(), device, settings, configuration, eventRecorder, sounds, crosswordDB,
                levelStars, levelProgress, networkClock, dateTimeUtils, crashLog, toast, services}));
    }

    // Stars of a level, as a board earns them.
    void setStars(int level, int stars) { stores.open(LevelStars::storeName).set(level, stars); }

    engine::Engine& engine() { return *headless.engine; }
    engine::Stage& stage() { return engine().stage(); }
    engine::SceneManager& scenes() { return stage().scenes(); }
    float width() { return stage().contentWidth(); }
    float height() { return stage().contentHeight(); }

    // Changes scene without an effect, then runs five frames so that the new scene has begun
    // before the test looks at it.
    void go(const char* scene, engine::SceneParams params = {}) {
        scenes().gotoScene(scene, {engine::SceneEffect::none, 0, std::move(params)});
        settle(50);
    }
    // Steps in frames of at most 10 ms, so timers come due close to their time and in order: 25 ms
    // gives frames of 10, 10 and 5. Zero runs no frame. The fields seconds and upTimeMs stand
    // still meanwhile; a test moves them by hand.
    void settle(int ms = 500) {
        for (int elapsed = 0; elapsed < ms; elapsed += 10) engine().frame(std::min(10, ms - elapsed));
    }
    // The request must be out before it can be answered, and the answer takes effect on delivery.
    // The reply carries the time in its Date header.
    void syncClock() {
        networkClock.sync();
        engine::net::HttpResponse response;
        response.status = 200;
        response.headers = {{"Date", "Tue, 15 Nov 2022 08:12:31 GMT"}};
        http.answer(response);
        http.deliver();
        ASSERT_TRUE(networkClock.isSynced());
    }

    // Touches the centre of an object, as a finger would: down, then up after `holdMs`.
    void tap(const engine::DisplayObject& object, int holdMs = 50) {
        const engine::Bounds box = object.contentBounds();
        tapAt((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, holdMs);
    }
    // No frame runs after the release, so whatever animation or timer the tap starts needs a
    // settle by the caller.
    void tapAt(float x, float y, int holdMs = 50) {
        stage().touch({engine::TouchPhase::began, x, y, 0});
        settle(holdMs);
        stage().touch({engine::TouchPhase::ended, x, y, 0});
    }
    bool back() { return stage().key({"back", engine::KeyPhase::down}); }

    // The overlay is searched first, so an object of an open dialog wins over one of the same name
    // in the scene below. Hidden objects are found too.
    engine::DisplayObject* find(const std::string& name) {
        for (engine::Group* layer : {&stage().overlayLayer(), &stage().sceneLayer(), &stage().topLayer()})
            if (auto* found = layer->findByName(name)) return found;
        return nullptr;
    }
    template <class T>
    T& get(const std::string& name) {
        // A missing object and one of another type both end in a null cast. The exception fails
        // the test with the name instead of a crash on a null pointer.
        auto* object = dynamic_cast<T*>(find(name));
        if (!object) throw std::runtime_error("no " + name + " on screen");
        return *object;
    }
    // Every object of that name under `root`, in tree order.
    static void collect(const engine::Group& root, const std::string& name,
                        std::vector<engine::DisplayObject*>& out) {
        for (const auto& child : root.children()) {
            // A removed group is skipped together with all it holds.
            if (child->isRemoved()) continue;
            if (child->name == name) out.push_back(child.get());
            if (auto* group = dynamic_cast<const engine::Group*>(child.get())) collect(*group, name, out);
        }
    }
    std::vector<engine::DisplayObject*> all(const std::string& name) {
        std::vector<engine::DisplayObject*> out;
        collect(stage().root(), name, out);
        return out;
    }
    // Texts on screen whose string contains `fragment`.
    bool showsText(const std::string& fragment) {
        // Keeps a list of groups still to visit instead of recursing; the order does not matter,
        // since one hit is enough. Unlike find, a hit must also be visible.
        std::vector<const engine::Group*> groups{&stage().root()};
        while (!groups.empty()) {
            const engine::Group* group = groups.back();
            groups.pop_back();
            for (const auto& child : group->children()) {
                if (child->isRemoved()) continue;
                if (auto* text = dynamic_cast<const engine::Text*>(child.get()))
                    if (text->text().find(fragment) != std::string::npos && text->worldVisible()) return true;
                if (auto* inner = dynamic_cast<const engine::Group*>(child.get())) groups.push_back(inner);
            }
        }
        return false;
    }
    const Calls& played() const { return audio->played(); }

    // Declared first, so it is in place before the modules are built and outlasts them.
    engine::ConsoleCapture console;
    comm::DeviceProfile profile;
    testing_support::HeadlessEngine headless;
    testing_support::FakeHttp http;
    testing_support::FakeRemoteConfig remote;
    // Read through a lambda by the event recorder, as upTimeMs is by the network clock, so a
    // change made by a test counts from the next reading.
    std::int64_t seconds = 1'700'000'000;
    std::int64_t upTimeMs = 0;
    // Must stay above sounds: installAudio sets it while sounds is being built, and a later
    // declaration would reset it to null afterwards.
    testing_support::RecordingAudio* audio = nullptr;
    comm::Device device;
    comm::DisplayConfig display;
    comm::DataSavers stores;
    AppSettings settings;
    AppConfiguration configuration;
    comm::DateTimeUtils dateTimeUtils;
    comm::EventRecorder eventRecorder;
    Sounds sounds;
    NetworkClock networkClock;
    CoinsManager coinsManager;
    CrosswordDb crosswordDB;
    LevelStars levelStars;
    LevelProgress levelProgress;
    RecordingCrashLog crashLog;
    dialogs::Toast toast;
    FakeNavigationServices services;

private:
    // The plain pointer is taken before the ownership moves to the engine, and is good for as long
    // as the engine keeps this audio.
    engine::Audio& installAudio() {
        auto recording = std::make_unique<testing_support::RecordingAudio>();
        audio = recording.get();
        engine().setAudio(std::move(recording));
        return engine().audio();
    }
};

}  // namespace nav_testing
