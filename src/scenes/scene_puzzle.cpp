/*
 * Runs one question from its opening to the return to the board. create stacks the screen from the
 * top down, with questionBottom_ carrying the free edge from step to step. The clue may bring a
 * kind_ object, which serves the right-hand hint and the reveal after a right answer. keyboard_
 * reports a full holder to onfullAnswer; half a second later rightAnswer or wrongAnswer follows,
 * and backToBoard leaves once. Without a clue and its board only the header is built, so the other
 * methods test their pointers before use.
 */
#include "scenes/scene_puzzle.h"

#include <cmath>

#include "config/app_configuration.h"
#include "config/network_clock.h"
#include "dialogs/comm_follow.h"
#include "engine/base/console.h"
#include "engine/display/rect.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "hints/doubled_picture.h"
#include "hints/flag_picture.h"
#include "hints/letter_hints.h"
#include "hints/map_picture.h"
#include "hints/shadow_picture.h"
#include "hints/split_text.h"
#include "input/answer_layout.h"
#include "input/arabic_keyboard_layout.h"
#include "model/clue_hints_state.h"
#include "model/coins_manager.h"
#include "model/string_utils.h"
#include "platform/services.h"
#include "scenes/game_context.h"
#include "scenes/play_header.h"
#include "storage/app_settings.h"
#include "ui/comm_device.h"
#include "ui/comm_utils.h"
#include "ui/img_utils.h"
#include "ui/sounds.h"

namespace play {

// The first match wins, so the order is part of the rule: a flag picture under a title with رياضة
// is "map", not "sport", and a camera clue whose question contains log/ is "cam", not "logo".
// Titles are compared byte by byte, vowel marks included. A clue that matches nothing has no type
// and earns no credit.
std::optional<std::string> questionType(const Clue& clue) {
    const std::string& title = clue.title();
    const std::string& q = clue.getQueston();
    auto has = [](const std::string& text, const char* part) { return text.find(part) != std::string::npos; };
    const ClueKind kind = clue.kind();
    if (has(title, "مَعَانِي") || title == "أدب") return "adb";
    if (title == "هل تعلم؟" || title == "معلومات عامة") return "gen";
    if (has(title, "الشاشة") || has(q, "mov/") || has(q, "actr2/")) return "tv";
    if (kind == ClueKind::camera) return "cam";
    if (clue.isImage() && (clue.isMap() || clue.isFlag())) return "map";
    if (has(q, "plyr") || has(title, "رياضة")) return "sport";
    if (has(q, "log/") || has(q, "car/")) return "logo";
    if (title == "إِسْلَامِيَّات" || title == "أَكْمِلْ الْآيَة" || title == "أَكْمِلْ الحَدِيث") return "islam";
    return std::nullopt;
}

bool typeOnPuzzle(GameContext& context, const engine::KeyEvent& event) {
    return context.typingTarget && context.typingTarget->onKey(event);
}

// Another puzzle scene may have registered itself by now, so the pointer is cleared only while it
// still names this one.
ScenePuzzle::~ScenePuzzle() {
    if (context_.typingTarget == this) context_.typingTarget = nullptr;
}

void ScenePuzzle::create(const engine::SceneParams& params) {
    scaleRatio_ = static_cast<float>(comm::utils::scaleRatio(stage().contentWidth()));
    clue_ = params.getObject<Clue>("clue");
    crossword_ = params.getObject<Crossword>("crossword");
    currentLevelNum_ = params.getInt("levelNum").value_or(1);
    context_.platform.rewardedVideo->load();
    // Built before the check below, so a scene opened without a clue still has its way back to the
    // board.
    showHeader();
    if (!clue_ || !crossword_) {
        engine::console("scene_puzzle: opened without a clue and its board; nothing to answer");
        return;
    }
    exposedLetters_ = crossword_->getExposedLetters(*clue_);
    // Five exposed letters of a five-letter answer mean solved: no hints, no answer check, and the
    // keys hidden. With debugKey set, the clue plays as unsolved even then.
    alreadySolved_ = static_cast<int>(exposedLetters_.size()) == clue_->answerLen() &&
                     !context_.configuration.getBool(AppConfiguration::debugKey);
    const NetworkClock& clock = context_.networkClock;
    engine::SceneManager& scenes = this->scenes();
    offers_ = std::make_unique<HintOffers>(
        HintModules{
            .coinsManager = context_.coinsManager,
            .settings = context_.settings,
            .sounds = context_.sounds,
            .appScope = context_.appScope,
            .urls = context_.urls,
            .follow = context_.follow,
            .video = *context_.platform.rewardedVideo,
            .achievements = *context_.platform.achievements,
            .analytics = *context_.platform.analytics,
            .showPopup =
                [&scenes](dialogs::PopupOptions options) {
                    dialogs::popup::show(scenes, std::move(options));
                },
            .showGetHints =
                [&scenes](const std::string& method) {
                    engine::SceneParams params;
                    params.set("method", method);
                    scenes.showOverlay("popup_GetHints", {engine::SceneEffect::fade, 150, std::move(params)});
                },
            .clockSynced = [&clock] { return clock.isSynced(); }},
        currentLevelNum_, clue_->getAnswer());
    questionShare_ = std::make_unique<QuestionShare>(context_, scope(), view());
    // showHints adds its height to questionBottom_ before the cleaner and the answer entry read
    // it; called after them, it would leave them placed over the hint buttons. place() needs the
    // questionFrame_ that showQuestion fills.
    showQuestion();
    if (!alreadySolved_) {
        const Sounds& sounds = context_.sounds;
        const bool picture = clue_->isImage();
        if (!picture || !clue_->isCam()) {
            showSoundTimer_ = scope().performWithDelay(
                200, [&sounds, picture] { sounds.play(picture ? sounds.showQImg : sounds.showQTxt); }, 1,
                engine::Ref<>(view()));
        }
        showHints();
    }
    showCleanerButton();
    showAnswerEntry();
    questionShare_->place(questionFrame_, currentLevelNum_);
}

void ScenePuzzle::showHeader() {
    const float W = stage().contentWidth();
    // justSolved_ is read when the button is pressed, not now: leaving during the reveal after a
    // right answer still tells the board that the clue was solved.
    auto& header = view().add<PlayHeader>(W, context_.device.safeAreaTop, context_.settings, context_.sounds,
                                          currentLevelNum_, 37.0f, [this] { backToBoard(justSolved_); });
    headerHeight_ = header.headerHeight();
    header_ = engine::Ref<engine::Group>(header);
    auto& icon = header.add<engine::Image>("res/ui/Coins-icon.png");
    icon.x = W - 50;
    icon.y = header.middle();
    context_.sounds.setTapSound(icon);
    auto& coins = header.add<engine::Text>(
        std::to_string(context_.coinsManager.coins()),
        engine::TextStyle{context_.settings.getText(AppSettings::fontKey), 37, 0, engine::TextAlign::center});
    coins.name = "puzzle_coins";
    comm::utils::placeLeftOf(coins, icon, 8);
    coins.y = header.middle() + 4;
    coinsText_ = engine::Ref<engine::Text>(coins);
    // An invisible rectangle 160 wide, centred 80 from the right edge, takes taps for the icon and
    // the number together; with alpha 0 it is marked hit-testable so that it still receives them.
    auto& area = header.add<engine::Rect>(160, headerHeight_);
    area.name = "puzzle_coins_area";
    area.anchorY = 0;
    area.x = W - 80;
    area.alpha = 0;
    area.isHitTestable = true;
    area.addTouchListener([](const engine::TouchEvent&) { return true; });
    area.addTapListener([this](const engine::TapEvent&) {
        context_.platform.analytics->reportOnce("coinsButtonClicked");
        engine::SceneParams params;
        params.set("method", "all");
        scenes().showOverlay("popup_GetHints", {engine::SceneEffect::fade, 300, std::move(params), true});
        return true;
    });
}

void ScenePuzzle::showQuestion() {
    const float W = stage().contentWidth();
    const bool picture = clue_->isImage();
    const float questionTop = headerHeight_ + 70;
    // At a scale ratio of 1 the content is 450 high, the frame 603 wide and the title bar 603 × 15
    // / 103 = 87.8 high, which puts centerY at 87.8 + 225 = 312.8 below the frame's top.
    const float contentH = 450 * scaleRatio_;
    const float frameW = std::ceil(1.34f * contentH);
    const float clueTitleH = frameW * 15 / 103;
    const float centerY = clueTitleH + contentH / 2;

    auto& frame = view().add<engine::Group>();
    frame.name = "question_frame";
    frame.x = W / 2;
    frame.y = questionTop;
    const float panelW = picture ? frameW : frameW - 1;
    // With a scale ratio of 1, an unsolved clue's panel is 605.6 high and ends at 615.6, about 78
    // below the content, where the hint bar goes. A solved clue has no hint bar: its panel is
    // 517.8 high, centred at 293.9, and ends at 552.8, only 15 below the content.
    const float panelH = alreadySolved_ ? contentH + clueTitleH - 20 : contentH + 2 * clueTitleH - 20;
    auto& panel = frame.add<engine::Image>("res/ui/dialog_big_mid1px.png", panelW, panelH);
    panel.name = "question_panel";
    panel.y = alreadySolved_ ? centerY + 25 - clueTitleH / 2 : centerY;

    auto& bar = frame.add<engine::Image>("res/ui/Title-Rectangle2.png", frameW, clueTitleH);
    bar.y = clueTitleH / 2;
    // For a picture clue tSize sizes the title, as its question is a file path; for a text clue
    // the title stays at 50 and tSize goes to the question instead.
    const float titleSize = picture ? static_cast<float>(clue_->tSize().value_or(50)) : 50;
    auto& title = frame.add<engine::Text>(
        clue_->title(), engine::TextStyle{context_.settings.getText(AppSettings::fontKey), titleSize, 0,
                                          engine::TextAlign::center});
    title.name = "clue_title";
    title.y = bar.y;

    if (picture)
        showPictureClue(frame, centerY, frameW, contentH);
    else
        showTextClue(frame, centerY, frameW);
    // Measured from the top of the screen, while centerY counts from the top of the frame, hence
    // the added questionTop. questionWidth_ is set by the two methods above, so questionFrame_
    // cannot be filled earlier.
    questionBottom_ = questionTop + contentH + clueTitleH;
    questionFrame_ = {.contentWidth = W,
                      .questionWidth = questionWidth_,
                      .questionTop = questionTop,
                      .clueTitleHeight = clueTitleH,
                      .questionCenter = questionTop + centerY};
}

void ScenePuzzle::showTextClue(engine::Group& frame, float centerY, float frameW) {
    questionWidth_ = frameW;
    const float size = static_cast<float>(clue_->tSize().value_or(50));
    auto& question = frame.add<engine::Text>(
        clue_->getQueston(), engine::TextStyle{context_.settings.getText(AppSettings::fontKey), size,
                                               frameW - 28, engine::TextAlign::center});
    question.name = "clue_text";
    question.y = centerY;
    clueText_ = engine::Ref<engine::Text>(question);
    // Other text clues leave kind_ empty, so they have no reveal of their own and return after
    // plainReturnDelayMs.
    if (clue_->kind() == ClueKind::split)
        kind_ = std::make_unique<SplitText>(scope(), *clue_, context_.clueHintsState, question);
}

void ScenePuzzle::showPictureClue(engine::Group& frame, float centerY, float frameW, float contentH) {
    questionWidth_ = frameW - 5;
    const float boxW = frameW - 5, boxH = contentH;
    const ClueKind kind = clue_->kind();
    const std::string path = cluePicturesFolder + clue_->getQueston();
    // The camera takes the picture's path itself, so this branch needs no mask and leaves img_
    // empty. Its kind_ is made even when the picture cannot be read; the kinds below are not.
    if (kind == ClueKind::camera) {
        auto& camera = frame.add<Camera>(scope(), context_.sounds, path, boxW, boxH);
        camera.name = "clue_camera";
        camera.y = centerY;
        cam_ = engine::Ref<Camera>(camera);
        if (!camera.picture())
            engine::console("scene_puzzle: the picture " + path + " of " + clue_->clueId() +
                            " cannot be read; the camera shows its blades only");
        kind_ = std::make_unique<CameraShutter>(camera, *clue_, context_.clueHintsState,
                                                context_.configuration, alreadySolved_);
        return;
    }
    auto& masked = frame.add<engine::Group>();
    masked.name = "clue_picture";
    masked.y = centerY;
    masked.setMask(engine::Mask{.path = "res/ui/question_mask.png",
                                .width = 469,
                                .height = 350,
                                .xScale = boxW / 469,
                                .yScale = boxH / 350});
    // A map is fitted to the box multiplied by its zoom, and the mask cuts off what falls outside:
    // at zoom 2, a window of 598 × 450 looks into a fit of 1196 × 900.
    const auto zoom = static_cast<float>(kind == ClueKind::map ? MapPicture::zoomOf(*clue_) : 1);
    const imgUtils::Fitted fitted = imgUtils::fitIn(stage(), masked, path, boxW * zoom, boxH * zoom, 0, 0);
    if (!fitted.image) {
        // With nothing drawn there is nothing for the kind's hint to uncover: its button does nothing.
        engine::console("scene_puzzle: the picture " + path + " of " + clue_->clueId() +
                        " cannot be read; the frame stays empty");
        return;
    }
    engine::Image& image = *fitted.image;
    image.name = "clue_image";
    img_ = engine::Ref<engine::Image>(image);
    ClueHintsState& state = context_.clueHintsState;
    switch (kind) {
        case ClueKind::doubled:
        case ClueKind::equation:
            kind_ = std::make_unique<DoubledPicture>(scope(), *clue_, state, masked, image, boxW, boxH);
            break;
        case ClueKind::map:
            kind_ = std::make_unique<MapPicture>(scope(), *clue_, state, image, fitted.scale);
            break;
        case ClueKind::flag:
            kind_ = std::make_unique<FlagPicture>(scope(), *clue_, state, image);
            break;
        case ClueKind::shadow:
            kind_ = std::make_unique<ShadowPicture>(scope(), *clue_, state, image);
            break;
        default:
            break;
    }
}

void ScenePuzzle::showHints() {
    auto& bar = view().add<HintBar>(
        stage(), *clue_,
        HintBarLayout{.contentWidth = stage().contentWidth(),
                      .questionWidth = questionWidth_,
                      .questionBottom = questionBottom_,
                      .font = context_.settings.getText(AppSettings::fontKey)},
        [this] { revealLetterClicked(); }, [this] { rightHintClicked(); });
    bar.name = "hint_bar";
    hintBar_ = engine::Ref<HintBar>(bar);
    hintHeight_ = bar.hintHeight();
    questionBottom_ += hintHeight_;
}

void ScenePuzzle::revealLetterClicked() {
    if (!keyboard_) return;
    // The hint lives on the stack for this one call, so anything needed later, for instance once a
    // popup is answered, must be taken out of it before offerHint returns.
    RevealHint hint(*clue_, *keyboard_, *crossword_, context_.configuration, context_.random,
                    offers_->completedFn());
    offerHint(hint);
}

void ScenePuzzle::rightHintClicked() {
    const HintBar* bar = hintBar_.get();
    if (!bar || !keyboard_) return;
    if (bar->rightHint() == HintChoice::remove) {
        RemoveHint hint(*clue_, *keyboard_, context_.configuration, context_.random, offers_->completedFn());
        offerHint(hint);
    } else if (kind_) {
        KindHint hint(*kind_, context_.configuration, offers_->completedFn());
        offerHint(hint);
    }
}

// Once a right answer is in, the holder must keep it until the scene goes back to the board.
void ScenePuzzle::offerHint(Hint& hint) {
    // leaving_ covers the slide back to the board, when a hint would come too late to be used.
    if (answerAccepted_ || leaving_ || !offers_) return;
    offers_->offerHint(hint);
}

void ScenePuzzle::showCleanerButton() {
    const float W = stage().contentWidth();
    auto& cleaner = view().add<engine::Image>("res/ui/delete.png", 40, 40);
    cleaner.name = "puzzle_cleaner";
    cleaner.x = W / 2;
    cleaner.y = questionBottom_ + 25;
    cleaner.alpha = 0;
    cleaner_ = engine::Ref<engine::Image>(cleaner);
    // The tap area is 60 × 40 around an icon of 40 × 40. A tap fades the icon at once instead of
    // waiting for its timer.
    imgUtils::addTouchArea(context_.sounds, {.object = cleaner,
                                             .widthMult = 1.5f,
                                             .heightMult = 1,
                                             .onTap =
                                                 [this] {
                                                     if (keyboard_) keyboard_->clearWord();
                                                     hideCleaner();
                                                 },
                                             .parent = view()});
}

void ScenePuzzle::showCleaner() {
    engine::Image* cleaner = cleaner_.get();
    if (!cleaner) return;
    // Stops a fade-out still running, which would pull against the new fade-in.
    scope().cancelAll(*cleaner);
    scope().to(*cleaner, {.alpha = 1, .xScale = 1, .yScale = 1, .time = 200});
    // Each wrong answer starts the 1200 ms anew. Left running, the timer of a showing 1000 ms old
    // would hide the icon 200 ms from now.
    scope().cancel(cleanerTimer_);
    cleanerTimer_ = scope().performWithDelay(
        1200, [this] { hideCleaner(); }, 1, engine::Ref<>(*cleaner));
}

// The tap and the timer may both call this for one showing; the second call only repeats the fade
// towards the same end values.
void ScenePuzzle::hideCleaner() {
    engine::Image* cleaner = cleaner_.get();
    if (!cleaner) return;
    scope().cancelAll(*cleaner);
    scope().to(*cleaner, {.alpha = 0, .xScale = 0.8f, .yScale = 0.8f, .time = 200});
}

void ScenePuzzle::showAnswerEntry() {
    const float W = stage().contentWidth(), H = stage().contentHeight();
    const std::vector<std::string> letters =
        buildKeybordLetters(clue_->getAnswer(), clue_->getAnswerExtra(), context_.random);
    // The grid of keys depends on the number of letters, so they are drawn up before the layout.
    const AnswerEntryLayout layout = layoutAnswerEntry(W, H, questionBottom_, context_.device.safeAreaBottom,
                                                       static_cast<int>(letters.size()), scaleRatio_);
    auto& holder = view().add<WordHolder>(stage(), layout.holderCenterX, layout.holderCenterY,
                                          layout.holderWidth, layout.holderHeight, clue_->answerLen(),
                                          answerWordLengths(clue_->getAnswer()));
    holder.name = "word_holder";
    auto& keys = view().add<Keys>(scope(), layout.keysCenterX, layout.keysCenterY, layout.keysWidth,
                                  layout.keysHeight, layout.keyRows, layout.keyCols, letters,
                                  context_.settings.getText(AppSettings::lettersFont));
    keys.name = "keys";
    Keyboard::FullAnswerFn onFull;
    // A solved clue gets an empty callback: its holder is about to be filled with the whole
    // answer, and that must not credit the clue or start another return.
    if (!alreadySolved_) onFull = [this](const std::string& value) { onfullAnswer(value); };
    keyboard_ = std::make_unique<Keyboard>(scope(), context_.sounds, keys, holder, std::move(onFull));
    keyboard_->lettersToHolder(exposedLetters_, true);
    if (alreadySolved_)
        keyboard_->hideAllKeys();
    else
        keyboard_->animateIn();
}

void ScenePuzzle::onfullAnswer(const std::string& value) {
    if (value == clue_->getAnswer(true)) {
        // Both flags are set at once rather than in rightAnswer: during the 500 ms wait, the back
        // key or a hint could otherwise disturb an answer already accepted.
        scenes().nav.backDisabled = true;
        answerAccepted_ = true;
        // Credited before the delay, so the credit stands even if willHide cancels correctTimer_.
        creditQuestionType();
        correctTimer_ = scope().performWithDelay(
            500, [this] { rightAnswer(); }, 1, engine::Ref<>(view()));
    } else {
        wrongTimer_ = scope().performWithDelay(
            500, [this] { wrongAnswer(); }, 1, engine::Ref<>(view()));
    }
}

void ScenePuzzle::wrongAnswer() {
    showCleaner();
    if (keyboard_) keyboard_->wrongAnimate();
    context_.sounds.play(context_.sounds.wrongWord);
}

void ScenePuzzle::rightAnswer() {
    int delay = plainReturnDelayMs;
    if (kind_) {
        // The kind decides how long its reveal lasts and hands over the timers that drive it; they
        // are kept so that willHide can stop a reveal under way.
        SolveReveal reveal = kind_->solveReveal();
        delay = reveal.returnDelayMs;
        revealTimers_.insert(revealTimers_.end(), reveal.timers.begin(), reveal.timers.end());
    }
    context_.sounds.play(context_.sounds.correctWord);
    if (keyboard_) keyboard_->correctAnimate();
    // The crossword learns of the answer before the return is scheduled, so leaving by the header
    // during the reveal does not lose it.
    crossword_->clueSolved(*clue_);
    if (currentLevelNum_ == 1 || currentLevelNum_ == 2)
        context_.platform.analytics->reportOnce(std::to_string(currentLevelNum_) + "_sol_" +
                                                clue_->getAnswer());
    justSolved_ = true;
    returnTimer_ = scope().performWithDelay(
        delay, [this] { backToBoard(true); }, 1, engine::Ref<>(view()));
}

void ScenePuzzle::creditQuestionType() {
    // firstOpen_ holds what questionOpened returned in didShow, so a clue it reports as opened
    // before earns nothing, even when answered right.
    if (!firstOpen_) return;
    if (auto type = questionType(*clue_)) context_.platform.achievements->firstOpenSolved(*type);
}

void ScenePuzzle::backToBoard(bool solved) {
    // The header's button and returnTimer_ can both end up here; the first call wins, and a later
    // one must not start another transition.
    if (leaving_) return;
    leaving_ = true;
    // Drops the parameters willShow left for the back key, which name the clue without a solved
    // value; this transition carries its own.
    scenes().nav.returnParams.reset();
    engine::SceneParams params;
    if (clue_) params.set("clue", clue_);
    params.set("solved", solved);
    scenes().gotoScene("scene_board", {engine::SceneEffect::slideRight, 150, std::move(params)});
}

// Takes the press of a key, not its release, and returns false whenever the key was not used: on a
// solved clue, while leaving, or under an open overlay.
bool ScenePuzzle::onKey(const engine::KeyEvent& event) {
    if (event.phase != engine::KeyPhase::down || !keyboard_ || alreadySolved_ || leaving_) return false;
    if (scenes().overlay()) return false;
    if (event.keyName == "backspace") return keyboard_->backspace();
    bool typed = false;
    // One key may stand for several letters. typeLetter comes first in the condition so that each
    // of them is tried; with typed in front, the first success would skip the rest.
    for (const std::string& letter : typedLetters(event.keyName, event.shift))
        typed = keyboard_->typeLetter(letter) || typed;
    return typed;
}

void ScenePuzzle::willShow() {
    // Coins can change while the scene is up, for instance through a hint, so the number follows
    // the event; the text is looked up each time in case it is gone.
    scope().on<OnCoinsChanged>([this](const OnCoinsChanged& event) {
        if (engine::Text* text = coinsText_.get()) text->setText(std::to_string(event.newTotal));
    });
    engine::NavigationState& nav = scenes().nav;
    nav.returnTo = "scene_board";
    engine::SceneParams back;
    if (clue_) back.set("clue", clue_);
    nav.returnParams = std::move(back);
    context_.typingTarget = this;
}

void ScenePuzzle::didShow() {
    context_.platform.crashLog->log("scene_puzzle did show");
    context_.platform.analytics->showScene(puzzleSceneName);
    context_.platform.banners->hide();
    context_.platform.analytics->reportOnce("2PuzzleOpen");
    if (clue_) firstOpen_ = context_.platform.achievements->questionOpened(currentLevelNum_, clue_->clueId());
    if (offers_) offers_->resetVisit();
    // header_ is kept as a plain group, so the cast is needed to reach middle(). By now
    // questionBottom_ includes the hint bar, and a scene without a clue has no questionShare_ and
    // skips this.
    auto* header = dynamic_cast<PlayHeader*>(header_.get());
    if (questionShare_ && header)
        questionShare_->buildShareHeader(*header, headerHeight_, header->middle(), questionBottom_);
}

void ScenePuzzle::willHide() {
    engine::Scope& timers = scope();
    // After an exit that did not go through backToBoard, leaving_ is still false, and a return
    // timer left running could start another transition from a scene already left.
    for (engine::TimerId id : {correctTimer_, wrongTimer_, showSoundTimer_, returnTimer_}) timers.cancel(id);
    for (engine::TimerId id : revealTimers_) timers.cancel(id);
    revealTimers_.clear();
    if (context_.typingTarget == this) context_.typingTarget = nullptr;
}

void ScenePuzzle::didHide() {
    context_.platform.analytics->hideScene(puzzleSceneName);
    scenes().removeHidden();
}

}  // namespace play
