/*
 * Stacks rows in a content group and scrolls by moving that whole group; every offset change goes
 * through setOffset, which clamps it and culls the rows again. A touch starts on a row or on the
 * invisible backdrop. A row that sees too much movement gives up its press and passes the stage
 * focus to the backdrop, whose listener then drags the list. A new touch on either cancels a
 * running scroll, so finger and animation do not both write the offset.
 */
#include "scenes/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/display/rect.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"

namespace nav {

// Shared by rows_ and the row's touch listener. A non-empty build marks a row that is still to be
// filled.
struct ScrollView::RowState {
    RowHandlers handlers;
    RowBuilder build;
    engine::Group* group = nullptr;
    float top = 0;
    float height = 0;
    bool pressed = false;
    bool highlighted = false;

    // Reports changes only, so a tap released before the delay sends no stray "off" to the
    // handler.
    void highlight(bool on) {
        if (highlighted == on) return;
        highlighted = on;
        if (handlers.onHighlight) handlers.onHighlight(on);
    }
};

ScrollView::ScrollView(engine::Scope& scope, Options options)
    : scope_(scope),
      options_(options),
      backdrop_(add<engine::Rect>(options.width, options.height)),
      content_(add<engine::Group>()) {
    name = "scroll_view";
    backdrop_.anchorX = backdrop_.anchorY = 0;
    backdrop_.isVisible = false;
    // Hidden but still hit by touches, it catches drags that begin where no row is, such as below
    // a short list.
    backdrop_.isHitTestable = true;
    backdrop_.addTouchListener([this](const engine::TouchEvent& event) { return listTouched(event); });
    content_.name = "scroll_content";
}

engine::Group& ScrollView::addRow(float height, RowHandlers handlers, RowBuilder build) {
    auto& row = content_.add<engine::Group>();
    row.y = rowsHeight_;
    // The whole row takes touches, not only the pictures drawn in it.
    auto& area = row.add<engine::Rect>(options_.width, height);
    area.anchorX = area.anchorY = 0;
    area.isVisible = false;
    area.isHitTestable = true;
    auto state = std::make_shared<RowState>();
    state->handlers = std::move(handlers);
    state->build = std::move(build);
    state->group = &row;
    state->top = rowsHeight_;
    state->height = height;
    rowsHeight_ += height;
    row.addTouchListener(
        [this, state](const engine::TouchEvent& event) { return rowTouched(*state, event); });
    rows_.push_back(state);
    // A row already in view is built here, before the caller gets the group, so the caller's own
    // content is added after the builder's.
    cull(*state);
    return row;
}

float ScrollView::maxOffset() const {
    // Rows of 1000 with 50 of padding in a list 600 high give 450; rows that fit give 0, so a
    // short list does not scroll.
    return std::max(0.0f, rowsHeight_ + options_.bottomPadding - options_.height);
}

void ScrollView::setOffset(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    content_.y = -offset_;
    cull();
}

void ScrollView::scrollTo(float offset, int timeMs) {
    scope_.cancel(scrolling_);
    if (timeMs <= 0) {
        setOffset(offset);
        return;
    }
    // The target is clamped up front, so the easing slows down at the list's end instead of
    // running on against the clamp in setOffset.
    scrolling_ = scope_.animate({.from = offset_,
                                 .to = std::clamp(offset, 0.0f, maxOffset()),
                                 .time = timeMs,
                                 .easing = engine::easing::outQuad,
                                 .onUpdate = [this](double value) { setOffset(static_cast<float>(value)); }},
                                engine::Ref<>(*this));
}

void ScrollView::cull() {
    for (const auto& row : rows_) cull(*row);
}

// Rows wholly outside the list are neither drawn nor touched; one that comes into view for the
// first time is built.
void ScrollView::cull(RowState& row) {
    // With an offset of 400, a row at 300 that is 100 high ends exactly at the list's top (-100 +
    // 100 = 0) and counts as hidden.
    const float top = row.top - offset_;
    const bool shows = top + row.height > 0 && top < options_.height;
    row.group->isVisible = shows;
    // The builder is taken out before it runs, so it cannot run a second time even if it causes
    // another cull.
    if (shows && row.build) std::exchange(row.build, {})(*row.group);
}

void ScrollView::startDrag(const engine::TouchEvent& event) {
    scope_.cancel(scrolling_);
    dragging_ = true;
    dragStartY_ = event.yStart;
    dragStartOffset_ = offset_;
}

bool ScrollView::listTouched(const engine::TouchEvent& event) {
    switch (event.phase) {
        case engine::TouchPhase::began:
            startDrag(event);
            dragStartY_ = event.y;
            scope_.stage().setFocus(&backdrop_, event.id);
            return true;
        case engine::TouchPhase::moved:
            if (dragging_) setOffset(dragStartOffset_ - (event.y - dragStartY_));
            return dragging_;
        case engine::TouchPhase::ended:
        case engine::TouchPhase::cancelled:
            dragging_ = false;
            scope_.stage().setFocus(nullptr, event.id);
            return true;
    }
    return false;
}

bool ScrollView::rowTouched(RowState& row, const engine::TouchEvent& event) {
    switch (event.phase) {
        case engine::TouchPhase::began: {
            scope_.cancel(scrolling_);
            row.pressed = true;
            scope_.stage().setFocus(row.group, event.id);
            // One timer serves all rows, so a new press also drops a highlight that another row
            // was still waiting for.
            scope_.cancel(highlightTimer_);
            RowState* pressed = &row;
            highlightTimer_ = scope_.performWithDelay(
                options_.touchDelayMs,
                [pressed] {
                    if (pressed->pressed) pressed->highlight(true);
                },
                1, engine::Ref<>(*row.group));
            return true;
        }
        case engine::TouchPhase::moved:
            if (row.pressed && std::abs(event.y - event.yStart) > dragSlop) {
                // The list takes the rest of the touch.
                row.pressed = false;
                scope_.cancel(highlightTimer_);
                row.highlight(false);
                startDrag(event);
                scope_.stage().setFocus(&backdrop_, event.id);
                // The drag counts from where the touch began, so the distance spent on the slop is
                // not lost: from 500 to 488 at offset 40 gives 52.
                setOffset(dragStartOffset_ - (event.y - dragStartY_));
            }
            return true;
        case engine::TouchPhase::ended:
        case engine::TouchPhase::cancelled: {
            // Read before pressed is cleared. A press lost to a drag or a cancelled touch is no
            // tap.
            const bool tapped = row.pressed && event.phase == engine::TouchPhase::ended;
            row.pressed = false;
            scope_.cancel(highlightTimer_);
            scope_.stage().setFocus(nullptr, event.id);
            row.highlight(false);
            // Runs last, when focus, timer and highlight are already reset, so the handler finds
            // the row at rest.
            if (tapped && row.handlers.onTap) row.handlers.onTap();
            return true;
        }
    }
    return false;
}

}  // namespace nav
