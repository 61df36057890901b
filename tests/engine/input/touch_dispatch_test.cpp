/*
 * Checks which display objects lie under a point and in what order, and then which listeners hear
 * each phase of a touch. The dispatch tests build a small tree on a stage, send touches to it and
 * compare the log the listeners left, so a call that must not happen is tested as well as the
 * order of those that do. Boxes are centred on their position unless a test moves the anchors. A
 * touch has to begin before its later phases count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/scene/stage.h"

namespace {

using engine::Group;
using engine::Rect;
using engine::TouchEvent;
using engine::TouchInput;
using engine::TouchPhase;

// The listeners made here capture the fixture's address, so it has to stay where it was built for
// as long as its stage may send touches.
struct Fixture {
    engine::Stage stage;
    std::vector<std::string> log;

    Rect& box(Group& parent, const std::string& name, float w, float h, bool consume = true) {
        auto& rect = parent.add<Rect>(w, h);
        rect.name = name;
        // The return value decides whether the touch goes on: with consume false it is logged and
        // then offered to the next object below.
        rect.addTouchListener([this, name, consume](const TouchEvent& e) {
            log.push_back(name + ":" + std::string(engine::touchPhaseName(e.phase)));
            return consume;
        });
        return rect;
    }
    bool touch(TouchPhase phase, float x, float y, int id = 0) {
        return stage.touch(TouchInput{phase, x, y, id});
    }
    void tap(float x, float y) {
        touch(TouchPhase::began, x, y);
        touch(TouchPhase::ended, x, y);
    }
};

// The hits come topmost first, with a group after its children. Only names are copied out, so the
// result stays usable when the tree changes.
std::vector<std::string> hitNames(const Group& root, float x, float y) {
    std::vector<engine::DisplayObject*> hits;
    engine::hitTest(root, {x, y}, hits);
    std::vector<std::string> names;
    for (auto* hit : hits) names.push_back(hit->name);
    return names;
}

TEST(HitTest, FollowsRotationScaleAnchorsAndReportsTopFirstWithTheirGroups) {
    Group root;
    root.name = "root";
    auto& board = root.add<Group>();
    board.name = "board";
    board.x = 400;
    board.y = 700;
    board.rotation = 45;
    board.xScale = 2;
    board.yScale = 0.5f;
    auto& cell = board.add<Rect>(100, 40);  // centred on the board's origin
    cell.name = "cell";
    auto& cap = board.add<Rect>(20, 20);
    cap.name = "cap";
    cap.anchorX = cap.anchorY = 0;  // top-left corner at the origin
    // A local point (lx, ly) of the board lands at origin + R45 · (2 lx, 0.5 ly).
    auto at = [&](float lx, float ly) { return board.localToContent({lx, ly}); };
    struct Case {
        float lx, ly;
        std::vector<std::string> expected;
    };
    // In board units the cell spans -50 to 50 by -20 to 20 and the cap 0 to 20 both ways. So (10,
    // 10) is in both, and the cap, added later, comes first; (49, 19) is one unit inside the
    // cell's corner and clear of the cap. With xScale 2, (55, 0) lies 110 along the turned axis,
    // past the edge at 100.
    const Case cases[] = {
        {10, 10, {"cap", "cell", "board", "root"}},
        {-45, -15, {"cell", "board", "root"}},
        {49, 19, {"cell", "board", "root"}},
        {55, 0, {}},  // past the cell's right edge, inside its unrotated screen box
        {0, 25, {}},  // below the cell, though the scaled box would be wider on screen
    };
    for (const auto& c : cases) {
        const auto p = at(c.lx, c.ly);
        EXPECT_EQ(hitNames(root, p.x, p.y), c.expected) << c.lx << "," << c.ly;
    }
}

TEST(HitTest, InvisibleTransparentRemovedAndMaskedChildrenMissUnlessHitTestable) {
    engine::Stage stage;
    auto& layer = stage.sceneLayer();
    auto add = [&](const std::string& name) -> Rect& {
        auto& rect = layer.add<Rect>(100, 100);
        rect.name = name;
        // Each square covers 0 to 100 on both axes, so both test points are within all of them and
        // only the flags decide.
        rect.x = rect.y = 50;
        return rect;
    };
    add("visible");
    add("hidden").isVisible = false;
    add("clear").alpha = 0;
    auto& area = add("tapArea");
    area.isVisible = false;
    area.isHitTestable = true;
    auto& masked = layer.add<Group>();
    masked.name = "masked";
    // The mask spans 0 to 20 on both axes. At (60, 60) the picture and its group both miss,
    // although the picture itself reaches 100.
    masked.setMask({.path = "m.png", .width = 20, .height = 20, .x = 10, .y = 10});
    masked.add<Rect>(100, 100).name = "picture";
    masked.child(0).x = masked.child(0).y = 50;
    EXPECT_EQ(hitNames(stage.root(), 15, 15),
              (std::vector<std::string>{"picture", "masked", "tapArea", "visible", "scenes", "stage"}));
    EXPECT_EQ(hitNames(stage.root(), 60, 60),
              (std::vector<std::string>{"tapArea", "visible", "scenes", "stage"}));
    {
        // A removed object has to be out of the hits while the guard is still held, not just once
        // it ends.
        engine::Stage::TreeGuard guard(stage);
        area.removeSelf();
        EXPECT_EQ(hitNames(stage.root(), 60, 60), (std::vector<std::string>{"visible", "scenes", "stage"}));
    }
}

TEST(TouchDispatch, GoesTopFirstUntilConsumedAndThenToScreenWideListeners) {
    Fixture f;
    auto& layer = f.stage.sceneLayer();
    // The boxes cover x 0 to 200 and 75 to 125, so (100, 10) is on both and (500, 10) on neither.
    f.box(layer, "under", 200, 200).x = 100;
    f.box(layer, "over", 50, 50, false).x = 100;  // looks but does not consume
    std::vector<std::string> screen;
    auto subscription = f.stage.addTouchListener([&](const TouchEvent& e) {
        screen.push_back(std::string(engine::touchPhaseName(e.phase)) + (e.target ? "?" : ""));
        return false;
    });
    EXPECT_TRUE(f.touch(TouchPhase::began, 100, 10));
    EXPECT_EQ(f.log, (std::vector<std::string>{"over:began", "under:began"}));
    EXPECT_TRUE(screen.empty());
    EXPECT_FALSE(f.touch(TouchPhase::moved, 500, 10));
    EXPECT_EQ(screen, (std::vector<std::string>{"moved"}));
    subscription.reset();
    f.touch(TouchPhase::ended, 500, 10);
    EXPECT_EQ(screen.size(), 1u) << "an ended subscription hears nothing";
    EXPECT_FALSE(f.touch(TouchPhase::moved, 100, 10)) << "no touch in progress";
}

TEST(TouchDispatch, FocusSendsTheRestOfTheTouchToOneObjectAndEndsWithIt) {
    Fixture f;
    auto& layer = f.stage.sceneLayer();
    auto& other = f.box(layer, "other", 800, 1422);
    other.anchorX = other.anchorY = 0;
    auto& button = layer.add<Rect>(100, 100);
    button.x = button.y = 50;
    std::vector<std::string> seen;
    button.addTouchListener([&](const TouchEvent& e) {
        // The second number is the x where the touch began, not y: it stays 50 while x goes to
        // 700.
        seen.push_back(std::string(engine::touchPhaseName(e.phase)) + "@" + std::to_string(int(e.x)) + "," +
                       std::to_string(int(e.xStart)));
        // Without the focus, the move to (700, 700) would reach the other box, which covers that
        // point.
        if (e.phase == TouchPhase::began) f.stage.setFocus(e.target, e.id);
        return true;
    });
    f.touch(TouchPhase::began, 50, 50);
    f.touch(TouchPhase::moved, 700, 700);  // far outside the button
    f.touch(TouchPhase::ended, 700, 700);
    EXPECT_EQ(seen, (std::vector<std::string>{"began@50,50", "moved@700,50", "ended@700,50"}));
    EXPECT_TRUE(f.log.empty());
    f.touch(TouchPhase::began, 700, 700);
    EXPECT_EQ(f.log, (std::vector<std::string>{"other:began"})) << "focus lasts one touch";
}

TEST(TouchDispatch, FocusOnARemovedObjectIsDropped) {
    Fixture f;
    auto& layer = f.stage.sceneLayer();
    f.box(layer, "below", 800, 1422);
    auto& knob = f.box(layer, "knob", 100, 100);
    knob.x = knob.y = 50;
    f.touch(TouchPhase::began, 50, 50);
    // The knob still holds the focus when it leaves the tree. The next move has to fall back to
    // what is under (60, 60): the box below, which reaches 400 to the right of the origin.
    f.stage.setFocus(&knob);
    knob.removeSelf();
    f.touch(TouchPhase::moved, 60, 60);
    EXPECT_EQ(f.log, (std::vector<std::string>{"knob:began", "below:moved"}));
}

TEST(TouchDispatch, AnObjectRemovedInsideItsOwnHandlerIsSafe) {
    Fixture f;
    auto& layer = f.stage.sceneLayer();
    f.box(layer, "below", 800, 1422, false);
    auto& self = layer.add<Group>();
    auto& card = self.add<Rect>(100, 100);
    card.x = card.y = 50;
    int calls = 0;
    card.addTouchListener([&](const TouchEvent& e) {
        ++calls;
        e.target->parent()->removeSelf();  // takes the card with it
        e.target->alpha = 0.5f;            // still valid: freed when the dispatch ends
        // Returning false lets the touch go on to the box below, which shows that the removal does
        // not end the dispatch.
        return false;
    });
    card.addTouchListener([&](const TouchEvent&) {
        ++calls;  // the card's second listener: the card is gone
        return true;
    });
    f.touch(TouchPhase::began, 50, 50);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"below:began"}));
    EXPECT_EQ(layer.numChildren(), 1u);
    f.touch(TouchPhase::ended, 50, 50);
}

TEST(TouchDispatch, TapsNeedAShortTouchThatBeganAndEndedOnTheObject) {
    Fixture f;
    auto& layer = f.stage.sceneLayer();
    auto& key = layer.add<Rect>(100, 100);
    key.x = key.y = 50;
    int taps = 0;
    key.addTapListener([&](const engine::TapEvent&) {
        ++taps;
        return true;
    });
    f.tap(50, 50);
    EXPECT_EQ(taps, 1);
    f.touch(TouchPhase::began, 50, 50);
    // x 90 is still on the key, which reaches 100, so the distance alone rules out the tap.
    f.touch(TouchPhase::ended, 90, 50);  // moved 40, beyond the slop
    EXPECT_EQ(taps, 1);
    f.touch(TouchPhase::began, 300, 300);
    f.touch(TouchPhase::ended, 95, 95);  // ended on the key but began elsewhere
    EXPECT_EQ(taps, 1);
    f.touch(TouchPhase::began, 50, 50);
    f.touch(TouchPhase::cancelled, 50, 50);
    EXPECT_EQ(taps, 1);
}

TEST(TouchDispatch, TouchesAreTestedFromTheTopLayerDown) {
    Fixture f;
    // The layers are filled in another order than they are stacked, so the result depends on the
    // layer and not on when a box was added. The overlay consumes the touch, so scene and
    // background hear nothing.
    f.box(f.stage.sceneLayer(), "scene", 800, 1422);
    f.box(f.stage.overlayLayer(), "overlay", 800, 1422);
    f.box(f.stage.topLayer(), "toast", 800, 1422, false);
    f.box(f.stage.background(), "background", 800, 1422);
    f.touch(TouchPhase::began, 10, 10);
    EXPECT_EQ(f.log, (std::vector<std::string>{"toast:began", "overlay:began"}));
}

}  // namespace
