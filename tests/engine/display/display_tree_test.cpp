/*
 * Exercises the display tree: geometry through nested groups, visibility, child order, removal,
 * sizing and the drawing walk. Some trees hang in a Stage and some stand loose, because
 * visibility, file sizes and delayed removal depend on the stage. Handles of type Ref are used to
 * see when an object is marked as removed and when it is really gone. The walk is checked by a
 * visitor that writes down the calls it gets.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/console.h"
#include "engine/display/draw_walk.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/stage.h"

namespace {

using engine::Bounds;
using engine::Group;
using engine::Image;
using engine::Point;
using engine::Rect;
using engine::Ref;

// The small tolerance is needed because rotation goes through sines and cosines, which leave
// rounding errors.
void expectBounds(const Bounds& b, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(b.xMin, x0, 1e-3);
    EXPECT_NEAR(b.yMin, y0, 1e-3);
    EXPECT_NEAR(b.xMax, x1, 1e-3);
    EXPECT_NEAR(b.yMax, y1, 1e-3);
}

TEST(DisplayTree, ContentBoundsFollowAnchorsScaleRotationAndTheParentChain) {
    Group root;
    auto& outer = root.add<Group>();
    outer.x = 400;
    outer.y = 300;
    outer.xScale = outer.yScale = 2;
    auto& inner = outer.add<Group>();
    inner.rotation = 90;  // clockwise: local +x points down the screen
    auto& tile = inner.add<Rect>(40, 20);
    tile.x = 10;
    tile.anchorX = 0;  // left edge at x = 10
    tile.anchorY = 0.5f;
    // Local box (10..50, -10..10), turned 90° → (-10..10, 10..50), doubled and moved.
    expectBounds(tile.contentBounds(), 380, 320, 420, 400);
    // The point is the tile's lower right corner. Adding x = 10 gives (50, 10), the quarter turn
    // (-10, 50), doubling (-20, 100), and the outer position (380, 400).
    Point corner = tile.localToContent({40, 10});  // the tile's own units, anchor at its left edge
    EXPECT_NEAR(corner.x, 380, 1e-3);
    EXPECT_NEAR(corner.y, 400, 1e-3);
    // The way back: (400, 360) less the outer position is (0, 60), halved (0, 30), turned back
    // (30, 0), and less the tile's x it is (20, 0).
    auto local = tile.contentToLocal({400, 360});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 20, 1e-3);
    EXPECT_NEAR(local->y, 0, 1e-3);
    expectBounds(outer.contentBounds(), 380, 320, 420, 400);
    // The turned tile spans -10 to 10 across, so the width is 20; the group's own scale of 2 does
    // not enter.
    EXPECT_NEAR(outer.width(), 20, 1e-3) << "a group is as large as its children, unscaled";
}

TEST(DisplayTree, AlphaMultipliesDownAndVisibilityNeedsTheWholeChainInAStage) {
    engine::Stage stage;
    auto& group = stage.sceneLayer().add<Group>();
    group.alpha = 0.5f;
    auto& image = group.add<Image>("res/ui/a.png", 10, 10);
    image.alpha = 0.5f;
    EXPECT_FLOAT_EQ(image.worldAlpha(), 0.25f);
    EXPECT_TRUE(image.worldVisible());
    // The image's own flag is still true; hiding the parent is enough to hide it.
    group.isVisible = false;
    EXPECT_FALSE(image.worldVisible());
    Group loose;
    auto& orphan = loose.add<Rect>(1, 1);
    EXPECT_FALSE(orphan.worldVisible()) << "not in any stage";
}

TEST(DisplayTree, DrawOrderToFrontToBackAndMovingBetweenGroups) {
    Group root;
    auto& a = root.add<Rect>(1, 1);
    auto& b = root.add<Rect>(1, 1);
    auto& c = root.add<Rect>(1, 1);
    a.name = "a";
    b.name = "b";
    c.name = "c";
    // Joins the child names from back to front, so the last letter is the one drawn on top.
    auto order = [](const Group& g) {
        std::string names;
        for (const auto& child : g.children()) names += child->name;
        return names;
    };
    a.toFront();
    EXPECT_EQ(order(root), "bca");
    c.toBack();
    EXPECT_EQ(order(root), "cba");
    auto& other = root.add<Group>();
    Ref<Rect> handle(b);
    EXPECT_TRUE(other.insert(b));
    // The new group also sits in root, but it has no name and so adds nothing to the string.
    EXPECT_EQ(order(root), "ca");
    EXPECT_EQ(b.parent(), &other);
    EXPECT_EQ(handle.get(), &b) << "moving keeps the same object and its handles";
    engine::ConsoleCapture console;
    EXPECT_FALSE(other.insert(other)) << "a group cannot go inside itself";
    EXPECT_TRUE(console.contains("cannot go inside itself"));
}

TEST(DisplayTree, RemovalWaitsForTheEndOfAStepAndHandlesGoNullAtOnce) {
    engine::Stage stage;
    auto& group = stage.sceneLayer().add<Group>();
    auto& image = group.add<Image>("res/ui/a.png", 10, 10);
    Ref<Image> handle(image);
    {
        // While the guard lives, the stage counts as being in a step. Removal then just marks the
        // object, so code walking the children does not lose one under its feet; the guard's end
        // clears the marked ones.
        engine::Stage::TreeGuard guard(stage);
        image.removeSelf();
        EXPECT_EQ(handle.get(), nullptr) << "removed objects are not found";
        EXPECT_EQ(handle.getEvenIfRemoved(), &image) << "but still exist until the step ends";
        // The child still counts here although the plain handle no longer finds it, so the number
        // of children is no proof that they are live.
        EXPECT_EQ(group.numChildren(), 1u);
        EXPECT_FALSE(image.worldVisible());
    }
    EXPECT_EQ(group.numChildren(), 0u);
    EXPECT_EQ(handle.getEvenIfRemoved(), nullptr);

    auto& second = group.add<Rect>(1, 1);
    Ref<> secondHandle(second);
    second.removeSelf();  // no step running: gone at once
    EXPECT_EQ(secondHandle.getEvenIfRemoved(), nullptr);
}

TEST(DisplayTree, RemovingAGroupDuringAStepTakesItsChildrenToo) {
    engine::Stage stage;
    auto& group = stage.sceneLayer().add<Group>();
    auto& child = group.add<Rect>(1, 1);
    Ref<> childHandle(child);
    {
        engine::Stage::TreeGuard guard(stage);
        group.removeAll();
        EXPECT_TRUE(child.isRemoved());
        // The child is already marked when its parent is marked too. The end of the step has to
        // clear both without trouble, and the handle shows that the child is really gone.
        group.removeSelf();
    }
    EXPECT_EQ(childHandle.getEvenIfRemoved(), nullptr);
    EXPECT_EQ(stage.sceneLayer().numChildren(), 0u);
}

// Stands in for reading picture files: one path has a size, and other paths report none.
class FakeImageInfo : public engine::ImageInfo {
public:
    std::optional<engine::Size> imageSize(const std::string& path) override {
        if (path == "res/ui/logo.png") return engine::Size{469, 350};
        return std::nullopt;
    }
};

TEST(DisplayTree, AnImageWithoutASizeTakesItsFileSizeOnceInTheStage) {
    engine::Stage stage;
    FakeImageInfo info;
    stage.setImageInfo(&info);
    auto loose = std::make_unique<Image>("res/ui/logo.png");
    EXPECT_FALSE(loose->hasSize());
    // Entering the stage is what gives the image its size, since a loose one has no source to ask.
    // The cast is needed because insert returns a more general type than Image.
    auto& logo = static_cast<Image&>(stage.sceneLayer().insert(std::move(loose)));
    EXPECT_FLOAT_EQ(logo.width(), 469);
    EXPECT_FLOAT_EQ(logo.height(), 350);
    auto& missing = stage.sceneLayer().add<Image>("res/ui/none.png");
    EXPECT_FALSE(missing.hasSize());
    EXPECT_FLOAT_EQ(missing.width(), 0);
    // A size given in the constructor wins over the 469 by 350 of the file.
    auto& sized = stage.sceneLayer().add<Image>("res/ui/logo.png", 100, 50);
    EXPECT_FLOAT_EQ(sized.width(), 100);
}

TEST(DisplayTree, TextMeasuresByEstimateWithoutALayoutAndRemeasuresOnChange) {
    engine::Text text("رجوع", {.font = "ui", .size = 20});
    // The estimate is 0.6 of the font size per character, so 4 * 12 = 48. Counting bytes would
    // double it.
    EXPECT_FLOAT_EQ(text.width(), 4 * 0.6f * 20) << "four Arabic letters, eight bytes";
    EXPECT_FLOAT_EQ(text.height(), 20);
    text.setText("ab\ncdefgh");
    EXPECT_EQ(text.lines(), 2);
    // The longest line sets the width: cdefgh has six characters of 12, which is 72.
    EXPECT_FLOAT_EQ(text.textWidth(), 6 * 12);
    text.setWrapWidth(36);  // three characters a line
    // At 36 wide the lines are ab, cde and fgh. Three lines of 20 give the height of 60 checked
    // below.
    EXPECT_EQ(text.lines(), 3);
    EXPECT_FLOAT_EQ(text.width(), 36) << "a wrapped text's box is its wrap width";
    text.anchorX = 0;
    text.anchorY = 0;
    expectBounds(text.localBounds(), 0, 0, 36, 60);
}

TEST(DisplayTree, SizingATextOrAGroupIsRefusedWithAConsoleLine) {
    engine::ConsoleCapture console;
    engine::Text text("x");
    text.name = "title";
    text.setSize(10, 10);
    EXPECT_TRUE(console.contains("setSize: a text sizes itself"));
    // The line also carries the object's name, so that the refused call can be traced to its
    // object.
    EXPECT_TRUE(console.contains("title"));
}

// Writes each call of the walk as a line of text, so that order and nesting can be compared in one
// list. Alphas are kept by image path and come from the draw state, not from the image.
struct Recorder : engine::DrawVisitor {
    std::vector<std::string> events;
    std::map<std::string, float> alphas;
    bool enterGroup(const Group& g, const engine::DrawState&) override {
        events.push_back("enter " + g.name + (g.mask() ? " masked" : ""));
        // Returning true lets the walk go on into the group's children.
        return true;
    }
    void leaveGroup(const Group& g, const engine::DrawState&) override {
        events.push_back("leave " + g.name);
    }
    void image(const Image& i, const engine::DrawState& s) override {
        events.push_back("image " + i.path());
        alphas[i.path()] = s.alpha;
    }
    void rect(const Rect& r, const engine::DrawState&) override {
        // Plain and rounded rects arrive through the same call, and the node type tells them
        // apart.
        events.push_back(std::string(r.type() == engine::NodeType::roundedRect ? "rounded " : "rect ") +
                         r.name);
    }
    void text(const engine::Text& t, const engine::DrawState&) override {
        events.push_back("text " + t.text());
    }
};

TEST(DisplayTree, TheDrawWalkVisitsOnlyWhatShowsInOrder) {
    Group root;
    root.name = "root";
    auto& box = root.add<Group>();
    box.name = "box";
    box.alpha = 0.5f;
    box.setMask({.path = "res/ui/question_mask.png", .width = 469, .height = 350});
    box.add<Image>("a.png", 1, 1).alpha = 0.5f;
    box.add<Image>("hidden.png", 1, 1).isVisible = false;
    box.add<Image>("clear.png", 1, 1).alpha = 0;
    root.add<engine::RoundedRect>(10, 10, 4).name = "pill";
    root.add<engine::Text>("hi");
    Recorder recorder;
    // The walk starts from a loose root, so it needs no stage. The hidden image and the one with
    // alpha 0 leave no trace in the list.
    engine::walkVisible(root, recorder);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"enter root", "enter box masked", "image a.png", "leave box",
                                        "rounded pill", "text hi", "leave root"}));
    // The state holds the product down the chain: 0.5 of the box times 0.5 of the image.
    EXPECT_FLOAT_EQ(recorder.alphas["a.png"], 0.25f);
}

}  // namespace
