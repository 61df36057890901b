// A vertical list of rows that the player drags up and down: no bounce at the ends, no scroll
// bar. A touch on a row highlights it only after a short delay and turns into a drag of the
// list once it moves; a row that is tapped without moving hears of it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/transitions.h"
#include "engine/display/group.h"
#include "engine/display/touch_events.h"
#include "engine/time/timers.h"

namespace engine {
class Rect;
class Scope;
}  // namespace engine

namespace nav {

class ScrollView final : public engine::Group {
public:
    struct Options {
        float width = 0;
        float height = 0;
        float bottomPadding = 0;  // empty space after the last row
        int touchDelayMs = 0;     // how long a touch stays still before its row highlights
    };
    struct RowHandlers {
        std::function<void(bool highlighted)> onHighlight;
        std::function<void()> onTap;
    };
    // Fills a row's group with its content, the first time the row comes into view.
    using RowBuilder = std::function<void(engine::Group& row)>;

    // A drag of more than this many units scrolls instead of pressing a row.
    static constexpr float dragSlop = 10;

    // The list's top-left corner is at the group's origin.
    ScrollView(engine::Scope& scope, Options options);

    // A row under the previous one; its content goes into the returned group, whose origin is the
    // row's top-left corner. With a builder, the content is made only once the row shows, so a
    // long list costs what its visible rows cost.
    engine::Group& addRow(float height, RowHandlers handlers = {}, RowBuilder build = {});

    float scrollOffset() const { return offset_; }
    float maxOffset() const;
    // Scrolls so that `offset` units of the rows lie above the list's top, within the ends.
    void scrollTo(float offset, int timeMs = 0);

private:
    struct RowState;
    bool rowTouched(RowState& row, const engine::TouchEvent& event);
    void startDrag(const engine::TouchEvent& event);
    bool listTouched(const engine::TouchEvent& event);
    void setOffset(float offset);
    void cull();
    void cull(RowState& row);

    engine::Scope& scope_;
    Options options_;
    engine::Rect& backdrop_;
    engine::Group& content_;
    std::vector<std::shared_ptr<RowState>> rows_;
    float rowsHeight_ = 0;
    float offset_ = 0;
    float dragStartOffset_ = 0;
    float dragStartY_ = 0;
    bool dragging_ = false;
    engine::TransitionId scrolling_;
    engine::TimerId highlightTimer_;
};

}  // namespace nav
