// The board and puzzle scenes on a headless engine with the real game modules, a small puzzle
// database of their own and services that write down every call.
//
// Board 1 has the first level's shape: an across and a down word from row 2, column 7. Board 2
// is a 3 × 3 square whose two across words fill up once its three down words are solved.
// Board 3 is one across word with a blank.
#pragma once

#include <fstream>

#include "app/play_scene_registry.h"
#include "engine/input/input_events.h"
#include "hints/fake_hint_services.h"
#include "model/clue_hints_state.h"
#include "model/level_mapper.h"
#include "scenes/how_to_play.h"
#include "scenes/nav_world.h"
#include "scenes/play_context.h"
#include "scenes/play_services.h"
#include "scenes/scene_board.h"
#include "scenes/scene_puzzle.h"

namespace play_testing {

using nav_testing::Calls;

// Rows and columns count from 1, and c is the column of the first letter. With d 1 a word runs
// towards lower columns, so the five letters of the first clue fill columns 7 to 3 of row 2; with
// d 2 it runs down. In board 2 the three down words start with the letters of باب, which is why
// solving them fills the first across word. The blank of board 3 takes no cell: ام علي has five
// letters and the board five columns.
inline const char* fixtureDatabase = R"([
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

// Works like FakeNavigationServices with a list of its own, so calls made through the two
// interfaces are counted apart. Scheduled notifications go to their own list and not into calls.
struct FakePlayServices final : play::PlayServices {
    Calls calls;
    bool connected = false;
    bool firstOpen = false;
    std::vector<play::LocalNotification> notifications;

    void add(std::string call) { calls.push_back(std::move(call)); }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    void showScene(const std::string& name) override { add("showScene " + name); }
    void hideScene(const std::string& name) override { add("hideScene " + name); }
    void report(const std::string& c, const std::string& a, const std::string& l) override {
        add("report " + c + "/" + a + "/" + l);
    }
    void reportOnce(const std::string& name) override { add("reportOnce " + name); }
    bool isConnected() override { return connected; }
    void setHighScore(const std::string& id, int score) override {
        add("highScore " + id + " " + std::to_string(score));
    }
    // The callback is never run, so to the scenes the player's score stays forever on its way.
    void loadLocalPlayerScore(const std::string&, std::function<void(std::optional<int>, int)>) override {
        add("loadScore");
    }
    void updateStars(int total) override { add("updateStars " + std::to_string(total)); }
    void allQuestionsSolved(int level) override { add("allQuestionsSolved " + std::to_string(level)); }
    // Gives the same answer for whatever question is asked about, until a test changes firstOpen.
    bool questionOpened(int, const std::string&) override { return firstOpen; }
    void firstOpenSolved(const std::string& type) override { add("firstOpenSolved " + type); }
    // Clearing the list leaves in notifications what would still be due to appear.
    void cancelNotification() override {
        add("cancelNotification");
        notifications.clear();
    }
    void scheduleNotification(const play::LocalNotification& n) override { notifications.push_back(n); }
    void showFullScreenWithSpan(const std::string& p, int span) override {
        add("fullScreen " + p + " " + std::to_string(span));
    }
    void hideBanner() override { add("banner hide"); }
    void loadRewardedVideo() override { add("video load"); }
    void showHouseAdBanner(engine::Group&, const play::HouseAdBanner& b) override {
        add("houseAdBanner " + std::to_string(static_cast<int>(b.height)));
    }
};

// The file name differs from the puzzles.json that writeDatabase puts into the same folder, so
// neither database overwrites the other.
inline std::filesystem::path writeFixture(const std::filesystem::path& folder) {
    const auto file = folder / "play_puzzles.json";
    std::ofstream(file) << fixtureDatabase;
    return file;
}

// Holds two sets of puzzle modules. Those of NavWorld stand on copies of the shipped boards, those
// whose names start with play on the fixture above. The board and puzzle scenes get the second set
// through context, so a test of them must read playDB, playStars and playProgress and not the
// inherited ones.
class PlayWorld : public nav_testing::NavWorld {
public:
    explicit PlayWorld(nav_testing::WorldOptions options = {.boards = 3})
        : NavWorld(options),
          playDB(writeFixture(headless.documents.path()), stores),
          playStars(stores, playDB.numOfBoards()),
          playProgress(settings, configuration, playDB, playStars, coinsManager),
          clueHintsState(stores),
          levelMapper(stores, configuration, playDB.numOfBoards(), 7),
          random(11),
          howToPlay(stage()),
          navContext{stage(),   device,       settings,     configuration, eventRecorder, sounds, playDB,
                     playStars, playProgress, networkClock, dateTimeUtils, crashLog,      toast,  services},
          context(std::make_shared<play::PlayContext>(
              play::PlayContext{navContext, coinsManager, clueHintsState, levelMapper, random, playServices,
                                howToPlay, hintServices})) {
        // The first load error is put into the message, since a slip in the fixture would
        // otherwise show as odd failures in later tests.
        EXPECT_TRUE(playDB.loadErrors().empty())
            << (playDB.loadErrors().empty() ? "" : playDB.loadErrors()[0]);
        play::registerPlayScenes(scenes(), context);
        // The puzzle's typing sees each key first. What it leaves goes to the scenes if it is a
        // back key going down; other keys are reported as not handled.
        stage().setKeyHandler([this](const engine::KeyEvent& event) {
            if (play::typeOnPuzzle(*context, event)) return true;
            return event.keyName == "back" && event.phase == engine::KeyPhase::down &&
                   scenes().handleBackKey();
        });
    }

    void openLevel(int level) {
        engine::SceneParams params;
        params.set("levelNum", level);
        go("scene_board", std::move(params));
        settle(1200);  // the fly-in
    }
    // The cast to a reference throws when another scene is current, which fails the test on the
    // spot. puzzle does the same.
    play::SceneBoard& board() { return dynamic_cast<play::SceneBoard&>(*scenes().currentScene()); }
    play::ScenePuzzle& puzzle() { return dynamic_cast<play::ScenePuzzle&>(*scenes().currentScene()); }
    // The cell must have a tile, as the result is dereferenced.
    CrosswordTile& tile(int row, int col) { return *board().tileAt({row, col}); }
    engine::Point cellPoint(int row, int col) {
        const engine::Bounds b = tile(row, col).contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // Two frames run after each phase, so the board has handled one step before the next arrives.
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
    // Comes back row by row with rising columns, whatever way the finger went: a word dragged from
    // column 7 to 3 is listed from 3 to 7.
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
        // An empty string stands for a tap that opened nothing, so tests can compare it directly.
        if (scenes().currentSceneName() != "scene_puzzle") return "";
        auto clue = scenes().currentScene()->params().getObject<Clue>("clue");
        return clue ? clue->getAnswer() : "";
    }
    // Taps the keys spelling `letters` (each the first shown key with that letter).
    void type(const std::vector<std::string>& letters) {
        for (const std::string& letter : letters) {
            // Looked up afresh for each letter, so a letter that comes twice can use a second key.
            // A letter with no shown key stops the typing there.
            auto found = puzzle().keyboard()->findKey(letter, true);
            ASSERT_TRUE(found) << letter;
            tap(*found->key, 10);
            settle(20);
        }
    }
    // The board's status as stored, solved by clue answers.
    void solveOnDisk(int level, const std::vector<std::string>& answers) {
        auto cw = playDB.loadPuzzle(level);
        for (const Clue& clue : cw->allClues())
            if (std::find(answers.begin(), answers.end(), clue.getAnswer()) != answers.end())
                cw->clueSolved(clue);
    }

    CrosswordDb playDB;
    LevelStars playStars;
    LevelProgress playProgress;
    ClueHintsState clueHintsState;
    LevelMapper levelMapper;
    // Built with the fixed seed 11, so random choices repeat from run to run.
    std::mt19937 random;
    FakePlayServices playServices;
    hints_testing::FakeHintServices hintServices;
    play::HowToPlay howToPlay;
    // Must stay above context, which is built from it.
    nav::NavContext navContext;
    std::shared_ptr<play::PlayContext> context;
};

}  // namespace play_testing
