/*
 * Plays the answer entry of a puzzle the way a player does: touches go through the stage to the
 * keys and the answer places, and the keyboard moves letters between them. AnswerEntry builds the
 * whole set for one answer, with a sound recorder and a list of the full answers reported. Most
 * tests tap or call the keyboard, then compare the holder's text, which keys are shown, the sounds
 * played and, after advancing the stage's clock, the state of an animation. The holder has a place
 * per letter, counted from the right, and a used key is hidden until its letter comes back.
 */
#include "input/keyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "input/answer_layout.h"
#include "model/string_utils.h"
#include "storage/app_settings.h"
#include "storage/comm_datasavers.h"
#include "support/recording_audio.h"
#include "support/temp_dir.h"
#include "ui/colors.h"
#include "ui/comm_utils.h"
#include "ui/sounds.h"

namespace {

using comm::utils::scaleRatio;
using engine::TouchInput;
using engine::TouchPhase;

// The answer entry of a puzzle screen 800 wide: the holder for `answer` and the keys carrying
// `keyLetters` in that order (row by row from the left), as the screen lays them out.
struct AnswerEntry {
    // The order matters: the layout needs the stage's size, and the keyboard takes the finished
    // keys and holder by reference, so it is made last.
    AnswerEntry(const std::string& answer, const std::vector<std::string>& keyLetters, float width = 800) {
        stage.setContentSize(width, 1422);
        // The holder goes below y 600, with no inset at the bottom. The number of keys decides how
        // many columns the key block gets.
        const AnswerEntryLayout layout =
            layoutAnswerEntry(width, 1422, 600, 0, static_cast<int>(keyLetters.size()), scaleRatio(width));
        holder = &stage.sceneLayer().add<WordHolder>(stage, layout.holderCenterX, layout.holderCenterY,
                                                     layout.holderWidth, layout.holderHeight,
                                                     stringUtils::strLen(answer), answerWordLengths(answer));
        keys = &stage.sceneLayer().add<Keys>(scope, layout.keysCenterX, layout.keysCenterY, layout.keysWidth,
                                             layout.keysHeight, layout.keyRows, layout.keyCols, keyLetters,
                                             "AdobeArabic-Bold");
        // Each report is added to the list, so a test can tell one report from two as well as read
        // its text.
        keyboard = std::make_unique<Keyboard>(scope, sounds, *keys, *holder,
                                              [this](const std::string& value) { answers.push_back(value); });
    }

    // Taps the middle of the object's bounds on the stage, so the touch takes the same path as a
    // finger and not a shortcut into the keyboard.
    void tap(const engine::DisplayObject& object) {
        const engine::Point p = object.contentBounds().center();
        stage.touch(TouchInput{TouchPhase::began, p.x, p.y});
        stage.touch(TouchInput{TouchPhase::ended, p.x, p.y});
    }
    // The cell must carry a key, because the pointer is used unchecked. Empty trailing cells are
    // tested through onKeyTapped instead.
    void tapKey(Cell cell) { tap(*keys->getKey(cell)); }
    void tapPlace(int place) { tap(holder->place(place)); }
    bool shown(Cell cell) const { return keys->isShown(cell); }
    std::vector<std::string> played() const { return audio.played(); }

    // The members are declared in the order they depend on each other: the stores need the folder,
    // the settings the stores, the sounds the settings, and the scope the stage. Moving one up
    // would hand an object something not yet built.
    testing_support::TempDir dir;
    comm::DataSavers stores{dir.path()};
    AppSettings settings{stores, comm::DevicePlatform::android()};
    testing_support::RecordingAudio audio;
    Sounds sounds{audio, settings};
    engine::Stage stage;
    engine::Scope scope{stage};
    // The stage's scene layer holds these two views, so they stay alive when the keyboard is
    // destroyed; a test below relies on that.
    WordHolder* holder = nullptr;
    Keys* keys = nullptr;
    // Declared after the sounds, the stage and the scope, so it is destroyed before them. It is a
    // pointer so that a test can end it early.
    std::unique_ptr<Keyboard> keyboard;
    std::vector<std::string> answers;
};

// Twelve letters make two rows of six. The letters of كتاب are the first four keys, with ك, ت, ا
// and ب in columns 1 to 4 of row 1, and the rest are decoys.
const std::vector<std::string> kitabKeys = {"ك", "ت", "ا", "ب", "م", "ن", "س", "ل", "ع", "ر", "ي", "و"};

TEST(WordHolder, PlacesCountFromTheRightInAnswerOrder) {
    AnswerEntry entry("كتاب", kitabKeys);
    ASSERT_EQ(entry.holder->len(), 4);
    for (int place = 1; place < 4; ++place)
        EXPECT_GT(entry.holder->place(place).contentBounds().center().x,
                  entry.holder->place(place + 1).contentBounds().center().x)
            << "place " << place << " is right of place " << place + 1;
    // Places run right to left while the grid's columns run left to right, so of four places the
    // first is in column 4.
    EXPECT_EQ(entry.holder->columnOf(1), 4);

    entry.tapKey({1, 1});  // ك into place 1, the rightmost
    entry.tapKey({1, 2});  // ت into place 2
    // The value has a character for each place, with a blank for an empty one, so a letter's
    // position in the text shows its place.
    EXPECT_EQ(entry.holder->getValue(), "كت  ");
    EXPECT_EQ(entry.holder->getEmptyPlaces(), (std::vector<int>{3, 4}));
    EXPECT_EQ(entry.holder->nextPlace(), 3);

    entry.tapPlace(1);  // the rightmost cell is place 1
    EXPECT_EQ(entry.holder->getValue(), " ت  ");
    // The letter taken out brings back its own key, and the key of the letter still in place 2
    // stays hidden.
    EXPECT_TRUE(entry.shown({1, 1}));
    EXPECT_FALSE(entry.shown({1, 2}));
}

TEST(WordHolder, TheWordsOfAnAnswerStandApartAndTheirPlacesStillTakeTaps) {
    // Leading, trailing and doubled blanks make no empty words: the second answer still counts as
    // words of 4, 2 and 4 letters.
    EXPECT_EQ(answerWordLengths("البحر الميت"), (std::vector<int>{5, 5}));
    EXPECT_EQ(answerWordLengths(" طارق  بن زياد "), (std::vector<int>{4, 2, 4}));
    EXPECT_EQ(answerWordLengths("كتاب"), (std::vector<int>{4}));

    AnswerEntry entry("طارق بن زياد", {"ط", "ا", "ر", "ق", "ب", "ن", "ز", "ي", "ا", "د", "س", "م"});
    ASSERT_EQ(entry.holder->len(), 10);
    // The next place lies to the left, so the gap runs from this place's left edge to the right
    // edge of the next.
    auto gapAfter = [&](int place) {
        return entry.holder->place(place).contentBounds().xMin -
               entry.holder->place(place + 1).contentBounds().xMax;
    };
    const float padding = gapAfter(1);
    EXPECT_GT(padding, 0);
    // Inside a word the gaps are plain padding. Words of 4, 2 and 4 letters end at places 4 and 6,
    // which are left out here and checked below.
    for (int place : {2, 3, 5, 7, 8, 9}) EXPECT_NEAR(gapAfter(place), padding, 0.01f) << place;
    const float cell = entry.holder->place(1).contentBounds().width();
    for (int place : {4, 6})
        EXPECT_NEAR(gapAfter(place), padding + WordHolder::wordGap * cell, 0.01f) << place;
    // On a screen 800 wide the holder is 740 wide and centred, so it covers 30 to 770. The word
    // gaps must fit within that and not push the outer places past it.
    EXPECT_GE(entry.holder->place(10).contentBounds().xMin, 30 - 0.01f) << "inside the holder's width";
    EXPECT_LE(entry.holder->place(1).contentBounds().xMax, 770 + 0.01f);

    // Turns 1 to 12 into row and column, so 7 becomes row 2, column 1. The ten letters fill the
    // places, and the last two taps meet a full holder and change nothing.
    for (int col = 1; col <= 12; ++col) entry.tapKey({(col - 1) / 6 + 1, (col - 1) % 6 + 1});
    EXPECT_EQ(entry.holder->getValue(), "طارقبنزياد");
    // The wider gaps are not places: place 5 follows place 4 directly, and a tap on it must still
    // find the right cell beyond the gap.
    entry.tapPlace(5);  // ب, the first letter of the middle word
    EXPECT_EQ(entry.holder->getValue(), "طارق نزياد");
    EXPECT_TRUE(entry.shown({1, 5}));
}

TEST(Keyboard, KeysFillThePlacesInOrderWithTheirSoundsAndReportTheFullAnswerOnce) {
    AnswerEntry entry("كتاب", kitabKeys);
    // The letters go in as ك, ت, ب and then ا, which is not the right answer. The keyboard reports
    // any full holder and leaves judging it to the receiver.
    for (Cell cell : {Cell{1, 1}, Cell{1, 2}, Cell{1, 4}}) entry.tapKey(cell);
    EXPECT_TRUE(entry.answers.empty());
    entry.tapKey({1, 3});
    EXPECT_EQ(entry.answers, (std::vector<std::string>{"كتبا"}));
    // The sound's number is the place the letter goes into, so the four letters play a1 to a4.
    EXPECT_EQ(entry.played(), (std::vector<std::string>{"res/sounds/a1.mp3", "res/sounds/a2.mp3",
                                                        "res/sounds/a3.mp3", "res/sounds/a4.mp3"}));

    // Full: further keys do nothing at all until a letter leaves.
    entry.tapKey({1, 5});
    // The tap on a full holder must not hide the key either, or its letter would be lost with no
    // place to return it from.
    EXPECT_TRUE(entry.shown({1, 5}));
    EXPECT_EQ(entry.holder->getValue(), "كتبا");
    EXPECT_EQ(entry.answers.size(), 1u);
    EXPECT_EQ(entry.played().size(), 4u);

    entry.tapPlace(3);  // ب goes back with the key click
    EXPECT_EQ(entry.played().back(), "res/sounds/key_click2.mp3");
    // The sound follows the place and not the number of taps: this is a later tap, but it fills
    // place 3 and plays a3. Filling the holder again also reports again.
    entry.tapKey({1, 5});  // م into the freed place 3
    EXPECT_EQ(entry.played().back(), "res/sounds/a3.mp3");
    EXPECT_EQ(entry.answers.back(), "كتما");
    EXPECT_EQ(entry.answers.size(), 2u);
}

TEST(Keyboard, ALetterGoesBackToTheVeryKeyItCameFrom) {
    // Two keys carry ب; the second one (row 1, col 4) goes into place 1.
    AnswerEntry entry("باب", {"ا", "ب", "س", "ب", "ل", "م"});
    entry.tapKey({1, 4});
    entry.tapKey({1, 2});
    EXPECT_FALSE(entry.shown({1, 4}));
    EXPECT_FALSE(entry.shown({1, 2}));
    // The fade takes 200 ms. The key counts as hidden at once, but its alpha reaches 0 only now.
    entry.stage.advance(200);
    EXPECT_FLOAT_EQ(entry.keys->getKey({1, 4})->alpha, 0);
    // Place 1 holds the ب from column 4. Searching for a hidden key by letter would bring back
    // column 2 instead, so each place has to remember its key.
    entry.tapPlace(1);
    EXPECT_TRUE(entry.shown({1, 4})) << "its own key";
    EXPECT_FALSE(entry.shown({1, 2})) << "not the first key of that letter";
    EXPECT_EQ(entry.holder->getValue(), " ب ");

    // Halfway through the 200 ms fade alpha is near 0.5; the range leaves room for easing or
    // rounding.
    entry.stage.advance(100);
    EXPECT_GT(entry.keys->getKey({1, 4})->alpha, 0.4f) << "fades back in";
    EXPECT_LT(entry.keys->getKey({1, 4})->alpha, 0.6f);
    entry.stage.advance(100);
    EXPECT_FLOAT_EQ(entry.keys->getKey({1, 4})->alpha, 1);
}

TEST(Keyboard, AHiddenKeyIgnoresTapsFromTheMomentItIsHidden) {
    AnswerEntry entry("كتاب", kitabKeys);
    entry.tapKey({1, 1});
    entry.stage.advance(50);  // still fading, still drawn
    ASSERT_GT(entry.keys->getKey({1, 1})->alpha, 0);
    // Whether a key takes taps depends on its hidden state and not on its alpha. Otherwise a quick
    // double tap would place one key's letter twice.
    entry.tapKey({1, 1});
    EXPECT_EQ(entry.holder->getValue(), "ك   ");
}

TEST(Keyboard, EqualLettersFixedFromTheBoardHideTwoDifferentKeysAndStay) {
    // مرمر with both م on the board: places 1 and 3.
    AnswerEntry entry("مرمر", {"ر", "م", "س", "م", "ر", "ل"});
    // Each pair is a place and a letter, and true fixes the letters. The first م hides the key in
    // column 2, so the second must take the one in column 4.
    entry.keyboard->lettersToHolder({{1, "م"}, {3, "م"}}, true);
    EXPECT_FALSE(entry.shown({1, 2}));
    EXPECT_FALSE(entry.shown({1, 4}));
    EXPECT_EQ(entry.holder->getValue(), "م م ");
    for (int place : {1, 3}) {
        const LetterTile* tile = entry.holder->getTile(place);
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->fixed());
        EXPECT_EQ(tile->bg().path(), "res/ui/board_piece_yellow_filled.png");
        EXPECT_EQ(tile->letterText().color, colors::toRGB(colors::darkBlue));
    }
    EXPECT_TRUE(entry.played().empty()) << "placing known letters is silent";

    // Neither a tap on the place nor clearing the word may remove a fixed letter.
    entry.tapPlace(1);
    entry.keyboard->clearWord();
    EXPECT_EQ(entry.holder->getValue(), "م م ");
    EXPECT_FALSE(entry.shown({1, 2}));

    entry.tapKey({1, 1});  // the first free place is 2
    EXPECT_EQ(entry.holder->getValue(), "مرم ");
    // The first sound of the test is a2 and not a1, because the key's letter went into place 2.
    EXPECT_EQ(entry.played(), (std::vector<std::string>{"res/sounds/a2.mp3"}));
}

TEST(Keyboard, ClearWordSendsBackEveryLetterButTheFixedOnesAtOnceAndSilently) {
    AnswerEntry entry("كتاب", kitabKeys);
    entry.keyboard->lettersToHolder({{2, "ت"}}, true);
    entry.tapKey({1, 1});
    entry.tapKey({1, 3});
    // Lets the keys finish fading out first, so that an alpha of 1 below can only come from
    // clearWord. The sounds of the two taps are cleared for the same reason.
    entry.stage.advance(300);
    entry.audio.clear();

    entry.keyboard->clearWord();
    EXPECT_EQ(entry.holder->getValue(), " ت  ");
    for (Cell cell : {Cell{1, 1}, Cell{1, 3}}) {
        EXPECT_TRUE(entry.shown(cell));
        // A tapped letter fades its key back in over 200 ms, but clearing the word shows the keys
        // at full alpha without the clock moving.
        EXPECT_FLOAT_EQ(entry.keys->getKey(cell)->alpha, 1) << "no fade";
    }
    EXPECT_FALSE(entry.shown({1, 2}));
    EXPECT_TRUE(entry.played().empty());
}

TEST(Keyboard, AnAnswerWithABlankHasAPlacePerLetterAndEmptyTrailingKeyCells) {
    // "باب الحارة": 9 letters, 1 decoy: 10 keys in 2 rows of 6.
    const std::string answer = "باب الحارة";
    // The test does not depend on the order this seed gives: it checks the number of letters and
    // later finds each key by its letter.
    std::mt19937 random(7);
    const std::vector<std::string> letters = buildKeybordLetters(answer, "س", random);
    ASSERT_EQ(letters.size(), 10u);
    for (const std::string& letter : letters) EXPECT_NE(letter, " ");

    AnswerEntry entry(answer, letters);
    EXPECT_EQ(entry.holder->len(), 9);
    EXPECT_EQ(entry.keys->cols(), 6);
    // Ten keys in rows of six leave four in row 2, so column 4 is the last key and columns 5 and 6
    // are empty.
    EXPECT_NE(entry.keys->getKey({2, 4}), nullptr);
    EXPECT_EQ(entry.keys->getKey({2, 5}), nullptr);
    EXPECT_EQ(entry.keys->getKey({2, 6}), nullptr);
    EXPECT_FALSE(entry.keyboard->onKeyTapped(2, 5)) << "an empty cell takes no taps";

    // Typing the letters in answer order spells the answer without its blank.
    for (const std::string& letter : stringUtils::strToArr(stringUtils::removeBlanks(answer)))
        EXPECT_TRUE(entry.keyboard->typeLetter(letter)) << letter;
    // The blank between the words has no place and no key, so the reported text is the nine
    // letters run together. A receiver comparing it with the answer must drop the blank there too.
    EXPECT_EQ(entry.answers, (std::vector<std::string>{"بابالحارة"}));
}

TEST(Keyboard, PlacesElevenAndTwelvePlayNoKeySound) {
    const std::vector<std::string> letters = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س"};
    AnswerEntry entry("ابتثجحخدذرزس", letters);
    ASSERT_EQ(entry.holder->len(), 12);
    // Taps the keys in answer order, so the twelfth tap fills the holder.
    for (int col = 1; col <= 6; ++col) entry.tapKey({1, col});
    for (int col = 1; col <= 6; ++col) entry.tapKey({2, col});
    std::vector<std::string> expected;
    // Only places 1 to 10 have a sound. The last two letters are placed in silence, and the full
    // answer is still reported.
    for (int k = 1; k <= 10; ++k) expected.push_back("res/sounds/a" + std::to_string(k) + ".mp3");
    EXPECT_EQ(entry.played(), expected);
    EXPECT_EQ(entry.answers, (std::vector<std::string>{"ابتثجحخدذرزس"}));
}

TEST(Keyboard, RemoveKeysAndFindKeyTakeOneDifferentShownKeyPerLetter) {
    //            row 1: ب  س  ب  ل  س  م ; row 2: ن
    AnswerEntry entry("بلم", {"ب", "س", "ب", "ل", "س", "م", "ن"});
    // What findKey should give for a letter: the cell of the key, or nothing. With shownOnly a
    // hidden key is passed over.
    struct FindCase {
        const char* letter;
        bool shownOnly;
        std::optional<Cell> cell;
    };
    auto check = [&](const std::vector<FindCase>& cases, const char* when) {
        for (const FindCase& c : cases) {
            const std::optional<FoundKey> found = entry.keyboard->findKey(c.letter, c.shownOnly);
            // Stops this round of checks when a key is found or missing against expectation, so
            // that the empty optional is not read below.
            ASSERT_EQ(found.has_value(), c.cell.has_value()) << when << " " << c.letter;
            if (found) {
                EXPECT_EQ(found->cell, *c.cell) << when << " " << c.letter;
                EXPECT_EQ(found->key, entry.keys->getKey(*c.cell));
            }
        }
    };
    // With two ب keys the search runs row by row from the left and gives the one in column 1. A
    // letter without a key gives nothing even when hidden keys count.
    check({{"ب", true, Cell{1, 1}}, {"ن", true, Cell{2, 1}}, {"ق", false, std::nullopt}}, "at first");

    // Two س hide both keys; ق has no key and is skipped; one ب hides the first ب only.
    entry.keyboard->removeKeys({"س", "ق", "س", "ب"});
    for (Cell cell : {Cell{1, 1}, Cell{1, 2}, Cell{1, 5}}) EXPECT_FALSE(entry.shown(cell));
    for (Cell cell : {Cell{1, 3}, Cell{1, 4}, Cell{1, 6}, Cell{2, 1}}) EXPECT_TRUE(entry.shown(cell));
    // The first ب key is now hidden, so the search for shown keys moves on to column 3, while the
    // search over all keys still gives column 1. Both س keys are hidden, so only the second search
    // finds one.
    check({{"ب", true, Cell{1, 3}},
           {"ب", false, Cell{1, 1}},
           {"س", true, std::nullopt},
           {"س", false, Cell{1, 2}}},
          "after removing");

    // A letter going into the holder takes the first key still shown.
    entry.keyboard->lettersToHolder({{1, "ب"}, {2, "س"}}, false);
    // Place 2 stays empty: both س keys were removed, and a letter without a shown key is skipped
    // without an error.
    EXPECT_EQ(entry.holder->getValue(), "ب  ");
    EXPECT_FALSE(entry.shown({1, 3}));
}

TEST(Keyboard, TypingTapsTheFirstShownKeyAndBackspaceReturnsTheLastLetterThePlayerPlaced) {
    AnswerEntry entry("ببغاء", {"ب", "غ", "ب", "ا", "ء", "ق"});
    entry.keyboard->lettersToHolder({{3, "غ"}}, true);
    // The two ب go into places 1 and 2 and use up both keys. The ا then skips place 3, which the
    // fixed غ holds, and goes into place 4.
    EXPECT_TRUE(entry.keyboard->typeLetter("ب"));
    EXPECT_TRUE(entry.keyboard->typeLetter("ب"));
    EXPECT_FALSE(entry.keyboard->typeLetter("ب")) << "no ب key left";
    EXPECT_FALSE(entry.keyboard->typeLetter("ت")) << "no such key";
    EXPECT_TRUE(entry.keyboard->typeLetter("ا"));
    EXPECT_EQ(entry.holder->getValue(), "ببغا ");
    EXPECT_FALSE(entry.shown({1, 1}));
    EXPECT_FALSE(entry.shown({1, 3}));

    entry.audio.clear();
    EXPECT_TRUE(entry.keyboard->backspace());  // ا at place 4
    EXPECT_TRUE(entry.keyboard->backspace());  // ب at place 2: the fixed غ at place 3 stays
    EXPECT_EQ(entry.holder->getValue(), "ب غ  ");
    EXPECT_TRUE(entry.shown({1, 3})) << "the key the second ب came from";
    EXPECT_FALSE(entry.shown({1, 1}));
    EXPECT_EQ(entry.played(),
              (std::vector<std::string>{"res/sounds/key_click2.mp3", "res/sounds/key_click2.mp3"}));
    // Takes the ب from place 1. After that the fixed letter is the only one in the holder, so the
    // next call has nothing to return and says so with false.
    EXPECT_TRUE(entry.keyboard->backspace());
    EXPECT_FALSE(entry.keyboard->backspace()) << "only the fixed letter is left";
    EXPECT_EQ(entry.holder->getValue(), "  غ  ");

    // Typing into a full holder is a tap on a full holder: nothing moves.
    for (const char* letter : {"ب", "ب", "ا", "ء"}) entry.keyboard->typeLetter(letter);
    // One report in the whole test: the holder was never full before this, as place 5 was empty
    // all along.
    EXPECT_EQ(entry.answers, (std::vector<std::string>{"ببغاء"}));
    EXPECT_FALSE(entry.keyboard->typeLetter("ق"));
    EXPECT_TRUE(entry.shown({1, 6}));
}

TEST(Keyboard, FlashesRedOnlyThePlayersLettersAndGoldEveryLetter) {
    AnswerEntry entry("كتاب", kitabKeys);
    // Leaving out the last argument fixes the letters, which is why this one must not flash red
    // below.
    entry.keyboard->lettersToHolder({{1, "ك"}}, true);
    entry.tapKey({1, 2});
    entry.keyboard->wrongAnimate();
    // At 300 ms the red has faded in fully. It holds until 400 ms and is gone by 600 ms.
    entry.stage.advance(300);
    EXPECT_FLOAT_EQ(entry.holder->getTile(1)->wbg().alpha, 0) << "the fixed letter does not flash";
    EXPECT_FLOAT_EQ(entry.holder->getTile(2)->wbg().alpha, 1);
    EXPECT_EQ(entry.holder->getTile(2)->wbg().tint, colors::toRGB(colors::red));
    entry.stage.advance(100);
    EXPECT_FLOAT_EQ(entry.holder->getTile(2)->wbg().alpha, 1) << "held until 400 ms";
    entry.stage.advance(200);
    EXPECT_FLOAT_EQ(entry.holder->getTile(2)->wbg().alpha, 0);

    // The gold flash includes the fixed letter in place 1, which the red one passed over.
    entry.keyboard->correctAnimate();
    entry.stage.advance(300);
    for (int place : {1, 2}) {
        EXPECT_FLOAT_EQ(entry.holder->getTile(place)->wbg().alpha, 1);
        EXPECT_EQ(entry.holder->getTile(place)->wbg().tint, colors::toRGB("#fffdca6d"));
    }
}

TEST(Keyboard, APlaceThatHoldsALetterRefusesAnotherAndNothingMoves) {
    AnswerEntry entry("كتاب", kitabKeys);
    entry.tapKey({1, 1});
    // The message is checked inside, and the exception is thrown on so that the outer check can
    // still see its type.
    EXPECT_THROW(
        {
            try {
                entry.keyboard->keyToHolder({1, 2}, 1, true);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "set Letter already in use");
                throw;
            }
        },
        std::logic_error);
    // The refusal must come before the key is hidden; otherwise the key would be gone with its
    // letter in no place.
    EXPECT_TRUE(entry.shown({1, 2}));
    // The failed call must not have written over the key that place 1 remembers, or this tap would
    // bring back the wrong one.
    entry.tapPlace(1);
    EXPECT_TRUE(entry.shown({1, 1})) << "place 1 still knows its own key";
}

TEST(Keyboard, KeysFlyInFromBelowTheBlockAndFadeOutTogether) {
    AnswerEntry entry("كتاب", kitabKeys);
    const LetterTile& key = *entry.keys->getKey({1, 1});
    // The resting position is noted before animateIn, which moves the keys away at once and brings
    // them back to it.
    const float placeX = key.x;
    const float placeY = key.y;
    entry.keyboard->animateIn();
    EXPECT_FLOAT_EQ(key.x, 0);
    EXPECT_FLOAT_EQ(key.y, 1422);
    entry.stage.advance(400);
    // At 400 ms the keys are still under way. Hiding one starts a fade beside the flight, and that
    // must not stop the flight or leave the key off its place.
    entry.keyboard->typeLetter("ك");  // a key hidden in flight still lands in its place
    entry.stage.advance(400);
    EXPECT_FLOAT_EQ(key.x, placeX);
    EXPECT_FLOAT_EQ(key.y, placeY);

    // Hides all twelve keys, also the one typed above that was hidden already, and fades them over
    // the same 200 ms.
    entry.keyboard->hideAllKeys();
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 6; ++col) EXPECT_FALSE(entry.shown({row, col}));
    entry.stage.advance(200);
    EXPECT_FLOAT_EQ(entry.keys->getKey({1, 2})->alpha, 0);
}

TEST(Keyboard, ViewsThatOutliveTheKeyboardTakeTapsWithoutReachingIt) {
    AnswerEntry entry("كتاب", kitabKeys);
    entry.tapKey({1, 1});
    // The views stay on the stage and still get touches. The keyboard must take its listeners off
    // them when it goes, or these taps would call into a destroyed object.
    entry.keyboard.reset();
    entry.tapKey({1, 2});
    entry.tapPlace(1);
    EXPECT_EQ(entry.holder->getValue(), "ك   ");
}

TEST(AnswerLayout, NarrowScreensShrinkTheHolderAndTheKeysKeepTwoRowsOfAtLeastSix) {
    // Below 720 the ratio is 0.25 + 0.75 * width / 800, so 600 gives 0.25 + 0.5625 = 0.8125. From
    // 720 on it is 1, a step up from about 0.92 at 719.
    EXPECT_FLOAT_EQ(scaleRatio(600), 0.8125f);
    EXPECT_FLOAT_EQ(scaleRatio(719), 0.25f + 0.75f * 719 / 800);
    EXPECT_FLOAT_EQ(scaleRatio(720), 1);
    EXPECT_FLOAT_EQ(scaleRatio(800), 1);

    struct Case {
        float width;
        int letters;
        float holderHeight;
        int cols;
        float keysWidth;
    };
    // The keys take 92% of the width, up to 800: 600 gives 552, while 900 would give 828 and is
    // cut to 800. Half the letters, rounded up, make the columns, but at least six: 13 letters
    // need 7, and 4 letters still get 6.
    for (const Case& c : std::vector<Case>{{600, 12, 81.25f, 6, 552},
                                           {720, 9, 100, 6, 662.4f},
                                           {800, 13, 100, 7, 736},
                                           {900, 4, 100, 6, 800}}) {
        const AnswerEntryLayout layout =
            layoutAnswerEntry(c.width, 1422, 500, 34, c.letters, scaleRatio(c.width));
        EXPECT_FLOAT_EQ(layout.holderHeight, c.holderHeight) << c.width;
        // The holder starts 55 below the y of 500 passed in, whatever its height, so only its
        // centre moves when it shrinks.
        EXPECT_FLOAT_EQ(layout.holderCenterY, 555 + c.holderHeight / 2) << c.width;
        EXPECT_FLOAT_EQ(layout.holderWidth, c.width - 60) << c.width;
        EXPECT_EQ(layout.keyRows, 2);
        EXPECT_EQ(layout.keyCols, c.cols) << c.width;
        EXPECT_FLOAT_EQ(layout.keysWidth, c.keysWidth) << c.width;
        // The keys keep clear of the answer places and of the bottom edge above the inset.
        const float keysTop = layout.keysCenterY - layout.keysHeight / 2;
        const float keysBottom = layout.keysCenterY + layout.keysHeight / 2;
        EXPECT_GE(keysTop - layout.holderBottom, 10) << c.width;
        EXPECT_GE(1422 - 34 - keysBottom, 20) << c.width;
        // Keeping clear of both edges could be met by tiny keys, so the block must also fill more
        // than 60% of the height left below the holder.
        EXPECT_GT(layout.keysHeight, 0.6f * (1422 - 34 - layout.holderBottom)) << c.width;
    }

    // On a 600 wide screen the holder's places are no taller than the shrunk holder.
    AnswerEntry entry("كتاب", kitabKeys, 600);
    // Four places in a holder 540 wide could be about 135 wide before gaps, so it is the holder's
    // height of 100 * 0.8125 = 81.25 that limits them.
    EXPECT_FLOAT_EQ(entry.holder->grid().getCellHight(), 81.25f);
    AnswerEntry wide("كتاب", kitabKeys, 720);
    EXPECT_FLOAT_EQ(wide.holder->grid().getCellHight(), 100);
}

}  // namespace
