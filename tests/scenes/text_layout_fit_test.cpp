// Every screen with its real texts at their real sizes, on every device profile: no text runs
// into a text or a picture beside it, none leaves the panel it is drawn on, none leaves the
// screen's sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/popup.h"
#include "hints/split_text.h"
#include "model/clue.h"
#include "model/crossword.h"
#include "model/string_utils.h"
#include "model/ui_texts.h"
#include "scenes/game_world.h"
#include "scenes/scene_levels.h"
#include "scenes/scene_packs.h"
#include "ui/device_profiles.h"

namespace nav {
namespace {

using game_testing::GameWorld;
using game_testing::WorldOptions;

// Slack for the comparisons in Box, in the same units as the boxes, so that rounding is not
// reported as a fault.
constexpr float tolerance = 1;

struct Box {
    float x0, y0, x1, y1;
    // Each side may stick out by the tolerance: a box from -1 to 101 still counts as inside one
    // from 0 to 100.
    bool inside(const Box& outer) const {
        return x0 >= outer.x0 - tolerance && y0 >= outer.y0 - tolerance && x1 <= outer.x1 + tolerance &&
               y1 <= outer.y1 + tolerance;
    }
    // The shared strip must be wider than the tolerance on both axes. Spans 0 to 10 and 9 to 20
    // share exactly 1 and do not overlap; boxes that merely touch do not either.
    bool overlaps(const Box& other) const {
        return std::min(x1, other.x1) - std::max(x0, other.x0) > tolerance &&
               std::min(y1, other.y1) - std::max(y0, other.y0) > tolerance;
    }
    // Fractions are cut off, so a message can show two equal edges where the real ones differ by
    // almost a unit.
    std::string describe() const {
        return "[" + std::to_string(static_cast<int>(x0)) + "," + std::to_string(static_cast<int>(y0)) +
               " – " + std::to_string(static_cast<int>(x1)) + "," + std::to_string(static_cast<int>(y1)) +
               "]";
    }
};

Box boxOf(const engine::DisplayObject& object) {
    const engine::Bounds b = object.contentBounds();
    return {b.xMin, b.yMin, b.xMax, b.yMax};
}

// The part of a text's box its letters fill: the widest line across, one em a line down (the
// layout box adds the font's generous line gaps above and below).
Box inkBox(const engine::Text& text) {
    const Box layout = boxOf(text);
    // The factor by which the text is drawn larger or smaller than its own layout, zoom of its
    // parents included. A text without width would divide by zero and gets 1.
    const float scale = text.width() > 0 ? (layout.x1 - layout.x0) / text.width() : 1;
    const float cx = (layout.x0 + layout.x1) / 2, cy = (layout.y0 + layout.y1) / 2;
    // Measured outwards from the middle of the layout box. With a layout 200 wide drawn at 100,
    // the scale is 0.5; two lines of size 20 whose widest is 120 then give an ink box 60 wide and
    // 20 high.
    const float halfWidth = text.textWidth() * scale / 2;
    const float halfHeight = text.style().size * std::max(text.lines(), 1) * scale / 2;
    return {cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
}

// Looks at the object's own alpha only; a transparent item would otherwise be reported for running
// into something the player cannot see.
bool shows(const engine::DisplayObject& object) {
    return object.worldVisible() && !object.isRemoved() && object.alpha > 0;
}

// Falls back from the text itself to the picture's path and then to the name, so that a failure
// message points at something that can be found.
std::string label(const engine::DisplayObject& object) {
    if (auto* text = dynamic_cast<const engine::Text*>(&object)) return "\"" + text->text() + "\"";
    if (auto* image = dynamic_cast<const engine::Image*>(&object)) return image->path();
    return object.name.empty() ? "an object" : object.name;
}

// The first thing drawn in a group is the panel its texts sit on; a panel drawn in pieces of one
// width stacked on each other (a band, a body, a foot) counts as one.
std::vector<const engine::DisplayObject*> panelPieces(const engine::Group& group) {
    std::vector<const engine::DisplayObject*> pieces;
    Box panel{};
    for (const auto& child : group.children()) {
        if (!shows(*child)) continue;
        // A group whose first shown child is a text has no panel; the empty result makes
        // checkTexts() skip the panel checks.
        if (dynamic_cast<const engine::Text*>(child.get())) return pieces;
        pieces.push_back(child.get());
        panel = boxOf(*child);
        break;
    }
    // Passes are repeated until one adds nothing, since children need not come in stacking order.
    // With a band at 0 to 40, a foot at 200 to 240 and then a body at 40 to 200, the first pass
    // rejects the foot and takes the body; the second finds the foot touching the grown panel.
    for (bool grown = !pieces.empty(); grown;) {
        grown = false;
        for (const auto& child : group.children()) {
            if (!shows(*child) || !dynamic_cast<const engine::Image*>(child.get()) ||
                std::find(pieces.begin(), pieces.end(), child.get()) != pieces.end())
                continue;
            const Box piece = boxOf(*child);
            const bool sameWidth =
                std::abs(piece.x0 - panel.x0) <= tolerance && std::abs(piece.x1 - panel.x1) <= tolerance;
            // Equal width alone is not enough: a piece must also touch or overlap the height
            // gathered so far, or a separate picture further down would stretch the panel.
            if (!sameWidth || piece.y0 > panel.y1 + tolerance || piece.y1 < panel.y0 - tolerance) continue;
            pieces.push_back(child.get());
            // Only the height grows; the left and right edges stay those of the first piece, so
            // small differences in width cannot add up.
            panel = {panel.x0, std::min(panel.y0, piece.y0), panel.x1, std::max(panel.y1, piece.y1)};
            grown = true;
        }
    }
    return pieces;
}

// Walks the tree from `group` down and appends a line per fault. A text is compared with the panel
// and siblings of its own group; to the texts outside it, a nested group counts as one box.
void checkTexts(const engine::Group& group, float screenWidth, std::vector<std::string>& faults) {
    const auto& children = group.children();
    const std::vector<const engine::DisplayObject*> pieces = panelPieces(group);
    Box panel{0, 0, 0, 0};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Box piece = boxOf(*pieces[i]);
        // Starts from the first piece rather than from the zero box, which would pull the panel
        // towards the corner at 0,0.
        panel = i == 0 ? piece
                       : Box{std::min(panel.x0, piece.x0), std::min(panel.y0, piece.y0),
                             std::max(panel.x1, piece.x1), std::max(panel.y1, piece.y1)};
    }
    for (const auto& child : children) {
        if (!shows(*child)) continue;
        if (auto* inner = dynamic_cast<const engine::Group*>(child.get()))
            checkTexts(*inner, screenWidth, faults);
        auto* text = dynamic_cast<const engine::Text*>(child.get());
        if (!text || text->text().empty()) continue;
        const Box ink = inkBox(*text);
        // Only the sides are tested, so a text above or below the screen is not reported here.
        if (ink.x0 < -tolerance || ink.x1 > screenWidth + tolerance)
            faults.push_back(label(*text) + " " + ink.describe() + " leaves the screen");
        if (!pieces.empty()) {
            // Reported once for each text on the panel, so one panel that is too wide can give
            // several lines.
            if (panel.x0 < -tolerance || panel.x1 > screenWidth + tolerance)
                faults.push_back("the panel " + label(*pieces.front()) + " " + panel.describe() + " of " +
                                 label(*text) + " leaves the screen");
            if (!ink.inside(panel))
                faults.push_back(label(*text) + " " + ink.describe() + " leaves its panel " +
                                 label(*pieces.front()) + " " + panel.describe());
        }
        for (const auto& sibling : children) {
            if (sibling.get() == child.get() || !shows(*sibling)) continue;
            // The text is meant to lie on these, and whether it stays on them has been checked
            // above.
            if (std::find(pieces.begin(), pieces.end(), sibling.get()) != pieces.end()) continue;
            auto* siblingText = dynamic_cast<const engine::Text*>(sibling.get());
            if (siblingText && siblingText->text().empty()) continue;
            // Texts are measured by their ink, since their layout boxes may overlap in the line
            // gaps without any letters meeting.
            const Box other = siblingText ? inkBox(*siblingText) : boxOf(*sibling);
            // A picture wider and taller than the text is a backdrop layered behind it.
            const bool backdrop = !siblingText && other.x1 - other.x0 > ink.x1 - ink.x0 &&
                                  other.y1 - other.y0 > ink.y1 - ink.y0;
            // Partial overlap is the fault; one box lying wholly inside the other is taken as
            // layering. For ink of 100 by 20, a picture of 300 by 80 is a backdrop, while one of
            // 60 by 60 that cuts into the ink is reported.
            if (!backdrop && !ink.inside(other) && !other.inside(ink) && ink.overlaps(other))
                faults.push_back(label(*text) + " " + ink.describe() + " runs into " + label(*sibling) + " " +
                                 other.describe());
            // Layering is no excuse between two texts: the smaller one would be unreadable, and
            // the test above lets it through because it lies inside.
            if (siblingText && other.inside(ink) && ink.overlaps(other))
                faults.push_back(label(*text) + " covers " + label(*sibling));
        }
    }
}

struct Screen {
    const char* name;
    // Brings the world to the state to be checked, whatever the screen before it left behind, and
    // waits until it has settled.
    std::function<void(GameWorld&)> show;
};

void showDialog(GameWorld& world, const char* title, const std::string& body) {
    dialogs::popup::show(world.scenes(), dialogs::okDialog(title, body, uiTexts::ok));
    world.settle(600);
}

// The camera clue of level 2 with a three-digit coin counter.
void showCameraClue(GameWorld& world) {
    // update() takes a difference, so the current coins are subtracted to make the counter read
    // 290 after any earlier screen.
    world.app->coinsManager.update(290 - world.app->coinsManager.coins());
    world.openLevel(2);
    world.drag({{5, 8}, {6, 8}, {7, 8}});
    world.settle(2500);
}

// Level 1 finished on disk with two stars stored: the board grants the third and shows the card,
// with the rank line (a four-digit rank that counts down from twice itself).
void showCompletionCard(GameWorld& world, int settleMs) {
    std::vector<std::string> answers;
    // The board must outlive the loop: its clues live in it.
    const auto board = world.app->crosswordDB.loadPuzzle(1);
    for (const Clue& clue : board->allClues()) answers.push_back(clue.getAnswer());
    world.solveOnDisk(1, answers);
    // Set anew on each call: the list shows this card twice in one world, and the first showing
    // has already brought the third star.
    world.setStars(1, 2);
    world.app->settings.set(AppSettings::rankNum, 1234);
    world.app->settings.set(AppSettings::rankOnLevel, 1000);
    world.openLevel(1);
    // Looks for the card in steps of 100 ms, for at most 3000, so that `settleMs` counts from its
    // appearance and not from the opening of the level.
    for (int waited = 0; !world.find("completion_card") && waited < 3000; waited += 100) world.settle(100);
    world.settle(settleMs);
}

const std::vector<Screen>& screens() {
    // Built on the first call and shared by the device profiles. The entries run in this order in
    // one world per device, so stars, coins and finished levels carry over from one to the next.
    static const std::vector<Screen> all = {
        {"main menu", [](GameWorld& w) { w.go("scene_main_menu"), w.settle(4000); }},
        {"packs", [](GameWorld& w) { w.go(packsSceneName), w.settle(1000); }},
        {"levels of pack 1",
         [](GameWorld& w) { w.go(levelsSceneName, engine::SceneParams().set("packIndex", 1)); }},
        {"levels of pack 12",
         [](GameWorld& w) {
             w.go(levelsSceneName, engine::SceneParams().set("packIndex", 12)), w.settle(1000);
         }},
        {"locked pack dialog",
         [](GameWorld& w) {
             w.go(packsSceneName);
             showDialog(w, uiTexts::packLockedTitle, uiTexts::packLockedBody(729));
         }},
        {"hints earned dialog",
         [](GameWorld& w) {
             w.go("scene_main_menu");
             showDialog(w, uiTexts::hintsForStarsTitle, uiTexts::hintsForStarsBody);
         }},
        {"sign-in dialog",
         [](GameWorld& w) {
             w.go("scene_main_menu");
             showDialog(w, uiTexts::signInOptionalTitle, uiTexts::signInOptionalBody);
         }},
        {"connection dialog",
         [](GameWorld& w) {
             w.go("scene_main_menu");
             showDialog(w, uiTexts::connectionTitle, uiTexts::connectionBody);
         }},
        {"toast",
         [](GameWorld& w) {
             w.go(levelsSceneName, engine::SceneParams().set("packIndex", 1));
             w.app->toast.show(uiTexts::signInToast, dialogs::ToastOptions{.duration = 1200});
             w.settle(500);
         }},
        {"settings panel",
         [](GameWorld& w) {
             w.go("scene_main_menu"), w.settle(3000);
             w.tap(w.get<engine::DisplayObject>("button_settings")), w.settle(600);
         }},
        {"camera clue with 290 coins", showCameraClue},
        {"get-hints dialog over the camera clue",
         [](GameWorld& w) {
             showCameraClue(w);
             w.tap(w.get<engine::DisplayObject>("puzzle_coins_area")), w.settle(700);
         }},
        {"completion card with its gift line", [](GameWorld& w) { showCompletionCard(w, 800); }},
        {"completion card with its rank line", [](GameWorld& w) { showCompletionCard(w, 3500); }},
    };
    return all;
}

TEST(TextLayoutFit, NoTextRunsIntoAnotherOrLeavesItsPanelOnAnyDevice) {
    for (const auto& profile : comm::deviceProfiles()) {
        GameWorld world(WorldOptions{.device = profile.name.c_str()});
        world.app->settings.set(AppSettings::popedShouldLogin, true);
        world.app->settings.set(AppSettings::popHintsForStars, true);
        // The clock is left unsynced in this world; synced, this many stars would bring the stars
        // card over the packs scene.
        for (int level = 1; level <= 99; ++level) world.setStars(level, 3);  // 297 stars, packs 1 to 12 open
        for (const Screen& screen : screens()) {
            screen.show(world);
            std::vector<std::string> faults;
            // Starts at the stage's root, so a dialog or card is checked together with the scene
            // under it.
            checkTexts(world.stage().root(), world.width(), faults);
            for (const std::string& fault : faults)
                ADD_FAILURE() << profile.name << ", " << screen.name << ": " << fault;
            // An overlay left open would lie over the next screen and be checked again with it.
            if (world.scenes().overlay()) world.scenes().hideOverlay();
            world.settle(300);
        }
    }
}

// A clue of the shipped database, by its board and its answer.
struct ShippedClue {
    // Counted from 1, as loadPuzzle() expects; the index in the database is one less.
    int board;
    std::string answer;
};

// The clues of the shipped database that are hardest to lay out: the longest plain questions,
// the longest split questions (their parts all told, one line each at least) and the longest
// answers.
std::vector<ShippedClue> longestShippedClues() {
    std::ifstream in(std::filesystem::path(TILWAN_SOURCE_DIR) / CrosswordDb::databaseFile);
    const nlohmann::json boards = nlohmann::json::parse(in);
    struct Candidate {
        int length;
        ShippedClue clue;
    };
    // A clue with a text question lands in two lists, its question's and `answers`, so the result
    // may name the same clue twice.
    std::vector<Candidate> plain, split, answers;
    for (std::size_t b = 0; b < boards.size(); ++b)
        for (const auto& clue : boards[b].at("clues")) {
            const std::string question = clue.at("q"), answer = clue.at("a");
            const ShippedClue found{static_cast<int>(b) + 1, answer};
            answers.push_back({stringUtils::strLen(answer), found});
            // A question that is a file name shows a picture, so its length says nothing about
            // layout; its answer has already been counted.
            if (question.ends_with(".png")) continue;
            const bool parts = question.find('$') != std::string::npos;
            (parts ? split : plain).push_back({stringUtils::strLen(question), found});
        }
    std::vector<ShippedClue> longest;
    for (std::vector<Candidate>* list : {&plain, &split, &answers}) {
        // The stable sort leaves clues of equal length in database order, so the same ones are
        // picked on each run.
        std::stable_sort(list->begin(), list->end(),
                         [](const Candidate& a, const Candidate& b) { return a.length > b.length; });
        for (std::size_t i = 0; i < std::min<std::size_t>(list->size(), 4); ++i)
            longest.push_back((*list)[i].clue);
    }
    return longest;
}

TEST(TextLayoutFit, TheLongestShippedQuestionsAndAnswersFitTheSmallestScreens) {
    const std::vector<ShippedClue> clues = longestShippedClues();
    // Three lists of four. Fewer would mean that a kind of clue has become rare or is no longer
    // recognised, and the test would quietly cover less.
    ASSERT_EQ(clues.size(), 12u);
    for (const char* device : {"iphone-4", "android-small"}) {
        GameWorld world(WorldOptions{.device = device});
        const Box screen{0, 0, world.width(), world.height()};
        for (const ShippedClue& wanted : clues) {
            std::shared_ptr<Crossword> board = world.app->crosswordDB.loadPuzzle(wanted.board);
            ASSERT_TRUE(board) << "board " << wanted.board;
            const auto all = board->allClues();
            // Clues are matched by answer, so if a board held the same answer twice, the first
            // would be shown.
            const auto clue = std::find_if(all.begin(), all.end(),
                                           [&](const Clue& c) { return c.getAnswer() == wanted.answer; });
            ASSERT_NE(clue, all.end()) << wanted.answer;
            engine::SceneParams params;
            // Shares ownership of the board while pointing at one clue in it, so whoever holds the
            // clue keeps the board alive and the clue is not deleted on its own.
            params.set("clue", std::shared_ptr<Clue>(board, &*clue));
            params.set("crossword", board);
            params.set("levelNum", wanted.board);
            world.go(play::puzzleSceneName, std::move(params));
            world.settle(900);
            // The cast gives null for other kinds of question, which skips the loop. For a split
            // question, hints are taken until no part is left covered, as it needs the most room
            // then.
            if (auto* parts = dynamic_cast<SplitText*>(world.puzzle().pictureKind()))
                while (parts->canUncover()) parts->hintStep();
            // Gives the uncovered parts time to reach their final places before they are measured.
            world.settle(1500);

            std::vector<std::string> faults;
            checkTexts(world.stage().root(), world.width(), faults);
            for (const char* name : {"word_holder", "keys"}) {
                const Box box = boxOf(world.get<engine::DisplayObject>(name));
                // Unlike the check of the texts, this one includes the top and bottom edges, where
                // a long question could push the answer's boxes or the keys off a short screen.
                if (!box.inside(screen))
                    faults.push_back(std::string(name) + " " + box.describe() + " leaves the screen");
            }
            for (const std::string& fault : faults)
                ADD_FAILURE() << device << ", board " << wanted.board << " (" << wanted.answer
                              << "): " << fault;
        }
    }
}

}  // namespace
}  // namespace nav
