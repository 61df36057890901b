// Named scenes made by registered factories, changes between them with an effect and a
// duration, one modal overlay at a time, and the back key routed through the navigation state.
//
// Order of a change from A to B: B.create, A.willHide, B.willShow, the effect runs, A.didHide,
// A.destroy, B.didShow. Showing an overlay O: O.create, O.willShow, effect, O.didShow; hiding
// it: O.willHide, effect, O.didHide, O.destroy.
//
// Requests made while a change runs are never lost and never overlap: a request made from a
// lifecycle hook waits until the hooks of the moment have returned; any request first finishes
// the running change at once (its effect jumps to the end, its remaining hooks run, the hidden
// scene is discarded) and then starts. A scene change also removes the overlay on screen at
// once, and showing an overlay removes the one shown. While a scene change runs, the scene
// layer takes no touches.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/transitions.h"
#include "engine/display/display_object.h"
#include "engine/scene/navigation_state.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_params.h"
#include "engine/scene/scope.h"

namespace engine {

class Group;
class Rect;
class Stage;

// slideLeft: the new scene comes in from the right edge while the old one leaves to the left;
// slideRight the other way; slideUp/slideDown likewise vertically. fromRight...fromBottom: the
// new scene slides in over the old one. fade: the old scene fades out, then the new one in;
// crossFade: both at once. For an overlay, the effect brings it in or takes it out.
enum class SceneEffect {
    none,
    fade,
    crossFade,
    slideLeft,
    slideRight,
    slideUp,
    slideDown,
    fromRight,
    fromLeft,
    fromTop,
    fromBottom
};
std::optional<SceneEffect> sceneEffectByName(std::string_view name);  // "slideLeft"...

struct SceneChange {
    SceneEffect effect = SceneEffect::none;
    int time = 500;
    SceneParams params{};
    bool isModal = true;  // overlays: the scenes below take no touches while it shows
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// What the back key asks of the rest of the app.
struct BackKeyHooks {
    std::function<bool()> fullScreenAdHandledBack{};  // true: the ad on screen took the press
    std::function<void()> endApp{};
};

class SceneManager {
public:
    explicit SceneManager(Stage& stage);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void registerScene(std::string name, SceneFactory factory);
    bool hasScene(std::string_view name) const;
    // Forgets every factory, for the owner of what they make going away (after removeAll).
    void unregisterAll() { factories_.clear(); }

    // An unknown name changes nothing (console line).
    void gotoScene(std::string_view name, SceneChange change = {});
    void showOverlay(std::string_view name, SceneChange change = {});
    void hideOverlay(SceneChange change = {});
    // Discards every scene that is not on screen. Hidden scenes are discarded when their
    // change ends in any case, so a scene calling this from its own didHide is discarded
    // right after that hook returns.
    void removeHidden();
    // Ends the run of scenes at once: any change stops, every scene and the overlay are
    // destroyed without their hide hooks, pending requests are dropped and the navigation state
    // is cleared. Factories stay registered. For the owner of the scenes going away.
    void removeAll();

    Scene* currentScene() const;
    Scene* overlay() const;
    std::string currentSceneName() const;  // "" before the first scene
    std::string overlayName() const;       // "" without an overlay
    bool isChanging() const;

    NavigationState nav;
    BackKeyHooks backHooks;

    // The back key, pressed: the full-screen ad, then backDisabled, overlayOnBack, onBack
    // (cleared when it declines), and finally returnTo (a slide right over 150 ms with
    // returnParams, which are then cleared) or, with no returnTo, ending the app. True when
    // consumed, which is every time.
    bool handleBackKey();

    Stage& stage() const { return stage_; }
    // Scenes discarded while the tree was locked are deleted here; the stage calls it when a
    // step ends, so a scene that asked for a change from its own handler outlives the call.
    void releaseDiscarded();

private:
    struct Entry;
    struct Change;

    void request(std::function<void()> action);
    void finishChange();
    void startSceneChange(const std::string& name, SceneChange change);
    void completeSceneChange();
    void startShowOverlay(const std::string& name, SceneChange change);
    void startHideOverlay(const SceneChange& change);
    void removeOverlayNow();
    std::unique_ptr<Entry> make(const std::string& name, SceneChange change, bool overlay);
    void discard(std::unique_ptr<Entry> entry);
    // Runs the effect and then `complete`; at once for no effect or no time.
    void runEffect(const SceneChange& change, Group* in, Group* out, std::function<void()> complete);
    Ref<Rect> addBlocker(Group& layer, std::size_t index);

    Stage& stage_;
    std::unique_ptr<Scope> effects_;  // the transitions of the changes
    std::map<std::string, SceneFactory, std::less<>> factories_;
    std::unique_ptr<Entry> current_;
    std::unique_ptr<Entry> overlay_;
    std::unique_ptr<Entry> leaving_;  // hidden by the running change, or by the last one
    std::unique_ptr<Change> change_;
    std::deque<std::function<void()>> pending_;
    std::vector<std::unique_ptr<Scene>> discarded_;
    int busy_ = 0;
};

}  // namespace engine
