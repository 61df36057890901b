// The whole game as the player gets it, for scene tests: a real App built by the game's own
// start-up on a headless engine, with a fresh documents folder, a puzzle database of the test's
// choosing, remote values, a manual device clock, a scripted web client, recorded sounds and
// platform fakes that write down every call.
//
// The play fixture database: board 1 has the first level's shape (an across and a down word
// from row 2, column 7); board 2 is a 3 × 3 square whose two across words fill up once its
// three down words are solved; board 3 is one across word with a blank.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "dialogs/house_ad_sdk.h"
#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/runtime/engine.h"
#include "scenes/scene_board.h"
#include "scenes/scene_puzzle.h"
#include "support/fake_platform.h"
#include "support/headless_engine.h"
#include "support/recording_audio.h"

namespace game_testing {

using testing_support::Calls;

struct RecordingUrlOpener final : engine::UrlOpener {
    bool openURL(std::string_view url) override {
        opened.emplace_back(url);
        return !failing;
    }
    std::vector<std::string> opened;
    bool failing = false;  // answers as an opener that cannot start
};

inline const char* playDatabase = R"([
 {"puzzleId": "c_1", "rows": 8, "cols": 8, "clues": [
  {"q": "رياضة الحركات الأرضية والحلق والعارضة", "a": "جمباز", "e": "عظأيثهآ", "t": "اسم الرياضة", "r": 2, "c": 7, "d": 1},
  {"q": "أكتب ولا أقرأ", "a": "قلم", "e": "زوطدضظبىث", "t": "من أنا؟", "r": 4, "c": 8, "d": 1},
  {"q": "thel/camel.png", "a": "جمل", "e": "بذتغوةثفز", "t": "صاحب الظل", "r": 2, "c": 7, "d": 2},
  {"q": "الأم … إذا أعددتها أعددت شعبا طيب الأعراق", "a": "مدرسة", "e": "قزذلهبص", "t": "أدب", "r": 4, "c": 6, "d": 2},
  {"q": "equ/5_minus_3.png", "q2": "equ/5_minus_3_done.png", "a": "اثنان", "e": "آأعوزحظ", "t": "حل المعادلة", "r": 2, "c": 4, "d": 2}]},
 {"puzzleId": "c_2", "rows": 3, "cols": 3, "clues": [
  {"q": "مدخل البيت", "a": "باب", "e": "سشص", "t": "معلومات عامة", "r": 1, "c": 3, "d": 1},
  {"q": "ثمر النخل", "a": "تمر", "e": "سشص", "t": "معلومات عامة", "r": 3, "c": 3, "d": 1},
  {"q": "مسكن", "a": "بيت", "e": "سشص", "t": "معلومات عامة", "r": 1, "c": 3, "d": 2},
  {"q": "والدة", "a": "امم", "e": "سشص", "t": "معلومات عامة", "r": 1, "c": 2, "d": 2},
  {"q": "ماء مالح", "a": "بحر", "e": "سشص", "t": "معلومات عامة", "r": 1, "c": 1, "d": 2}]},
 {"puzzleId": "c_3", "rows": 1, "cols": 5, "clues": [
  {"q": "ابنة عمه", "a": "ام علي", "e": "أبت", "t": "معلومات عامة", "r": 1, "c": 5, "d": 1}]}
])";

struct WorldOptions {
    const char* device = "simulator";
    // The shipped boards over and over, each under its own id, unless `database` is given.
    int boards = 252;
    const char* database = nullptr;  // the database's JSON text
    std::map<std::string, std::string> remote{};
    // Puts real services in place of fakes, at every launch.
    std::function<void(platform::Services&, const std::filesystem::path& documents)> services{};
    // The game's own rewarded video over a scripted ad SDK, instead of a fake video.
    bool scriptedAdSdk = false;
    // The game's own ads (full-screen, banner, consent, video) on the desktop's house ad SDK,
    // instead of fakes.
    std::optional<dialogs::HouseAdOptions> houseAds{};
    // The game's own offerwall front over a scripted offerwall SDK, instead of a fake front.
    bool gameOfferwalls = false;
    // The program the desktop's notifications start for a reminder that falls due; none unless
    // a test gives one.
    std::string notifier{};
};

inline WorldOptions playOptions() { return {.database = playDatabase}; }

class GameWorld {
public:
    explicit GameWorld(WorldOptions options = {})
        : headless(profileOf(options.device).pixelWidth, profileOf(options.device).pixelHeight) {
        auto recording = std::make_unique<testing_support::RecordingAudio>();
        audio = recording.get();
        engine().setAudio(std::move(recording));
        auto opener = std::make_unique<RecordingUrlOpener>();
        urls = opener.get();
        engine().setUrlOpener(std::move(opener));
        writeRemote(options.remote);
        appOptions.device = profileOf(options.device);
        appOptions.clockUrl = "http://clock.test/";
        appOptions.configUrl = "http://127.0.0.1/config";
        appOptions.clock = clock;
        appOptions.database = writeDatabase(options);
        appOptions.notifier = options.notifier;
        adjustServices = options.services;
        houseAdOptions = options.houseAds;
        if (options.scriptedAdSdk) fakes.adStage = &stage();
        fakes.gameOfferwalls = options.gameOfferwalls;
        restart();
    }

    // A fresh App on the same engine and documents folder, as the next launch of the game.
    void restart() {
        app.reset();
        platform::Services services = fakes.make();
        if (adjustServices) adjustServices(services, headless.documents.path());
        if (houseAdOptions) {
            services.banners.reset();
            services.fullScreenAds.reset();
            services.adConsent.reset();
            auto sdk = std::make_unique<dialogs::HouseAdSdk>(stage(), *houseAdOptions);
            houseAdSdk = sdk.get();
            services.useAdSdk(std::move(sdk), stage());
        }
        app = std::make_unique<comm::App>(engine(), appOptions, std::move(services));
        EXPECT_TRUE(app->crosswordDB.loadErrors().empty()) << app->crosswordDB.loadErrors().front();
        settle(50);
        // What start-up and the first main menu did is the App tests' business.
        fakes.calls.clear();
        audio->clear();
    }

    // Stars of a level, as a board earns them.
    void setStars(int level, int stars) { app->stores.open(LevelStars::storeName).set(level, stars); }
    // A remote value, taken up at once as a fetch would.
    void setRemote(const std::string& key, const std::string& text) {
        comm::DataSaver& store = app->stores.open(std::string(comm::FirebaseConfig::storeName));
        nlohmann::json values = store.get("values", nlohmann::json::object());
        values[key] = text;
        store.set("values", values);
        app->remoteConfig.init();
    }

    engine::Engine& engine() { return *headless.engine; }
    engine::Stage& stage() { return engine().stage(); }
    engine::SceneManager& scenes() { return stage().scenes(); }
    testing_support::FakeHttp& http() { return *headless.http; }
    GameContext& context() { return app->context; }
    float width() { return stage().contentWidth(); }
    float height() { return stage().contentHeight(); }

    void go(const char* scene, engine::SceneParams params = {}) {
        scenes().gotoScene(scene, {engine::SceneEffect::none, 0, std::move(params)});
        settle(50);
    }
    void settle(int ms = 500) {
        for (int elapsed = 0; elapsed < ms; elapsed += 10) engine().frame(std::min(10, ms - elapsed));
    }
    void syncClock() {
        app->networkClock.sync();
        engine::net::HttpResponse response;
        response.status = 200;
        response.headers = {{"Date", "Tue, 15 Nov 2022 08:12:31 GMT"}};
        http().answer(response);
        http().deliver();
        ASSERT_TRUE(app->networkClock.isSynced());
    }

    // Touches the centre of an object, as a finger would: down, then up after `holdMs`.
    void tap(const engine::DisplayObject& object, int holdMs = 50) {
        const engine::Bounds box = object.contentBounds();
        tapAt((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, holdMs);
    }
    void tapAt(float x, float y, int holdMs = 50) {
        stage().touch({engine::TouchPhase::began, x, y, 0});
        settle(holdMs);
        stage().touch({engine::TouchPhase::ended, x, y, 0});
    }
    bool back() { return stage().key({"back", engine::KeyPhase::down}); }

    engine::DisplayObject* find(const std::string& name) {
        for (engine::Group* layer : {&stage().overlayLayer(), &stage().sceneLayer(), &stage().topLayer()})
            if (auto* found = layer->findByName(name)) return found;
        return nullptr;
    }
    template <class T>
    T& get(const std::string& name) {
        auto* object = dynamic_cast<T*>(find(name));
        if (!object) throw std::runtime_error("no " + name + " on screen");
        return *object;
    }
    // Every object of that name under `root`, in tree order.
    static void collect(const engine::Group& root, const std::string& name,
                        std::vector<engine::DisplayObject*>& out) {
        for (const auto& child : root.children()) {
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

    // The play scenes.
    void openLevel(int level) {
        engine::SceneParams params;
        params.set("levelNum", level);
        go("scene_board", std::move(params));
        settle(1200);  // the fly-in
    }
    play::SceneBoard& board() { return dynamic_cast<play::SceneBoard&>(*scenes().currentScene()); }
    play::ScenePuzzle& puzzle() { return dynamic_cast<play::ScenePuzzle&>(*scenes().currentScene()); }
    CrosswordTile& tile(int row, int col) { return *board().tileAt({row, col}); }
    engine::Point cellPoint(int row, int col) {
        const engine::Bounds b = tile(row, col).contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    void touch(engine::TouchPhase phase, int row, int col) {
        const engine::Point p = cellPoint(row, col);
        stage().touch({phase, p.x, p.y, 0});
        settle(20);
    }
    void tapCell(int row, int col) {
        touch(engine::TouchPhase::began, row, col);
        touch(engine::TouchPhase::ended, row, col);
    }
    // A drag through the cells in order, ending on the last.
    void drag(const std::vector<Cell>& cells) {
        touch(engine::TouchPhase::began, cells.front().row, cells.front().col);
        for (std::size_t i = 1; i < cells.size(); ++i)
            touch(engine::TouchPhase::moved, cells[i].row, cells[i].col);
        touch(engine::TouchPhase::ended, cells.back().row, cells.back().col);
    }
    std::vector<Cell> selectedCells() {
        std::vector<Cell> out;
        Crossword& cw = *board().currentCrossword();
        for (int r = 1; r <= cw.rows(); ++r)
            for (int c = 1; c <= cw.cols(); ++c)
                if (board().tileAt({r, c})->selected()) out.push_back({r, c});
        return out;
    }
    // Waits for the mark animation and the slide to the puzzle.
    std::string openedClue() {
        settle(1500);
        if (scenes().currentSceneName() != "scene_puzzle") return "";
        auto clue = scenes().currentScene()->params().getObject<Clue>("clue");
        return clue ? clue->getAnswer() : "";
    }
    // Taps the keys spelling `letters` (each the first shown key with that letter).
    void type(const std::vector<std::string>& letters) {
        for (const std::string& letter : letters) {
            auto found = puzzle().keyboard()->findKey(letter, true);
            ASSERT_TRUE(found) << letter;
            tap(*found->key, 10);
            settle(20);
        }
    }
    // The board's status as stored, solved by clue answers.
    void solveOnDisk(int level, const std::vector<std::string>& answers) {
        auto cw = app->crosswordDB.loadPuzzle(level);
        for (const Clue& clue : cw->allClues())
            if (std::find(answers.begin(), answers.end(), clue.getAnswer()) != answers.end())
                cw->clueSolved(clue);
    }

    engine::ConsoleCapture console;
    testing_support::HeadlessEngine headless;
    std::shared_ptr<engine::ManualDeviceClock> clock = std::make_shared<engine::ManualDeviceClock>();
    testing_support::RecordingAudio* audio = nullptr;
    testing_support::FakePlatform fakes;
    std::function<void(platform::Services&, const std::filesystem::path&)> adjustServices;
    std::optional<dialogs::HouseAdOptions> houseAdOptions;
    // The house ad SDK of the App running, with `houseAds`.
    dialogs::HouseAdSdk* houseAdSdk = nullptr;
    RecordingUrlOpener* urls = nullptr;  // the engine's
    comm::AppOptions appOptions;
    std::unique_ptr<comm::App> app;

private:
    static const comm::DeviceProfile& profileOf(const char* device) {
        return *comm::findDeviceProfile(device);
    }

    void writeRemote(const std::map<std::string, std::string>& remote) {
        nlohmann::json values = nlohmann::json::object();
        for (const auto& [key, text] : remote) values[key] = text;
        std::ofstream(headless.documents / std::string(comm::FirebaseConfig::storeName))
            << nlohmann::json{{"values", values}, {"fetchedAt", clock->unixSeconds()}}.dump();
    }

    std::filesystem::path writeDatabase(const WorldOptions& options) {
        const auto file = headless.documents / "test_puzzles.json";
        if (options.database) {
            std::ofstream(file) << options.database;
            return file;
        }
        std::ifstream in(std::filesystem::path(TILWAN_SOURCE_DIR) / CrosswordDb::databaseFile);
        const nlohmann::json shipped = nlohmann::json::parse(in);
        nlohmann::json records = nlohmann::json::array();
        for (int i = 0; i < options.boards; ++i) {
            nlohmann::json record = shipped.at(static_cast<std::size_t>(i) % shipped.size());
            record["puzzleId"] = "c_" + std::to_string(i + 1);
            records.push_back(std::move(record));
        }
        std::ofstream(file) << records.dump();
        return file;
    }
};

}  // namespace game_testing
