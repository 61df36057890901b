/*
 * Turns newly solved clues into stars, reports and the celebration on screen. Progress is updated
 * first, which records the star counts before and after and any pack that opened; the effects then
 * read those records, fly the stars into the header and choose at most one announcement. The
 * announcements animate on the screen's scope, while the rank request uses the app's scope, and
 * its answer is saved in the settings for a card to read. The reminder notifications and the two
 * small rules for previews and rank are free functions that need no such object.
 */
#include "scenes/level_completion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "config/app_configuration.h"
#include "dialogs/image_button.h"
#include "engine/anim/easing.h"
#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/crossword.h"
#include "model/crossword_db.h"
#include "model/level_progress.h"
#include "model/level_stars.h"
#include "model/string_utils.h"
#include "model/ui_texts.h"
#include "platform/services.h"
#include "scenes/game_context.h"
#include "storage/app_settings.h"
#include "ui/colors.h"
#include "ui/comm_utils.h"
#include "ui/sounds.h"

namespace play {
namespace {

constexpr float rankLineMargin = 40;  // between the rank line and the card's side, before scaling

}  // namespace

// Counts characters through the string helpers, not bytes. An answer of eight letters shows three,
// then five, each followed by two underscores, then all eight. One of four letters is already
// whole at step 2, and the underscores do not tell how many letters are left.
std::string answerPreview(const std::string& answer, int step) {
    const int total = stringUtils::charCount(answer);
    const int count = step == 1 ? 3 : step == 2 ? 5 : total;
    if (count >= total) return answer;
    return stringUtils::firstChars(answer, count) + "__";
}

// Despite its name, rankOnLevel holds a star total: the one refreshRank saved with the rank. The
// rank may be up to five stars old: with 20 stars one saved at 15 still shows, one saved at 14
// does not. The minimum of six keeps a saved value of 0 from passing, as it otherwise would for
// any total up to five.
bool showRankLine(bool starsWentUp, bool showRankInGame, int totalStars, int rankOnLevel) {
    return starsWentUp && showRankInGame && totalStars - 5 <= rankOnLevel && totalStars >= 6;
}

void makeLocalNotification(platform::Notifications& notifications, const Clue& clue) {
    // Pending reminders go first, so that those scheduled below, about this clue, are not added to
    // older ones.
    notifications.cancelLocal();
    std::string prefix;
    if (clue.isImage()) {
        prefix = uiTexts::pictureReminder(clue.title());
    } else {
        // A long question is cut to its first 30 characters; a picture clue has its title instead.
        prefix = uiTexts::questionReminder(stringUtils::firstChars(clue.getQueston(), 30));
    }
    constexpr int day = 86400;
    // Ten minutes short of 3, 7 and 14 days, in seconds: 258600, 604200 and 1209000. Each later
    // reminder reveals more of the answer.
    const int after[] = {3 * day - 600, 7 * day - 600, 14 * day - 600};
    for (int step = 1; step <= 3; ++step)
        notifications.scheduleLocal({after[step - 1], prefix + answerPreview(clue.getAnswer(), step)});
}

// Keeps references to all but the level, the scale and the callback, so the context, scope, view
// and board must outlive this object.
LevelCompletion::LevelCompletion(GameContext& context, engine::Scope& scope, engine::Group& view, int level,
                                 Crossword& board, float scaleRatio, std::function<void()> leaveToLevels)
    : context_(context),
      scope_(scope),
      view_(view),
      level_(level),
      board_(board),
      scaleRatio_(scaleRatio),
      leaveToLevels_(std::move(leaveToLevels)) {}

// Call it before newSolvedEffects, which plays what is stored here. When no star was gained it
// returns early and stores nothing.
void LevelCompletion::updateProgress() {
    AppSettings& settings = context_.settings;
    // Read before the progress update, which can change the setting; comparing it with the value
    // read afterwards shows whether this level moved the furthest solved one.
    const int maxSolvedBefore = static_cast<int>(settings.getInt(AppSettings::maxSolvedLevelKey));
    const StarsProgress progress = context_.levelProgress.updateProgress(level_, board_);
    if (!progress.gained()) return;
    platform::Analytics& analytics = *context_.platform.analytics;
    platform::GameNetwork& network = *context_.platform.gameNetwork;
    platform::Achievements& achievements = *context_.platform.achievements;
    const int maxSolved = static_cast<int>(settings.getInt(AppSettings::maxSolvedLevelKey));
    if (maxSolved != maxSolvedBefore)
        analytics.report("Progress", "Solved", "level_" + std::to_string(level_));
    if (progress.openedNewPack)
        newGroupOpened_ = static_cast<int>(settings.getInt(AppSettings::maxOpenedPack));

    const int total = context_.levelStars.total();
    // Reports the star total once the furthest solved level gets its first stars; later gains on
    // the same level start from a count above zero and are left out.
    if (progress.oldStars == 0 && level_ == maxSolved)
        analytics.report("StarsAgg", "level_" + std::to_string(level_), std::to_string(total));
    if (progress.newStars == LevelStars::maxStars) achievements.allQuestionsSolved(level_);
    // Only the leaderboard score and the star achievements depend on the connection; the
    // achievement for a fully solved level is handed over either way.
    if (network.isConnected()) {
        network.setHighScore(context_.configuration.getText(AppConfiguration::leaderBoardId), total);
        achievements.updateStars(total);
    }
    // Both are set together, so newSolvedEffects may read the old count whenever the new one is
    // present.
    oldStars_ = progress.oldStars;
    newStars_ = progress.newStars;
}

// Stars come first, then at most one announcement: the card for a solved board, else the banner
// for a new pack, else the one for a new level. A pack opened by solving the board is passed to
// the card instead of getting its own banner. A solved board without new stars shows nothing.
void LevelCompletion::newSolvedEffects(const std::array<engine::Ref<engine::Image>, 3>& headerStars) {
    if (newStars_) grantStar(*oldStars_, *newStars_, headerStars);
    board_.updateNumOfSolvedClues();
    if (board_.isSolved()) {
        if (newStars_) showLevelCompleted(newGroupOpened_);
    } else if (newGroupOpened_) {
        showNewGroupOpened();
    } else if (newStars_ == 1) {
        // An empty newStars_ compares unequal to 1, so this needs no separate test; it holds only
        // when the level now has exactly one star.
        showNewLevelOpened();
    }
}

void LevelCompletion::grantStar(int oldStars, int newStars,
                                const std::array<engine::Ref<engine::Image>, 3>& headerStars) {
    engine::Scope& transitions = scope_;
    // Here i is the star's place counted from 1 and k its turn. Going from one star to three flies
    // star 2 at once and star 3 after 300 ms, so the flights of a second each overlap. A count
    // above three is cut off, as the header has three stars.
    for (int i = oldStars + 1, k = 0; i <= newStars && i <= 3; ++i, ++k) {
        engine::Image* old = headerStars[static_cast<std::size_t>(i - 1)].get();
        // The header may have been taken down by now. A skipped star still uses up its turn in the
        // delays.
        if (!old || !old->parent()) continue;
        // Drawn from art ten times the header star's size, so that it is sharp at the start of its
        // flight; once it has landed it takes the header's own picture.
        auto& star =
            old->parent()->add<engine::Image>("res/ui/starFilled_fly.png", old->width(), old->height());
        star.name = "granted_star_" + std::to_string(i);
        star.x = old->x;
        star.y = old->y;
        // The new star stands exactly over the old one, which is hidden rather than removed.
        old->isVisible = false;
        transitions.from(star, {.alpha = 0,
                                .xScale = 10,
                                .yScale = 10,
                                .rotation = 70,
                                .time = 1000,
                                .delay = 300 * k,
                                .onComplete = [landed = engine::Ref<engine::Image>(star)] {
                                    if (engine::Image* done = landed.get())
                                        done->setPath("res/ui/starFilled.png");
                                }});
    }
}

// A banner that slides in from the right for a second, stands for another, and leaves to the left
// in 1.2 seconds, after which it removes itself: gone after about 3.2 seconds.
void LevelCompletion::showNewLevelOpened() {
    engine::Stage& stage = context_.stage;
    engine::Scope& scope = scope_;
    const float W = stage.contentWidth(), H = stage.contentHeight();
    auto& group = view_.add<engine::Group>();
    group.name = "new_level_banner";
    group.x = W / 2;
    group.y = 5 * H / 6;
    constexpr float boxW = 450, boxH = 250, margin = 25;
    auto& box = group.add<engine::RoundedRect>(boxW, boxH, 10);
    box.name = "new_level_box";
    box.fillColor = colors::toRGB(colors::darkBlue);
    // On one line the text is wider than the box, and white on the light background it would
    // lose its ends; it wraps inside instead.
    auto& text = group.add<engine::Text>(
        uiTexts::newLevelOpened, engine::TextStyle{context_.settings.getText(AppSettings::fontKey), 42,
                                                   boxW - 2 * margin, engine::TextAlign::center});
    text.name = "new_level_text";
    context_.sounds.play(context_.sounds.unlockLevel);
    // The later steps reach the banner through this reference and do nothing if it has already
    // gone.
    engine::Ref<engine::Group> ref(group);
    // Starts 450 beyond the right edge, while the box reaches only 225 from its centre, so it
    // begins fully off screen; the exit goes well past the left edge.
    scope.from(group, {.x = W + 450, .time = 1000, .easing = engine::easing::outQuad});
    scope.performWithDelay(
        2000,
        [&scope, ref, W] {
            if (engine::Group* g = ref.get())
                scope.to(*g,
                         {.x = -W - 450, .time = 1200, .easing = engine::easing::inQuad, .onComplete = [ref] {
                              if (engine::Group* done = ref.get()) done->removeSelf();
                          }});
        },
        1, ref);
}

void LevelCompletion::showNewGroupOpened() {
    engine::Stage& stage = context_.stage;
    engine::Scope& scope = scope_;
    auto& banner = view_.add<engine::Image>("res/ui/New-pack.png");
    banner.name = "new_pack_banner";
    banner.x = stage.contentWidth() / 2;
    banner.y = stage.contentHeight() / 2;
    context_.sounds.play(context_.sounds.groupOpened);
    engine::Ref<engine::Image> ref(banner);
    scope.from(banner,
               {.xScale = 0.001f, .yScale = 0.001f, .time = 700, .easing = engine::easing::inOutQuad});
    // Counted from the call, not from the end of the 700 ms growth, so the banner rests for 1.3
    // seconds before it fades, and is removed after about 2.4.
    scope.performWithDelay(
        2000,
        [&scope, ref] {
            if (engine::Image* b = ref.get())
                scope.to(*b, {.alpha = 0,
                              .xScale = 0.7f,
                              .yScale = 0.7f,
                              .time = 400,
                              .easing = engine::easing::inQuad,
                              .onComplete = [ref] {
                                  if (engine::Image* done = ref.get()) done->removeSelf();
                              }});
        },
        1, ref);
}

// Asks for the player's entry on the leaderboard and saves its rank with the star total it belongs
// to. Nothing waits for the answer: showLevelCompleted reads the settings right after asking, so
// an answer that comes later serves a later card.
void LevelCompletion::refreshRank(int total) {
    platform::GameNetwork& network = *context_.platform.gameNetwork;
    if (!network.isConnected()) return;
    AppSettings& settings = context_.settings;
    // The answer may come after the board has gone; it only writes the app's settings.
    network.loadLocalPlayerScore(
        context_.configuration.getText(AppConfiguration::leaderBoardId),
        context_.appScope.guard([&settings, total](const platform::PlayerScore& entry) {
            // Failures and entries without a rank leave the saved pair as it was. So does a score
            // two or more above the total here: with 20 stars an entry of 21 is accepted and one
            // of 22 is not.
            if (entry.errorType || !entry.rank || entry.score >= total + 2) return;
            settings.set(AppSettings::rankNum, *entry.rank);
            settings.set(AppSettings::rankOnLevel, total);
        }));
}

// Builds the whole card in one pass, with delays that stage its parts. Coordinates inside the card
// run from its origin near the top, and the order matters: the height is final only once the rank
// line is decided, and the lines are spread only after all of them have been measured.
void LevelCompletion::showLevelCompleted(std::optional<int> openedPack) {
    engine::Stage& stage = context_.stage;
    engine::Scope& transitions = scope_;
    AppSettings& settings = context_.settings;
    const AppConfiguration& configuration = context_.configuration;
    const Sounds& sounds = context_.sounds;
    const float W = stage.contentWidth(), H = stage.contentHeight(), s = scaleRatio_;
    const std::string font = settings.getText(AppSettings::fontKey);
    float cardH = 391 * s;
    const float cardW = 618 * s;
    const int total = context_.levelStars.total();
    const bool rankInGame = configuration.getBool(AppConfiguration::showRankInGame);

    auto& veil = view_.add<engine::Rect>(W, H);
    veil.name = "completion_veil";
    veil.x = W / 2;
    veil.y = H / 2;
    veil.fillColor = engine::Color::black();
    veil.alpha = 0;
    // Returns true for every touch, so that the board under the veil does not get it.
    veil.addTouchListener([](const engine::TouchEvent&) { return true; });
    transitions.to(veil, {.alpha = 0.4f, .time = 400});

    auto& card = view_.add<engine::Group>();
    card.name = "completion_card";
    card.x = W / 2;
    // Uses the height without the rank line, so the card's origin is the same with or without it
    // and the extra room is added below.
    card.y = H / 2 - 2 * cardH / 3;
    if (rankInGame) refreshRank(total);

    const bool showRank = showRankLine(newStars_.has_value(), rankInGame, total,
                                       static_cast<int>(settings.getInt(AppSettings::rankOnLevel)));
    // Everything laid out from here on uses the enlarged height, so this must come before the
    // body, the pack and the button.
    if (showRank) cardH += 160 * s;

    // The band and the foot reach a little over the body, so that no seam line shows where the
    // pieces of the card meet.
    constexpr float seamOverlap = 4;
    // The body runs from 30 above the card's origin to 30 short of cardH. At a scale of 1 without
    // a rank line that is -30 to 361, with the band above and the foot below.
    const float bodyY = cardH / 2 - 30;
    auto& mid = card.add<engine::Image>("res/ui/dialog_big_mid1px.png", cardW, cardH);
    mid.name = "completion_body";
    mid.y = bodyY;
    const float topH = cardW * 85 / 762, bottomH = cardW * 41 / 762;
    auto& top = card.add<engine::Image>("res/ui/dialog_big_top.png", cardW, topH);
    top.y = bodyY - cardH / 2 - topH / 2 + seamOverlap;
    auto& bottom = card.add<engine::Image>("res/ui/dialog_big_bott.png", cardW, bottomH);
    bottom.y = bodyY + cardH / 2 + bottomH / 2 - seamOverlap;

    if (openedPack) {
        auto& pack = card.add<engine::Image>("res/ui/New-pack.png");
        pack.name = "completion_new_pack";
        pack.y = cardH + 240;
        transitions.from(pack, {.xScale = 0.01f, .yScale = 0, .time = 400, .delay = 2500});
    }

    // The stars sit on the band at the top of the card.
    const float starSize = 100 * s;
    // All three are filled whatever was gained now, since the card is shown only for a solved
    // board. They stand at -105, 0 and 105 times the scale, and the full ones grow over the empty
    // ones after 1000, 1300 and 1600 ms.
    for (int i = 1; i <= 3; ++i) {
        auto& empty = card.add<engine::Image>("res/ui/starEmpty.png", starSize, starSize);
        empty.x = static_cast<float>(i - 2) * 105 * s;
        empty.y = top.y;
        auto& full = card.add<engine::Image>("res/ui/star_100.png", starSize, starSize);
        full.name = "completion_star_" + std::to_string(i);
        full.x = empty.x;
        full.y = empty.y;
        transitions.from(full, {.xScale = 0.0001f,
                                .yScale = 0.0001f,
                                .time = 600,
                                .delay = 700 + 300 * i,
                                .easing = engine::easing::outBack});
    }
    transitions.performWithDelay(
        300, [&sounds] { sounds.play(sounds.levelFinished); }, 1, engine::Ref<>(card));

    const float textWidth = cardW - 60 * s;
    auto& bravo =
        card.add<engine::Text>(uiTexts::bravo, engine::TextStyle{font, 90, 0, engine::TextAlign::center});
    bravo.name = "completion_title";
    comm::utils::fitText(bravo, textWidth, 130 * s);

    // Two transitions because growth and rise have different easings: the card speeds up as it
    // grows and slows down as it rises.
    transitions.from(card, {.xScale = 0.1f, .yScale = 0.1f, .time = 700, .easing = engine::easing::inQuad});
    transitions.from(card, {.y = card.y + 150, .time = 700, .easing = engine::easing::outQuad});

    auto& gift = card.add<engine::Text>(uiTexts::giftLine(LevelProgress::threeStarsCoins),
                                        engine::TextStyle{font, 42, 0, engine::TextAlign::center});
    gift.name = "completion_gift";
    comm::utils::fitText(gift, textWidth, 80 * s);

    // The lines in order down the card, each as high as its letters (one em): title, rank.
    std::vector<std::pair<engine::DisplayObject*, float>> lines{{&bravo, bravo.style().size}};
    if (showRank) {
        // Label and number are one line: it shrinks as one when it would leave the card.
        auto& line = card.add<engine::Group>();
        line.name = "completion_rank_line";
        auto& label = line.add<engine::Text>(
            uiTexts::rankLabel, engine::TextStyle{settings.getText(AppSettings::lightNumbersFont), 54, 0,
                                                  engine::TextAlign::center});
        label.name = "completion_rank_label";
        const int rankNum = static_cast<int>(settings.getInt(AppSettings::rankNum));
        // The count runs down to the rank from a multiple of it, smaller for larger ranks: 5
        // starts at 50, 50 at 150 and 200 at 400.
        const double start = rankNum * (rankNum < 10 ? 10 : rankNum < 100 ? 3 : 2);
        // Measured at the count's first and widest value.
        auto& number = line.add<engine::Text>(
            std::to_string(static_cast<int>(start)),
            engine::TextStyle{settings.getText(AppSettings::numbersFont), 52, 0, engine::TextAlign::center});
        number.name = "completion_rank";
        // Label on the right, number on its left, with a tenth of the number's width between them.
        // For a label 200 wide and a number 100 wide the centres are at 60 and -100.
        label.x = 0.6f * number.width();
        number.x = label.x - label.width() / 2 - 0.6f * number.width();
        // How far the line extends from its centre on the longer side, as scaling works from
        // there: 160 in that example, against a room of 269 at a scale of 1.
        const float reach = std::max(label.x + label.width() / 2, number.width() / 2 - number.x);
        const float room = cardW / 2 - rankLineMargin * s;
        if (reach > room) line.xScale = line.yScale = room / reach;
        lines.push_back({&line, std::max(label.style().size, number.style().size) * line.yScale});
        // Emptied only after the measuring above; the digits come back with the first update of
        // the count.
        number.setText("");
        transitions.from(label, {.alpha = 0,
                                 .xScale = 2.2f,
                                 .yScale = 2.2f,
                                 .time = 1500,
                                 .delay = 800,
                                 .easing = engine::easing::outBack});
        transitions.from(number, {.alpha = 0,
                                  .xScale = 0.5f,
                                  .yScale = 0.5f,
                                  .time = 500,
                                  .delay = 500,
                                  .easing = engine::easing::outBack});
        // Values between are rounded to whole numbers, and the run ends on the rank itself. It
        // starts 1.5 seconds in, after the number has finished growing.
        transitions.animate({.from = start,
                             .to = static_cast<double>(rankNum),
                             .time = 1500,
                             .delay = 1500,
                             .easing = engine::easing::inOutCubic,
                             .onUpdate =
                                 [ref = engine::Ref<engine::Text>(number)](double value) {
                                     char digits[32];
                                     std::snprintf(digits, sizeof digits, "%d",
                                                   static_cast<int>(std::lround(value)));
                                     if (engine::Text* t = ref.get()) t->setText(digits);
                                 }},
                            engine::Ref<>(number));
    }
    // Starts to fade just as the button starts to appear.
    transitions.to(gift, {.alpha = 0, .time = 300, .delay = 1400});

    const float buttonH = cardW * 102 / 618;
    // The lines that stay spread with equal room above, between and below them from the stars on
    // the band to the button; the gift line, gone after a moment, stands in the middle of the room
    // under them, clear of the button.
    const float roomTop = top.y + starSize / 2, roomBottom = cardH - buttonH;
    float used = 0;
    for (const auto& line : lines) used += line.second;
    // At a scale of 1 with the title alone the room runs from about -10.5 to 289; less 90 for the
    // title and split in two, the gap is about 104.7, which puts the title's centre near 139.
    // Lines too tall for the room get a gap of zero and stack without overlapping each other.
    const float gap = std::max(0.0f, (roomBottom - roomTop - used) / static_cast<float>(lines.size() + 1));
    float lineTop = roomTop + gap;
    for (const auto& [line, height] : lines) {
        line->y = lineTop + height / 2;
        lineTop += height + gap;
    }
    gift.y = roomBottom - gap / 2;

    auto& next = card.add<dialogs::ImageButton>(stage, "res/ui/ok-Rectangle-1.png",
                                                "res/ui/ok-Rectangle-2.png", cardW, buttonH);
    next.name = "completion_next";
    next.y = cardH - buttonH / 2;
    transitions.from(next, {.alpha = 0, .xScale = 0.01f, .time = 300, .delay = 1400});
    auto& nextText =
        card.add<engine::Text>(uiTexts::next, engine::TextStyle{font, 50, 0, engine::TextAlign::center});
    nextText.name = "completion_next_text";
    nextText.y = next.y - 4;
    // Squeezed to a sliver the label would draw a thin bar across the gift line until it grows.
    transitions.from(nextText, {.alpha = 0, .xScale = 0.01f, .time = 400, .delay = 1500});
    next.onPress = [&sounds](const engine::TouchEvent&) { sounds.play(sounds.tap); };
    // Leaves at once, without waiting for the card to shrink. The handler holds this object, which
    // must therefore live as long as the button.
    next.onRelease = [this, &transitions,
                      cardRef = engine::Ref<engine::Group>(card)](const engine::TouchEvent&) {
        if (engine::Group* c = cardRef.get()) transitions.to(*c, {.xScale = 0, .yScale = 0, .time = 600});
        if (leaveToLevels_) leaveToLevels_();
    };

    const int crossLevelRate = static_cast<int>(configuration.getInt(AppConfiguration::crossLevelRate));
    // The setting is a place within each run of nine levels, not a frequency: level 10 is place 1
    // and level 18 is place 9, so a value of 9 picks levels 9, 18 and 27. A value outside 1 to 9
    // shows no banner.
    if ((level_ - 1) % 9 + 1 == crossLevelRate) {
        context_.platform.houseAds->showBanner(view_, {.x = W / 2,
                                                       .y = 0.72f * H,
                                                       .from = "bottom",
                                                       .showAfter = 600,
                                                       .hideAfter = 5000,
                                                       .textColor = "#ffffffff",
                                                       .height = 450});
    }
    // Last, because the banner is given the same view and the card has to end up in front of it.
    card.DisplayObject::toFront();
}

}  // namespace play
