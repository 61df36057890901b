/*
 * Presses the hint buttons of the puzzle screen on shipped clues and checks what is uncovered,
 * charged, stored and shown again. The fixture loads a board from the shipped database, opens one
 * of its clues and works the bar by touch. That database saves into the same stores as the game,
 * so each opening starts from what earlier steps left behind. State is read back through the
 * screen, through the game's hint state and, as after a restart, through new stores on the same
 * folder. Later tests follow the timed reveal after a right answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "hints/doubled_picture.h"
#include "hints/flag_picture.h"
#include "hints/map_picture.h"
#include "hints/shadow_picture.h"
#include "hints/split_text.h"
#include "model/string_utils.h"
#include "scenes/game_world.h"
#include "scenes/scene_puzzle.h"

namespace play {
namespace {

using game_testing::GameWorld;

// The clues of the shipped boards, one of every kind the hints treat apart.
struct ShippedClue {
    // Names the case in failure messages, and is compared where the camera's sound and the map's
    // saved scale differ from the other kinds.
    const char* kind;
    int level;
    // Picks the clue out of its board, so it must match the stored answer letter for letter.
    const char* answer;
};
constexpr ShippedClue camera{"camera", 2, "أسد"};
constexpr ShippedClue doubled{"doubled", 2, "طائرة"};
constexpr ShippedClue equation{"equation", 1, "اثنان"};
constexpr ShippedClue flag{"flag", 2, "كندا"};
constexpr ShippedClue map{"map", 3, "إيطاليا"};
constexpr ShippedClue shadow{"shadow", 1, "جمل"};
constexpr ShippedClue split{"split", 2, "نوح"};
constexpr ShippedClue text{"text", 1, "قلم"};

constexpr int revealCost = 3;
constexpr int pictureCost = 2;

// The puzzle screen opened on the shipped database, with coins to spend and the hint prices set
// apart so that a charge tells which price was read.
class PuzzleHintsTest : public ::testing::Test {
protected:
    // The remote values are strings, hence the conversions. The shipped database is built on the
    // game's own stores, so letters revealed and clues solved by the screen are there when a board
    // is loaded again.
    PuzzleHintsTest()
        : world({.boards = 3,
                 .remote = {{"hintRevealCost", std::to_string(revealCost)},
                            {"hintRemoveCost", std::to_string(pictureCost)}}}),
          shipped(std::filesystem::path(TILWAN_SOURCE_DIR) / "res/puzzles/puzzles.json", world.app->stores) {
        EXPECT_TRUE(shipped.loadErrors().empty());
        // Enough for the longest series: the test of used-up hints pays for 12 presses at 2 coins,
        // 24 in all.
        world.app->settings.set(AppSettings::coinsKey, 40);
    }

    // Opens the clue on its board as stored, the way the board opens it on every visit.
    ScenePuzzle& open(const ShippedClue& which, int settleMs = 900) {
        // Loaded anew for each visit, so what a test sees on return must have been stored and
        // cannot linger in an older board object.
        std::shared_ptr<Crossword> board = shipped.loadPuzzle(which.level);
        EXPECT_TRUE(board) << which.kind;
        const Clue* found = nullptr;
        for (const Clue& clue : board->allClues())
            if (clue.getAnswer() == which.answer) found = &clue;
        EXPECT_TRUE(found) << which.kind;
        engine::SceneParams params;
        // This pointer leads to the clue but shares the ownership of the board, so the clue lives
        // as long as either parameter does. The const is cast away because the scene takes a
        // changeable clue while allClues gives constant ones.
        params.set("clue", std::shared_ptr<Clue>(board, const_cast<Clue*>(found)));
        params.set("crossword", board);
        params.set("levelNum", which.level);
        world.go("scene_puzzle", std::move(params));
        world.settle(settleMs);  // the keys fly in over 800 ms
        return world.puzzle();
    }
    // Leaves for the board and opens the clue again.
    ScenePuzzle& reopen(const ShippedClue& which, int settleMs = 900) {
        world.back();
        world.settle(300);
        EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
        return open(which, settleMs);
    }
    // The default wait is long enough for a hint's animation to end. Tests that just count presses
    // or coins pass less.
    void pressRight(int settleMs = 1500) {
        world.tap(world.puzzle().hintBar()->rightButton(), 10);
        world.settle(settleMs);
    }
    void pressLeft() {
        world.tap(world.puzzle().hintBar()->leftButton(), 10);
        world.settle(300);
    }
    // Types the letters of the places still empty (a solved crossing word fixed the others).
    void typeAnswer(const ShippedClue& which) {
        std::vector<std::string> letters;
        for (int place : world.puzzle().keyboard()->getHiddenLetters())
            letters.push_back(stringUtils::charAt(which.answer, place));
        world.type(letters);
    }

    // The clue belongs to the board kept in board_, and the next call replaces that board. Use the
    // reference before calling again.
    const Clue& storedClue(const ShippedClue& which) {
        board_ = shipped.loadPuzzle(which.level);
        for (const Clue& clue : board_->allClues())
            if (clue.getAnswer() == which.answer) return clue;
        throw std::runtime_error(std::string("no clue ") + which.answer);
    }
    double saved(const ShippedClue& which) {
        return world.app->clueHintsState.get(storedClue(which).clueId());
    }
    // The number as a fresh start of the game reads it from the documents folder.
    double savedAfterRestart(const ShippedClue& which) {
        // New stores on the same folder know nothing of what the running game holds in memory, so
        // the number is found if it has reached the files.
        comm::DataSavers stores(world.headless.documents.path());
        return ClueHintsState(stores).get(storedClue(which).clueId());
    }
    engine::Image& picture() { return world.get<engine::Image>("clue_image"); }
    template <class Kind>
    Kind& kind() {
        auto* found = dynamic_cast<Kind*>(world.puzzle().pictureKind());
        if (!found) throw std::runtime_error("the clue has another kind");
        return *found;
    }
    int coins() const { return world.app->coinsManager.coins(); }

    GameWorld world;
    CrosswordDb shipped;
    std::unique_ptr<Crossword> board_;
};

// Opens one clue after another in the same world, so the bar must be made anew for each with the
// choice that suits the clue.
TEST_F(PuzzleHintsTest, TheBarSitsUnderTheQuestionWithTheButtonOfTheKind) {
    struct Case {
        ShippedClue clue;
        HintChoice hint;
        const char* label;
    } cases[] = {
        {camera, HintChoice::shutter, "وسّع العدسة"},
        {doubled, HintChoice::secondPicture, "اكشف الصورة"},
        {equation, HintChoice::secondPicture, "حل المعادلة"},
        {flag, HintChoice::color, "لوّن العلم"},
        {map, HintChoice::radar, "اكشف المنطقة"},
        {shadow, HintChoice::light, "أضف إضاءة"},
        {split, HintChoice::tellMore, "أخبرني المزيد"},
        {text, HintChoice::remove, "احذف حرفًا"},
    };
    for (const Case& c : cases) {
        ScenePuzzle& puzzle = open(c.clue);
        ASSERT_NE(puzzle.hintBar(), nullptr) << c.clue.kind;
        EXPECT_EQ(puzzle.hintBar()->rightHint(), c.hint) << c.clue.kind;
        EXPECT_TRUE(world.showsText(c.label)) << c.clue.kind;
        EXPECT_TRUE(world.showsText("اكشف حرفًا")) << c.clue.kind;
        // Fitted with the fonts they are drawn in, beside the icon.
        const float half = puzzle.questionWidth() / 2;
        for (dialogs::ImageButton* b : {&puzzle.hintBar()->leftButton(), &puzzle.hintBar()->rightButton()}) {
            // The label is the button's last child. The width allowed to it is half the question's
            // width less the bar's height, which leaves room for the icon.
            const auto& label = dynamic_cast<engine::Text&>(b->child(b->numChildren() - 1));
            EXPECT_LE(label.contentBounds().xMax - label.contentBounds().xMin, half - puzzle.hintHeight())
                << label.text();
        }
        // The answer entry starts under the bar, which starts under the question frame.
        const float h = puzzle.hintHeight();
        EXPECT_EQ(h, HintBar::buttonHeight(puzzle.questionWidth())) << c.clue.kind;
        // questionBottom already includes the bar, so taking the bar's height off gives the lower
        // edge of the frame. The button hangs 3 below that edge and ends 3 below questionBottom,
        // and the cleaner sits 25 below it.
        const float frameBottom = puzzle.questionBottom() - h;
        const engine::Bounds button = puzzle.hintBar()->rightButton().contentBounds();
        EXPECT_NEAR(button.yMin, frameBottom + 3, 1) << c.clue.kind;
        EXPECT_NEAR(button.yMax, puzzle.questionBottom() + 3, 1) << c.clue.kind;
        EXPECT_NEAR(world.get<engine::Image>("puzzle_cleaner").y, puzzle.questionBottom() + 25, 0.01)
            << c.clue.kind;
        EXPECT_GT(puzzle.keyboard()->wordHolder()->contentBounds().yMin, puzzle.questionBottom())
            << c.clue.kind;
    }
}

TEST_F(PuzzleHintsTest, AnAlreadySolvedClueHasNoBarAndAnOpenShutter) {
    std::unique_ptr<Crossword> board = shipped.loadPuzzle(camera.level);
    // Solves the clue on a board of its own before the screen is opened; open then loads the board
    // again and finds it solved in the stores.
    for (const Clue& clue : board->allClues())
        if (clue.getAnswer() == camera.answer) board->clueSolved(clue);
    ScenePuzzle& puzzle = open(camera);
    EXPECT_TRUE(puzzle.alreadySolved());
    EXPECT_EQ(puzzle.hintBar(), nullptr);
    EXPECT_EQ(world.find("hint_bar"), nullptr);
    ASSERT_NE(puzzle.camera(), nullptr);
    EXPECT_TRUE(puzzle.camera()->isFullyOpened());
}

// One press of the kind's own button: what it uncovers, its price and its sound, then what a
// later visit and a fresh start of the game find.
TEST_F(PuzzleHintsTest, EveryKindsHintUncoversForItsPriceAndStaysUncovered) {
    // before, after and onReturn look at the screen ahead of the press, once its animation is
    // over, and shortly after the clue is opened again. savedAfter is the number kept for the
    // clue: degrees of opening, steps told or light added, depending on the kind.
    struct Case {
        ShippedClue clue;
        double savedAfter;
        std::function<void()> before, after, onReturn;
    } cases[] = {
        {camera, 23, [&] { EXPECT_EQ(world.puzzle().camera()->getOpened(), 15); },
         [&] { EXPECT_EQ(world.puzzle().camera()->getOpened(), 23); },
         [&] { EXPECT_EQ(world.puzzle().camera()->getOpened(), 23); }},
        {doubled, 1, [&] { EXPECT_EQ(kind<DoubledPicture>().secImage()->alpha, 0); },
         [&] {
             EXPECT_EQ(kind<DoubledPicture>().secImage()->alpha, 1);
             EXPECT_EQ(picture().alpha, 0);
         },
         [&] {
             // Together with the 100 ms of the reopening this makes 1800 ms, enough for the wait
             // and the fade.
             world.settle(1700);  // faded in again after 200 ms
             EXPECT_EQ(kind<DoubledPicture>().secImage()->alpha, 1);
         }},
        {equation, 1, [&] { EXPECT_EQ(kind<DoubledPicture>().secImage()->alpha, 0); },
         [&] { EXPECT_EQ(kind<DoubledPicture>().secImage()->alpha, 1); },
         [&] {
             world.settle(1700);
             EXPECT_EQ(kind<DoubledPicture>().secImage()->alpha, 1);
         }},
        {flag, 1, [&] { EXPECT_EQ(picture().desaturation, 1); },
         [&] { EXPECT_EQ(picture().desaturation, 0); },
         [&] {
             // Grey for half a second, then the colours come back.
             world.settle(300);
             EXPECT_EQ(picture().desaturation, 1);
             world.settle(1200);
             EXPECT_EQ(picture().desaturation, 0);
         }},
        {map, 0,  // set below: the first radar step of the fitted scale
         [&] {
             // Scales are compared with orgScale because the fitted size depends on the picture
             // and the screen. The map starts at twice that scale and one press brings it to 1.5
             // times.
             const MapPicture& m = kind<MapPicture>();
             EXPECT_NEAR(picture().xScale, 2 * m.orgScale(), 1e-4);
         },
         [&] {
             const MapPicture& m = kind<MapPicture>();
             EXPECT_NEAR(picture().xScale, 1.5 * m.orgScale(), 1e-4);
         },
         [&] {
             const MapPicture& m = kind<MapPicture>();
             EXPECT_NEAR(picture().xScale, 1.5 * m.orgScale(), 1e-4);
         }},
        {shadow, 0.06, [&] { EXPECT_EQ(picture().tint.r, 0); },
         [&] { EXPECT_GT(picture().tint.r, 0.25f); },
         [&] { EXPECT_GT(picture().tint.r, 0.25f); }},
        {split, 1, [&] { EXPECT_EQ(world.get<engine::Text>("clue_text").text(), "نبي كريم"); },
         [&] { EXPECT_EQ(world.get<engine::Text>("clue_text").text(), "نبي كريم\nلبث في قومه زمنا طويلا"); },
         [&] { EXPECT_EQ(world.get<engine::Text>("clue_text").text(), "نبي كريم\nلبث في قومه زمنا طويلا"); }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.clue.kind);
        open(c.clue);
        c.before();
        const int coinsBefore = coins();
        pressRight();
        c.after();
        EXPECT_EQ(coins(), coinsBefore - pictureCost);
        // The shown number is checked as well as the stored one, since the counter has to follow
        // the charge by itself.
        EXPECT_EQ(world.get<engine::Text>("puzzle_coins").text(), std::to_string(coins()));
        const std::string sound =
            c.clue.kind == std::string("camera") ? "res/sounds/camFocus.mp3" : "res/sounds/hintRemove2.mp3";
        EXPECT_EQ(world.played().back(), sound);
        // The map's number is read from the open screen, as it depends on the fitted scale. That
        // has to happen before the clue is reopened.
        const double expected = c.clue.kind == std::string("map") ? kind<MapPicture>().scale() : c.savedAfter;
        EXPECT_NEAR(saved(c.clue), expected, 1e-9);
        EXPECT_NEAR(savedAfterRestart(c.clue), expected, 1e-9);
        // A wait of 100 ms, in place of 900, shows the start of the restoring: the flag is still
        // grey and the second picture not yet faded in.
        reopen(c.clue, 100);
        c.onReturn();
    }
}

// Presses until the hint is used up, then once more. The camera opens by 8 a press, 15, 23, 31,
// 39, 47, 55, 63, which makes six paid presses. The seventh must change neither the coins nor the
// saved number.
TEST_F(PuzzleHintsTest, AHintWithNothingLeftToUncoverChargesNothing) {
    struct Case {
        ShippedClue clue;
        int paidPresses;
    } cases[] = {
        {camera, 6},  // 15 → 63
        {doubled, 1}, {flag, 1}, {map, 2}, {split, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clue.kind);
        open(c.clue);
        const int start = coins();
        for (int i = 0; i < c.paidPresses; ++i) pressRight(200);
        EXPECT_EQ(coins(), start - c.paidPresses * pictureCost);
        // Taken after the last paid press, so the free one can be compared with it.
        const double state = saved(c.clue);
        pressRight(200);
        EXPECT_EQ(coins(), start - c.paidPresses * pictureCost);
        EXPECT_EQ(saved(c.clue), state);
    }
}

// Light grows by 0.06 a press and has no end as the other hints do. Six presses cost 12 coins; the
// seventh costs nothing and still brings the saved number to 7 × 0.06 = 0.42.
TEST_F(PuzzleHintsTest, LightPastTheSixthPressIsFreeAndKeepsGrowing) {
    open(shadow);
    const int start = coins();
    for (int i = 0; i < 6; ++i) pressRight(100);
    EXPECT_EQ(coins(), start - 6 * pictureCost);
    pressRight(100);
    EXPECT_EQ(coins(), start - 6 * pictureCost);
    EXPECT_NEAR(saved(shadow), 0.42, 1e-9);
    EXPECT_GT(picture().tint.r, 0.9f);
}

TEST_F(PuzzleHintsTest, ARevealedLetterIsFixedInTheHolderAndOnTheBoard) {
    ScenePuzzle& puzzle = open(text);
    world.type({"ل"});  // a typed letter goes back to its key before the reveal
    const int start = coins();
    pressLeft();
    EXPECT_EQ(coins(), start - revealCost);
    EXPECT_EQ(world.played().back(), "res/sounds/hintExpose2.mp3");
    WordHolder& holder = *puzzle.keyboard()->wordHolder();
    // Two of the three places are empty: the typed letter has left the holder and the revealed one
    // has taken a place.
    ASSERT_EQ(holder.getEmptyPlaces().size(), 2u);
    // Which place gets revealed is not assumed; the loop finds it, and the later checks compare
    // with what it found.
    int revealed = 0;
    for (int place = 1; place <= holder.len(); ++place)
        if (holder.getTile(place)) {
            revealed = place;
            EXPECT_TRUE(holder.getTile(place)->fixed());
            EXPECT_EQ(holder.getTile(place)->getLetter(), stringUtils::charAt("قلم", place));
        }
    // Stored in the board: the next visit (and the board) show it.
    const std::vector<ExposedLetter> exposed = shipped.loadPuzzle(1)->getExposedLetters(storedClue(text));
    ASSERT_EQ(exposed.size(), 1u);
    EXPECT_EQ(exposed[0].index, revealed);
    reopen(text);
    EXPECT_TRUE(world.puzzle().keyboard()->wordHolder()->getTile(revealed)->fixed());
}

// Three reveals fill the three letters of جمل without a key being typed, and must lead to the same
// ending as a typed answer. The back key is locked in the meantime.
TEST_F(PuzzleHintsTest, RevealingTheLastLetterSolvesTheClue) {
    open(shadow);
    for (int i = 0; i < 3; ++i) pressLeft();
    EXPECT_TRUE(world.scenes().nav.backDisabled);
    // 500 ms before the reveal starts, 1500 ms for the shadow kind's delay and 300 ms to spare for
    // the change of scene.
    world.settle(500 + 1500 + 300);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
    std::unique_ptr<Crossword> board = shipped.loadPuzzle(1);
    board->updateNumOfSolvedClues();
    EXPECT_TRUE(board->isClueSolve(storedClue(shadow)));
}

// One press takes three decoys away. With nine of them at first, six would be left in the store
// and nine keys on show, the three letters of the answer among them.
TEST_F(PuzzleHintsTest, RemovedDecoysStayRemovedOnTheNextVisit) {
    ScenePuzzle& puzzle = open(text);
    const std::string extra = storedClue(text).getAnswerExtra();
    const int start = coins();
    pressRight(300);
    EXPECT_EQ(coins(), start - pictureCost);
    // The button stays the same while there are decoys left to remove.
    EXPECT_EQ(puzzle.hintBar()->rightHint(), HintChoice::remove);
    const std::string left = storedClue(text).getAnswerExtra();
    EXPECT_EQ(stringUtils::strToArr(left).size(), stringUtils::strToArr(extra).size() - 3);
    Keys& keys = *puzzle.keyboard()->keys();
    // Adds up the keys still shown. A removed key keeps its place on this keyboard, so the
    // screen's count is taken by isShown and the next visit's by whether a key exists.
    int shown = 0;
    for (int r = 1; r <= keys.rows(); ++r)
        for (int c = 1; c <= keys.cols(); ++c) shown += keys.isShown({r, c});
    EXPECT_EQ(shown, 3 + static_cast<int>(stringUtils::strToArr(left).size()));
    // The next keyboard is built without them.
    reopen(text);
    Keys& next = *world.puzzle().keyboard()->keys();
    int keysNow = 0;
    for (int r = 1; r <= next.rows(); ++r)
        for (int c = 1; c <= next.cols(); ++c) keysNow += next.getKey({r, c}) != nullptr;
    EXPECT_EQ(keysNow, shown);
}

// The count belongs to the visit and starts again at zero. Four presses unlock once and the fifth
// adds nothing.
TEST_F(PuzzleHintsTest, TheFourthPaidHintOfEachVisitUnlocksManyHints) {
    auto unlocks = [&] { return world.fakes.count("unlock manyHints"); };
    open(shadow);
    for (int i = 0; i < 4; ++i) pressRight(100);
    EXPECT_EQ(unlocks(), 1);
    pressRight(100);
    EXPECT_EQ(unlocks(), 1);
    EXPECT_EQ(world.puzzle().offers()->hintsCount(), 5);
    // Both buttons count; the last reveal completes the answer and still counts.
    reopen(shadow);
    EXPECT_EQ(world.puzzle().offers()->hintsCount(), 0);
    // One press of light and three reveals make four. This is the sixth press of light on this
    // clue, the last one that is paid for, so it still counts.
    pressRight(100);
    for (int i = 0; i < 3; ++i) pressLeft();
    EXPECT_EQ(unlocks(), 2);
}

// Tells two refusals apart. With no coins and an unsynced clock the press does nothing visible;
// after the sync the same press brings up the offer. In both cases the flag stays grey, and
// nothing is saved.
TEST_F(PuzzleHintsTest, WithoutCoinsTheFirstPressOffersCoinsForSharingOnceTheClockHasSynced) {
    world.app->settings.set(AppSettings::coinsKey, 0);
    open(flag);
    pressRight(100);
    EXPECT_EQ(world.scenes().overlayName(), "");  // not before the clock syncs
    EXPECT_EQ(picture().desaturation, 1);
    world.syncClock();
    pressRight(100);
    world.settle(300);
    EXPECT_EQ(world.scenes().overlayName(), "popup_scene");
    EXPECT_TRUE(world.showsText("هل تريد الحصول على 3 مساعدات مقابل نشر اللعبة؟"));
    EXPECT_EQ(saved(flag), 0);
    EXPECT_EQ(picture().desaturation, 1);
}

// A right answer plays the kind's reveal, then the board comes back after the kind's delay.
TEST_F(PuzzleHintsTest, ARightAnswerRevealsTheWholeQuestionBeforeGoingBack) {
    struct Case {
        ShippedClue clue;
        int delayMs;
        std::function<void()> revealed;
    } cases[] = {
        {camera, 2000, [&] { EXPECT_TRUE(world.puzzle().camera()->isFullyOpened()); }},
        {doubled, 2000, [&] { EXPECT_EQ(kind<DoubledPicture>().secImage()->alpha, 1); }},
        {flag, 1300, [&] { EXPECT_EQ(picture().desaturation, 0); }},
        {map, 1300, [&] { EXPECT_NEAR(picture().xScale, kind<MapPicture>().orgScale(), 1e-4); }},
        {shadow, 1500, [&] { EXPECT_NEAR(picture().tint.r, 1, 1e-3); }},
        {split, 3000, [&] { EXPECT_EQ(kind<SplitText>().told(), 2); }},
        {text, 300, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clue.kind);
        open(c.clue);
        // Typed rather than revealed, so no coins are spent. Letters fixed by words solved earlier
        // on the same board are left out.
        typeAnswer(c.clue);
        world.settle(500 + c.delayMs - 80);
        EXPECT_EQ(world.scenes().currentSceneName(), "scene_puzzle");
        c.revealed();
        world.settle(300);
        EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
    }
    // The camera forgets its opening once solved.
    EXPECT_EQ(saved(camera), 0);
}

// With one part told by a paid hint, a single part is left for the reveal. It comes at once, and
// the screen holds for 2000 ms in place of the 3000 that a question with two untold parts takes.
TEST_F(PuzzleHintsTest, ASplitQuestionToldOnceShowsItsLastPartAtOnceWhenSolved) {
    open(split);
    pressRight(100);
    typeAnswer(split);
    world.settle(500);
    EXPECT_EQ(kind<SplitText>().told(), 2);
    EXPECT_TRUE(world.showsText("صنع السفينة بأمر ربه"));
    // Stops 100 ms short of the end of the delay; the 300 ms that follow go past it.
    world.settle(2000 - 100);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_puzzle");
    world.settle(300);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
}

TEST_F(PuzzleHintsTest, LeavingDuringTheRevealStopsItsSteps) {
    open(split);
    typeAnswer(split);
    world.settle(600);  // the first part told at once, the next waits a second
    EXPECT_EQ(saved(split), 1);
    world.tap(world.get<engine::Rect>("header_back"), 10);
    // Long enough for the second part to have come due, a second after the first. The saved number
    // staying at 1 shows that the step did not run once the screen was left.
    world.settle(2500);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
    EXPECT_EQ(saved(split), 1);
}

TEST_F(PuzzleHintsTest, HintsAreOffOnceARightAnswerIsIn) {
    open(text);
    typeAnswer(text);
    const int start = coins();
    // Falls in the 500 ms between the last letter and the reveal. A letter hint that still worked
    // here would take coins and send typed letters back to their keys, so both the coins and the
    // full holder are checked.
    world.tap(world.puzzle().hintBar()->leftButton(), 10);
    world.settle(100);
    EXPECT_EQ(coins(), start);
    EXPECT_TRUE(world.puzzle().keyboard()->wordHolder()->isFull());
}

}  // namespace
}  // namespace play
