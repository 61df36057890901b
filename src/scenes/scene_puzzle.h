// One clue of the board: the coins header, the question as a text or a picture, the answer
// places and the keys. A full answer is checked letter for letter; a right one is written into
// the board, which then comes back with the word.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event_bus.h"
#include "engine/display/display_object.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/input/input_events.h"
#include "engine/scene/scene.h"
#include "engine/time/timers.h"
#include "hints/hint_bar.h"
#include "hints/hint_offers.h"
#include "hints/picture_kind.h"
#include "hints/shutter.h"
#include "input/keyboard.h"
#include "model/crossword.h"
#include "scenes/question_share.h"

struct GameContext;

namespace play {

inline constexpr const char* puzzleSceneName = "scene_puzzle";

// The type a first-open solve of the clue is credited as, if any.
std::optional<std::string> questionType(const Clue& clue);
// How long the board waits after a right answer of a clue without a reveal of its own.
inline constexpr int plainReturnDelayMs = 300;

// Gives a key of the desktop keyboard to the puzzle screen on show, if any; true when it typed
// or took back a letter.
bool typeOnPuzzle(GameContext& context, const engine::KeyEvent& event);

class ScenePuzzle final : public engine::Scene {
public:
    explicit ScenePuzzle(GameContext& context) : context_(context) {}
    ~ScenePuzzle() override;

    void create(const engine::SceneParams& params) override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void onfullAnswer(const std::string& value);
    void showCleaner();
    void hideCleaner();
    void backToBoard(bool solved);
    // A press of a hint button: paid for, or offered for free coins or a video.
    void offerHint(Hint& hint);
    // A key of the desktop keyboard; true when it typed or took back a letter.
    bool onKey(const engine::KeyEvent& event);

    bool alreadySolved() const { return alreadySolved_; }
    Keyboard* keyboard() const { return keyboard_.get(); }
    float questionBottom() const { return questionBottom_; }
    float questionWidth() const { return questionWidth_; }
    float hintHeight() const { return hintHeight_; }
    // The hint bar (none for a solved clue), the clue's own kind of picture or text (none for a
    // plain clue) and the visit's hint offers.
    HintBar* hintBar() const { return hintBar_.get(); }
    PictureKind* pictureKind() const { return kind_.get(); }
    Camera* camera() const { return cam_.get(); }
    const HintOffers* offers() const { return offers_.get(); }
    QuestionShare* questionShare() const { return questionShare_.get(); }

private:
    void showHeader();
    void showQuestion();
    void showTextClue(engine::Group& frame, float centerY, float frameW);
    void showPictureClue(engine::Group& frame, float centerY, float frameW, float contentH);
    void showHints();
    void revealLetterClicked();
    void rightHintClicked();
    void showCleanerButton();
    void showAnswerEntry();
    void rightAnswer();
    void wrongAnswer();
    void creditQuestionType();

    GameContext& context_;
    std::shared_ptr<Clue> clue_;
    std::shared_ptr<Crossword> crossword_;
    int currentLevelNum_ = 1;
    float scaleRatio_ = 1;
    float headerHeight_ = 92;
    std::vector<ExposedLetter> exposedLetters_;
    bool alreadySolved_ = false;
    bool justSolved_ = false;
    bool firstOpen_ = false;
    bool leaving_ = false;
    bool answerAccepted_ = false;
    float questionBottom_ = 0, questionWidth_ = 0, hintHeight_ = 0;
    QuestionFrameGeometry questionFrame_{};
    engine::Ref<engine::Group> header_;
    std::unique_ptr<QuestionShare> questionShare_;
    engine::Ref<engine::Text> coinsText_;
    engine::Ref<engine::Text> clueText_;
    engine::Ref<engine::Image> img_;
    engine::Ref<Camera> cam_;
    engine::Ref<HintBar> hintBar_;
    std::unique_ptr<PictureKind> kind_;
    std::unique_ptr<HintOffers> offers_;
    engine::Ref<engine::Image> cleaner_;
    std::unique_ptr<Keyboard> keyboard_;
    engine::TimerId correctTimer_, wrongTimer_, showSoundTimer_, cleanerTimer_, returnTimer_;
    std::vector<engine::TimerId> revealTimers_;
};

}  // namespace play
