// Every screen with its real texts at their real sizes, on every device profile: no text runs
// into a text or a picture beside it, none leaves the panel it is drawn on, none leaves the
// screen's sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/popup.h"
#include "model/ui_texts.h"
#include "scenes/game_world.h"
#include "scenes/scene_levels.h"
#include "scenes/scene_packs.h"
#include "ui/device_profiles.h"

namespace nav {
namespace {

using game_testing::GameWorld;
using game_testing::WorldOptions;

// Slack for rounding, in the same units as the boxes; inside() and overlaps() both use it.
constexpr float tolerance = 1;

struct Box {
    float x0, y0, x1, y1;
    // True even when this box sticks out by up to the tolerance on a side.
    bool inside(const Box& outer) const {
        return x0 >= outer.x0 - tolerance && y0 >= outer.y0 - tolerance && x1 <= outer.x1 + tolerance &&
               y1 <= outer.y1 + tolerance;
    }
    // The shared part must be larger than the tolerance in both directions, so boxes that merely
    // touch, or that share a row but stand side by side, do not overlap.
    bool overlaps(const Box& other) const {
        return std::min(x1, other.x1) - std::max(x0, other.x0) > tolerance &&
               std::min(y1, other.y1) - std::max(y0, other.y0) > tolerance;
    }
    std::string describe() const {
        return "[" + std::to_string(static_cast<int>(x0)) + "," + std::to_string(static_cast<int>(y0)) +
               " – " + std::to_string(static_cast<int>(x1)) + "," + std::to_string(static_cast<int>(y1)) +
               "]";
    }
};

// These bounds are compared with the screen width and with objects of the same group, so all boxes
// have to be in one coordinate system.
Box boxOf(const engine::DisplayObject& object) {
    const engine::Bounds b = object.contentBounds();
    return {b.xMin, b.yMin, b.xMax, b.yMax};
}

// The part of a text's box its letters fill: the widest line across, one em a line down (the
// layout box adds the font's generous line gaps above and below).
Box inkBox(const engine::Text& text) {
    const Box layout = boxOf(text);
    // Drawn width over own width gives the scale, and a text of zero width counts as 1 to avoid
    // dividing by zero. A text 200 wide drawn at 100 has scale 0.5; with letters 120 wide, size 40
    // and two lines, the ink box is 60 wide and 40 high around the same centre.
    const float scale = text.width() > 0 ? (layout.x1 - layout.x0) / text.width() : 1;
    const float cx = (layout.x0 + layout.x1) / 2, cy = (layout.y0 + layout.y1) / 2;
    const float halfWidth = text.textWidth() * scale / 2;
    const float halfHeight = text.style().size * std::max(text.lines(), 1) * scale / 2;
    return {cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
}

// Tests the object's own alpha; a faded-out group is covered because checkTexts() does not go into
// a group that fails this test.
bool shows(const engine::DisplayObject& object) {
    return object.worldVisible() && !object.isRemoved() && object.alpha > 0;
}

// Names an object in a fault: a text by its words, a picture by its path, anything else by its
// name if it has one.
std::string label(const engine::DisplayObject& object) {
    if (auto* text = dynamic_cast<const engine::Text*>(&object)) return "\"" + text->text() + "\"";
    if (auto* image = dynamic_cast<const engine::Image*>(&object)) return image->path();
    return object.name.empty() ? "an object" : object.name;
}

// Walks the tree and compares each text with the other children of its own group, adding to faults
// and stopping at none. Texts in different groups are not compared with each other, apart from the
// check against the screen's sides, which every shown text gets.
void checkTexts(const engine::Group& group, float screenWidth, std::vector<std::string>& faults) {
    const auto& children = group.children();
    for (const auto& child : children) {
        if (!shows(*child)) continue;
        if (auto* inner = dynamic_cast<const engine::Group*>(child.get()))
            checkTexts(*inner, screenWidth, faults);
        auto* text = dynamic_cast<const engine::Text*>(child.get());
        if (!text || text->text().empty()) continue;
        const Box ink = inkBox(*text);
        if (ink.x0 < -tolerance || ink.x1 > screenWidth + tolerance)
            faults.push_back(label(*text) + " " + ink.describe() + " leaves the screen");
        // Stays true until the first sibling that counts: hidden ones, empty texts and the text
        // itself are passed over. If that sibling is a text, the group has no panel to check
        // against.
        bool first = true;
        for (const auto& sibling : children) {
            if (sibling.get() == child.get() || !shows(*sibling)) continue;
            auto* siblingText = dynamic_cast<const engine::Text*>(sibling.get());
            if (siblingText && siblingText->text().empty()) continue;
            const Box other = siblingText ? inkBox(*siblingText) : boxOf(*sibling);
            // The first thing drawn in a group is the panel its texts sit on.
            if (first && !siblingText && (other.x0 < -tolerance || other.x1 > screenWidth + tolerance))
                faults.push_back("the panel " + label(*sibling) + " " + other.describe() + " of " + label(*text) +
                                 " leaves the screen");
            if (first && !siblingText && !ink.inside(other))
                faults.push_back(label(*text) + " " + ink.describe() + " leaves its panel " +
                                 label(*sibling) + " " + other.describe());
            first = false;
            // A picture wider and taller than the text is a backdrop layered behind it.
            const bool backdrop = !siblingText && other.x1 - other.x0 > ink.x1 - ink.x0 &&
                                  other.y1 - other.y0 > ink.y1 - ink.y0;
            // A box wholly inside the other is not a collision, as with a caption on a button;
            // only a partial overlap is. Two texts that collide are reported twice, once from each
            // side.
            if (!backdrop && !ink.inside(other) && !other.inside(ink) && ink.overlaps(other))
                faults.push_back(label(*text) + " " + ink.describe() + " runs into " + label(*sibling) + " " +
                                 other.describe());
            // Catches what the test above lets through: a smaller text lying within this one. The
            // reverse case is found when the loop reaches the other text.
            if (siblingText && other.inside(ink) && ink.overlaps(other))
                faults.push_back(label(*text) + " covers " + label(*sibling));
        }
    }
}

// A name for the failure message and the steps that bring the screen up in a given world.
struct Screen {
    const char* name;
    std::function<void(GameWorld&)> show;
};

// Shows a dialog directly with its real texts, without the play that would lead to it, and waits
// for it to stand still before it is measured.
void showDialog(GameWorld& world, const char* title, const std::string& body) {
    dialogs::popup::show(world.scenes(), dialogs::okDialog(title, body, uiTexts::ok));
    world.settle(600);
}

// Built at the first call and kept. The steps take the world as an argument, so one list serves
// every device.
const std::vector<Screen>& screens() {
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
             // The highest star limit, that of pack 28, gives the body its longest number.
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
             // Measured 500 ms into a toast of 1200, while it is still up.
             w.settle(500);
         }},
    };
    return all;
}

TEST(TextLayoutFit, NoTextRunsIntoAnotherOrLeavesItsPanelOnAnyDevice) {
    for (const auto& profile : comm::deviceProfiles()) {
        // One world per device, shared by all its screens in turn, so what a screen leaves behind
        // is still there for the next.
        GameWorld world(WorldOptions{.device = profile.name.c_str()});
        world.app->settings.set(AppSettings::popedShouldLogin, true);
        world.app->settings.set(AppSettings::popHintsForStars, true);
        for (int level = 1; level <= 99; ++level) world.setStars(level, 3);  // 297 stars, packs 1 to 12 open
        for (const Screen& screen : screens()) {
            screen.show(world);
            // New for each screen, so a fault is reported under the screen it was found on.
            std::vector<std::string> faults;
            checkTexts(world.stage().root(), world.width(), faults);
            for (const std::string& fault : faults)
                ADD_FAILURE() << profile.name << ", " << screen.name << ": " << fault;
            // Takes a dialog away before the next screen opens, or its texts would be measured
            // again there.
            if (world.scenes().overlay()) world.scenes().hideOverlay();
            world.settle(300);
        }
    }
}

}  // namespace
}  // namespace nav
