/*
 * Plays the reveal and remove hints on a real crossword clue with its answer holder, letter keys
 * and keyboard. A screen lays these out from the clue's letters, puts back the letters already
 * exposed, and sends each hint through the visit's offers, which charge for it when it completes.
 * The tests then check the holder, the keys, the coins and the reports, and rebuild the modules on
 * the same folder to see what was saved. A screen works on objects loaded from the world's model,
 * so it must be gone before the world restarts.
 */
#include "hints/letter_hints.h"

#include <gtest/gtest.h>

#include "hints/hint_offers.h"
#include "hints_world.h"
#include "input/answer_layout.h"
#include "input/keyboard.h"
#include "model/string_utils.h"
#include "ui/comm_utils.h"

namespace {

using comm::utils::scaleRatio;
using hints_world::World;

// The crossing board's across clue "كتاب" on a puzzle screen: its keys (answer letters then the
// extra letters, unshuffled so a test knows where each one is) and the visit's offers.
struct Screen {
    explicit Screen(World& world) : world(world) {
        crossword = world.model->crosswordDB.loadPuzzle(1);
        clue = &crossword->acrossClues()[0];
        std::vector<std::string> letters = stringUtils::strToArr(clue->getAnswer(true));
        for (const auto& letter : stringUtils::strToArr(clue->getAnswerExtra())) letters.push_back(letter);
        // The layout needs the total number of keys, so the extra letters are joined to the
        // answer's before it is computed.
        const AnswerEntryLayout layout =
            layoutAnswerEntry(800, 1422, 600, 0, static_cast<int>(letters.size()), scaleRatio(800));
        holder = &world.stage.sceneLayer().add<WordHolder>(world.stage, layout.holderCenterX,
                                                           layout.holderCenterY, layout.holderWidth,
                                                           layout.holderHeight, clue->answerLen());
        keys = &world.stage.sceneLayer().add<Keys>(world.scope, layout.keysCenterX, layout.keysCenterY,
                                                   layout.keysWidth, layout.keysHeight, layout.keyRows,
                                                   layout.keyCols, letters, "AdobeArabic-Bold");
        keyboard = std::make_unique<Keyboard>(world.scope, *world.sounds, *keys, *holder,
                                              [this](const std::string& value) { answers.push_back(value); });
        // Letters exposed on earlier visits go in as fixed ones, so a reveal does not pick their
        // places again.
        keyboard->lettersToHolder(crossword->getExposedLetters(*clue), true);
    }
    // The keyboard works on the keys and holder that the scene layer owns, so it is dropped before
    // the layer is emptied.
    ~Screen() {
        keyboard.reset();
        world.stage.sceneLayer().removeAll();
    }

    // The hint object can be made anew for a press because what it changes is kept in the clue,
    // keyboard and crossword.
    void reveal() {
        RevealHint hint(*clue, *keyboard, *crossword, world.model->configuration, world.random,
                        offers.completedFn());
        offers.offerHint(hint);
    }
    void remove() {
        RemoveHint hint(*clue, *keyboard, world.model->configuration, world.random, offers.completedFn());
        offers.offerHint(hint);
    }
    // Counts keys still on show. Rows and columns start at 1, and a cell may hold no key, so that
    // is checked before asking whether it is shown.
    int shownKeys() const {
        int shown = 0;
        for (int row = 1; row <= keys->rows(); ++row)
            for (int col = 1; col <= keys->cols(); ++col)
                if (keys->getKey({row, col}) && keys->isShown({row, col})) ++shown;
        return shown;
    }

    World& world;
    std::unique_ptr<Crossword> crossword;
    Clue* clue = nullptr;
    WordHolder* holder = nullptr;
    Keys* keys = nullptr;
    std::unique_ptr<Keyboard> keyboard;
    std::vector<std::string> answers;
    // The initializer reads the world member, which is why that one is declared first.
    HintOffers offers{world.modules(), 1, "كتاب"};
};

int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

TEST(RevealHint, LastCoinRevealsAFixedLetterSavedOnTheBoardAndReportsHintNotAvailOnce) {
    World world;
    world.setCoins(1);
    {
        Screen screen(world);
        screen.reveal();
        EXPECT_EQ(world.coins(), 0);
        const std::vector<int> empty = screen.keyboard->getHiddenLetters();
        ASSERT_EQ(empty.size(), 3u);
        int revealed = 0;
        // The revealed place is picked at random, so the test looks for the one tile in the holder
        // and compares it with the answer's letter at the same place, counted from 1.
        for (int place = 1; place <= 4; ++place) {
            if (LetterTile* tile = screen.holder->getTile(place)) {
                revealed = place;
                EXPECT_TRUE(tile->fixed());
                EXPECT_EQ(tile->getLetter(), stringUtils::charAt("كتاب", place));
            }
        }
        ASSERT_NE(revealed, 0);
        // Spending the last coin already reports that hints have run out; the press without coins
        // further down must not add a second report.
        EXPECT_EQ(count(world.fakes.starting("reportOnce "), "hintNotAvail"), 1);
        EXPECT_EQ(count(world.fakes.starting("reportOnce "), "hintAvailClicked"), 1);
        EXPECT_EQ(world.fakes.starting("report "), std::vector<std::string>{"Hints/level1/كتاب"});
        EXPECT_EQ(world.audio.played().back(), "res/sounds/hintExpose2.mp3");

        // Without coins the press pays nothing and reveals nothing; no offer is left either.
        world.model->settings.set(AppSettings::shareSuggested, 1);
        world.model->settings.set(AppSettings::followSuggested, 1);
        screen.reveal();
        EXPECT_EQ(screen.keyboard->getHiddenLetters().size(), 3u);
        EXPECT_EQ(count(world.fakes.starting("reportOnce "), "hintNotAvail"), 1);
        EXPECT_TRUE(world.popups.empty());
    }
    // The letter stays revealed after a restart, as a fixed letter of the next visit.
    world.restart();
    Screen again(world);
    EXPECT_EQ(again.keyboard->getHiddenLetters().size(), 3u);
    EXPECT_EQ(again.crossword->getExposedLetters(*again.clue).size(), 1u);
}

TEST(RevealHint, TypedLettersGoBackFirstAndTheLastEmptyPlaceCompletesTheAnswer) {
    World world;
    Screen screen(world);
    // Fixing three of the four letters leaves place 4 as the one the reveal must choose, whatever
    // the random source gives.
    screen.keyboard->lettersToHolder({{1, "ك"}, {2, "ت"}, {3, "ا"}}, true);
    // A wrong typed letter in place 4 goes back to its key before the reveal.
    screen.keyboard->typeLetter("س");
    EXPECT_TRUE(screen.holder->isFull());
    // Anything reported while the wrong letter filled the holder is dropped, so the list shows
    // just what the reveal completes.
    screen.answers.clear();

    screen.reveal();
    EXPECT_EQ(screen.answers, std::vector<std::string>{"كتاب"});
    ASSERT_NE(screen.holder->getTile(4), nullptr);
    EXPECT_TRUE(screen.holder->getTile(4)->fixed());
    EXPECT_TRUE(screen.keys->findKey("س", true).has_value()) << "the typed letter's key is back";
    EXPECT_EQ(world.coins(), 9);

    // A full holder of fixed letters takes nothing and charges nothing.
    screen.reveal();
    EXPECT_EQ(world.coins(), 9);
    EXPECT_EQ(screen.offers.hintsCount(), 1);
}

TEST(RemoveHint, RemovesTheLastTwoDecoysForOneChargeThenNothingAndSurvivesARestart) {
    World world;
    {
        Screen screen(world);
        // Leave two decoys, as earlier hints would have.
        std::vector<std::string> extra = stringUtils::strToArr(screen.clue->getAnswerExtra());
        ASSERT_GT(extra.size(), 2u);
        // The clue's extra letters and the keys on the board are cut by the same list, so both
        // keep the first two decoys and stay in step.
        screen.clue->removeExtra(std::vector<std::string>(extra.begin() + 2, extra.end()));
        screen.keyboard->removeKeys(std::vector<std::string>(extra.begin() + 2, extra.end()));
        // Counted before typing, when the typed letter's key is still shown. The hint returns that
        // key first, so the difference is just the two decoys.
        const int before = screen.shownKeys();
        screen.keyboard->typeLetter("ك");

        screen.remove();
        EXPECT_EQ(world.coins(), 9);
        EXPECT_EQ(screen.clue->getAnswerExtra(), "");
        EXPECT_EQ(screen.shownKeys(), before - 2) << "the typed key back, two decoys hidden";
        EXPECT_EQ(screen.holder->getTile(1), nullptr);
        EXPECT_EQ(world.audio.played().back(), "res/sounds/hintRemove2.mp3");

        // With no decoys left the hint does not complete, so neither the coins nor the visit's
        // count move.
        screen.remove();
        EXPECT_EQ(world.coins(), 9);
        EXPECT_EQ(screen.offers.hintsCount(), 1);
    }
    world.restart();
    Screen again(world);
    EXPECT_EQ(again.clue->getAnswerExtra(), "");
}

TEST(RemoveHint, TakesAtMostTheConfiguredCount) {
    World world;
    // Remote values are set as strings before the press that uses them. The cost of 3 is for the
    // whole hint and not for each letter: 10 - 3 = 7.
    world.remote.values["hintRemoveCount"] = "2";
    world.remote.values["hintRemoveCost"] = "3";
    Screen screen(world);
    const auto before = stringUtils::strToArr(screen.clue->getAnswerExtra()).size();
    screen.remove();
    EXPECT_EQ(stringUtils::strToArr(screen.clue->getAnswerExtra()).size(), before - 2);
    EXPECT_EQ(world.coins(), 7);
}

}  // namespace
