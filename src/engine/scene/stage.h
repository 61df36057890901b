// One run of the engine without any platform: the display tree's layers, the content size, the
// clock with its timers and transitions, the event bus, the scenes, and the entry points that
// the platform layer calls for time, touches, keys and app events. Tests build one alone.
//
// Layers, bottom to top: background (the app background, behind every scene), scenes,
// overlays, top (toasts and alerts). Touches are tested from the top layer down.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/transitions.h"
#include "engine/base/event_bus.h"
#include "engine/display/display_context.h"
#include "engine/display/group.h"
#include "engine/input/input_events.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/net/http.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "engine/time/timers.h"

namespace engine {

class TextLayout;

// Tells the stage the pixel size of an image file (the platform reads PNG headers).
class ImageInfo {
public:
    virtual ~ImageInfo() = default;
    virtual std::optional<Size> imageSize(const std::string& path) = 0;
    // Pictures about to be shown, worth decoding ahead where the platform can.
    virtual void prefetch(const std::vector<std::string>& /*paths*/) {}
};

class Stage final : public DisplayContext {
public:
    explicit Stage(float contentWidth = 800, float contentHeight = 1422);
    ~Stage() override;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    float contentWidth() const { return contentWidth_; }
    float contentHeight() const { return contentHeight_; }
    void setContentSize(float width, float height);

    Group& root() { return *root_; }
    Group& background() { return *background_; }
    Group& sceneLayer() { return *sceneLayer_; }
    Group& overlayLayer() { return *overlays_; }
    Group& topLayer() { return *top_; }

    Clock& clock() { return clock_; }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    EventBus& events() { return bus_; }
    SceneManager& scenes() { return *scenes_; }
    // The navigation state, or null once the scene manager is going away.
    NavigationState* navigation() { return scenes_ ? &scenes_->nav : nullptr; }
    TouchDispatcher& touches() { return touches_; }

    // Borrowed, may be null: texts then measure by estimate.
    void setTextLayout(TextLayout* layout) { textLayout_ = layout; }
    TextLayout* textLayout() const { return textLayout_; }
    // Borrowed, may be null: images made without a size then stay 0 × 0.
    void setImageInfo(ImageInfo* info) { imageInfo_ = info; }
    // Asks for `paths` to be decoded ahead of the scene that shows them (see ImageInfo).
    void prefetchImages(const std::vector<std::string>& paths) {
        if (imageInfo_) imageInfo_->prefetch(paths);
    }
    // Borrowed, may be null: the web client that scopes fetch through.
    void setHttp(net::Http* http) { http_ = http; }
    net::Http* http() const { return http_; }

    // Moves time by exactly ms: timers, then transitions, then the events raised meanwhile,
    // then the removals made during the step.
    void advance(std::int64_t ms);

    // Input from the platform; each returns true when consumed.
    bool touch(const TouchInput& input);
    void setFocus(DisplayObject* object, int touchId = 0) { touches_.setFocus(object, touchId); }
    [[nodiscard]] TouchSubscription addTouchListener(TouchListener listener) {
        return touches_.addListener(std::move(listener));
    }
    // The key handler sees every key; without one, "back" pressed goes to the scene manager.
    bool key(const KeyEvent& event);
    void setKeyHandler(std::function<bool(const KeyEvent&)> handler) { keyHandler_ = std::move(handler); }
    void appEvent(const AppEvent& event);
    void setAppEventHandler(std::function<void(const AppEvent&)> handler) {
        appHandler_ = std::move(handler);
    }

    // While a guard lives the tree is locked: removals wait until the last guard goes. The
    // platform holds one while it delivers its own callbacks (web answers, SDK events).
    class TreeGuard {
    public:
        explicit TreeGuard(Stage& stage);
        ~TreeGuard();
        TreeGuard(const TreeGuard&) = delete;
        TreeGuard& operator=(const TreeGuard&) = delete;

    private:
        Stage& stage_;
    };

    // DisplayContext
    bool treeLocked() const override { return locks_ > 0; }
    void removeLater(DisplayObject& object) override;
    TextMetrics measureText(std::string_view utf8, const TextStyle& style) override;
    std::optional<Size> imageSize(const std::string& path) override;

private:
    void unlock();

    float contentWidth_;
    float contentHeight_;
    Clock clock_;
    Timers timers_{clock_};
    Transitions transitions_{clock_};
    EventBus bus_;
    TouchDispatcher touches_{clock_};
    TextLayout* textLayout_ = nullptr;
    ImageInfo* imageInfo_ = nullptr;
    net::Http* http_ = nullptr;
    std::function<bool(const KeyEvent&)> keyHandler_;
    std::function<void(const AppEvent&)> appHandler_;

    int locks_ = 0;
    std::vector<Ref<>> removals_;

    std::unique_ptr<Group> root_;
    Group* background_ = nullptr;
    Group* sceneLayer_ = nullptr;
    Group* overlays_ = nullptr;
    Group* top_ = nullptr;
    std::unique_ptr<SceneManager> scenes_;  // last: its scenes go before the tree and the clock
};

}  // namespace engine
