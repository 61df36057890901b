// The daily gift's panel: the three days of a run as gift tiles with today's one breathing, a
// line about tomorrow and a confirm button, over a dimmed screen. It floats above whatever screen
// shows, outside the overlays, until the player confirms or presses back. It grants nothing:
// the coins are the caller's to add.
#pragma once

#include "dialogs/borrowed_back_step.h"
#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "engine/scene/scope.h"

class AppSettings;
class Sounds;

namespace dialogs {

class DailyGift {
public:
    DailyGift(engine::Stage& stage, const AppSettings& settings, const Sounds& sounds);
    // The panel goes with its owner.
    ~DailyGift();
    DailyGift(const DailyGift&) = delete;
    DailyGift& operator=(const DailyGift&) = delete;

    // The coins of a gift level: 1, 2 and 4; none for another level.
    static int coinsOf(int level);

    // Level 1, 2 or 3: the day whose tile is highlighted. A panel already showing gives way.
    void showGift(int level);
    bool isShowing() const { return static_cast<bool>(panel_) && !closing_; }

private:
    void addTile(engine::Group& panel, int day, int level, float x, float y, float width);
    void breathe(engine::Group& face);
    // The panel leaves upwards; the veil goes to `veilAlpha` meanwhile, then both are removed.
    void close(float veilAlpha);
    void removePanel();

    engine::Scope scope_;
    const AppSettings& settings_;
    const Sounds& sounds_;
    BorrowedBackStep backStep_;
    engine::Ref<engine::Group> panel_;
    engine::Ref<engine::Rect> veil_;
    bool swallowing_ = true;
    bool closing_ = false;
};

}  // namespace dialogs
