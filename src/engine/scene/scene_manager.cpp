/*
 * Runs scene and overlay changes one at a time. Public requests go into a queue; a goto, show or
 * hide action first settles the running change with finishChange, then moves entries between
 * current_, overlay_ and leaving_, calls the hooks and hands the views to runEffect. The effect
 * completes on the spot or leaves a Change in change_, whose timing tween later comes back through
 * the same queue. Scenes end in discard. removeAll bypasses the queue and acts at once, so code
 * that follows a hook checks its slots again.
 */
#include "engine/scene/scene_manager.h"

#include <array>
#include <utility>

#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "engine/scene/stage.h"

namespace engine {

// The entry owns the scene, while the view and blocker sit in a stage layer; they are held by Ref
// and checked for null before use.
struct SceneManager::Entry {
    std::unique_ptr<Scene> scene;
    Ref<Group> view;
    Ref<Rect> blocker;  // a modal overlay's shield over the scenes below
};

// Held in change_ only while an effect runs, which is exactly what isChanging reports.
struct SceneManager::Change {
    // Includes the tween that times the end, so cancelling the list also stops the automatic
    // finish.
    std::vector<TransitionId> transitions;
    Ref<Group> in;      // ends at its place, fully opaque
    Ref<Rect> blocker;  // keeps touches off the scene layer during a scene change
    std::function<void()> complete;
};

std::optional<SceneEffect> sceneEffectByName(std::string_view name) {
    // Keep the array length equal to the number of rows: a spare element would hold an empty name
    // paired with none, and an empty string would then count as a known effect.
    static constexpr std::array<std::pair<std::string_view, SceneEffect>, 11> names{{
        {"none", SceneEffect::none},
        {"fade", SceneEffect::fade},
        {"crossFade", SceneEffect::crossFade},
        {"slideLeft", SceneEffect::slideLeft},
        {"slideRight", SceneEffect::slideRight},
        {"slideUp", SceneEffect::slideUp},
        {"slideDown", SceneEffect::slideDown},
        {"fromRight", SceneEffect::fromRight},
        {"fromLeft", SceneEffect::fromLeft},
        {"fromTop", SceneEffect::fromTop},
        {"fromBottom", SceneEffect::fromBottom},
    }};
    for (const auto& [key, effect] : names)
        if (key == name) return effect;
    return std::nullopt;
}

SceneManager::SceneManager(Stage& stage) : stage_(stage), effects_(std::make_unique<Scope>(stage)) {}

// The stage must still be alive here, since removeAll takes views out of its layers and asks
// whether its tree is locked.
SceneManager::~SceneManager() { removeAll(); }

void SceneManager::removeAll() {
    // The change is dropped without calling its complete, so the didHide and didShow it still owed
    // do not run.
    if (change_)
        for (TransitionId id : change_->transitions) effects_->cancel(id);
    change_.reset();
    pending_.clear();
    for (auto* slot : {&overlay_, &leaving_, &current_})
        if (*slot) discard(std::move(*slot));
    // Cleared after the scenes are discarded, so whatever their destroy hooks wrote here goes too.
    nav = {};
    if (!stage_.treeLocked()) discarded_.clear();
}

void SceneManager::registerScene(std::string name, SceneFactory factory) {
    factories_.insert_or_assign(std::move(name), std::move(factory));
}

bool SceneManager::hasScene(std::string_view name) const { return factories_.find(name) != factories_.end(); }

// During a change this is already the scene coming in; the old one sits in leaving_.
Scene* SceneManager::currentScene() const { return current_ ? current_->scene.get() : nullptr; }

Scene* SceneManager::overlay() const { return overlay_ ? overlay_->scene.get() : nullptr; }

std::string SceneManager::currentSceneName() const {
    return current_ ? current_->scene->name() : std::string();
}

std::string SceneManager::overlayName() const { return overlay_ ? overlay_->scene->name() : std::string(); }

bool SceneManager::isChanging() const { return change_ != nullptr; }

void SceneManager::gotoScene(std::string_view name, SceneChange change) {
    // The name is copied into a string because the action may wait in the queue after the caller's
    // string_view has expired.
    request([this, name = std::string(name), change = std::move(change)]() mutable {
        finishChange();
        startSceneChange(name, std::move(change));
    });
}

void SceneManager::showOverlay(std::string_view name, SceneChange change) {
    request([this, name = std::string(name), change = std::move(change)]() mutable {
        finishChange();
        startShowOverlay(name, std::move(change));
    });
}

void SceneManager::hideOverlay(SceneChange change) {
    request([this, change = std::move(change)] {
        finishChange();
        startHideOverlay(change);
    });
}

void SceneManager::removeHidden() {
    request([this] {
        // Only a scene whose change has ended is hidden; a leaving scene still sliding out is
        // on screen. The overlay that is hiding likewise waits for its effect.
        if (leaving_ && !change_) discard(std::move(leaving_));
    });
}

void SceneManager::request(std::function<void()> action) {
    pending_.push_back(std::move(action));
    // A gotoScene called from willShow stops here with busy_ at 1. The outer loop takes it up once
    // the current action returns, finishes the effect that action has just started, and only then
    // starts the new change.
    if (busy_ > 0) return;  // the action running now picks it up when it is done
    ++busy_;
    while (!pending_.empty()) {
        auto next = std::move(pending_.front());
        pending_.pop_front();
        next();
    }
    --busy_;
}

void SceneManager::finishChange() {
    if (!change_) return;
    // Emptied before the hooks in complete run, so they see isChanging as false and the same
    // change cannot be finished twice.
    auto change = std::move(change_);
    for (TransitionId id : change->transitions) effects_->cancel(id);
    // A cancelled transition leaves the view where it stood, perhaps half faded or partly off
    // screen, so it is put in its end state by hand. The outgoing view needs no such reset, as
    // complete discards it.
    if (Group* in = change->in.get()) {
        in->x = 0;
        in->y = 0;
        in->alpha = 1;
    }
    if (Rect* blocker = change->blocker.get()) blocker->removeSelf();
    change->complete();
}

std::unique_ptr<SceneManager::Entry> SceneManager::make(const std::string& name, SceneChange change,
                                                        bool overlay) {
    // Callers check hasScene first; found is used without a test for the end of the map.
    auto found = factories_.find(name);
    auto scene = found->second ? found->second() : nullptr;
    if (!scene) {
        console("scenes: the factory of '" + name + "' made no scene; nothing changes");
        return nullptr;
    }
    auto entry = std::make_unique<Entry>();
    Group& layer = overlay ? stage_.overlayLayer() : stage_.sceneLayer();
    // Added before the view, so it lies under the overlay's own view and above what the layer
    // already held.
    if (overlay && change.isModal) entry->blocker = addBlocker(layer, layer.numChildren());
    Group& view = layer.add<Group>();
    view.name = name;
    entry->view = Ref<Group>(view);
    entry->scene = std::move(scene);
    Scene& s = *entry->scene;
    s.name_ = name;
    s.params_ = std::move(change.params);
    s.view_ = &view;
    s.manager_ = this;
    s.isOverlay_ = overlay;
    s.scope_ = std::make_unique<Scope>(stage_);
    // Runs last because create may use the view, scope and manager set above. The entry is in no
    // slot yet, so currentScene still gives the old scene during this hook.
    s.create(s.params_);
    return entry;
}

void SceneManager::discard(std::unique_ptr<Entry> entry) {
    // destroy goes first, while view and scope still work. The scope closes next, before the view
    // leaves the tree.
    entry->scene->destroy();
    entry->scene->scope().close();
    if (Group* view = entry->view.get()) view->removeSelf();
    if (Rect* blocker = entry->blocker.get()) blocker->removeSelf();
    // A scene that asked for this change from its own handler may still be running it.
    if (stage_.treeLocked()) discarded_.push_back(std::move(entry->scene));
}

void SceneManager::releaseDiscarded() {
    // Moved to a local first, so a scene discarded while these are being deleted lands in
    // discarded_ and not in the vector being emptied.
    auto batch = std::move(discarded_);
    discarded_.clear();
}

Ref<Rect> SceneManager::addBlocker(Group& layer, std::size_t index) {
    auto blocker = std::make_unique<Rect>(stage_.contentWidth(), stage_.contentHeight());
    blocker->anchorX = 0;
    blocker->anchorY = 0;
    // Not drawn but still hit-testable; the listeners below return true to consume touches and
    // taps.
    blocker->isVisible = false;
    blocker->isHitTestable = true;
    blocker->name = "sceneInputBlocker";
    blocker->addTouchListener([](const TouchEvent&) { return true; });
    blocker->addTapListener([](const TapEvent&) { return true; });
    return Ref<Rect>(static_cast<Rect&>(layer.insertAt(index, std::move(blocker))));
}

void SceneManager::runEffect(const SceneChange& change, Group* in, Group* out,
                             std::function<void()> complete) {
    // change_ stays empty on this path and the closing hooks have already run when the call
    // returns, so callers must test change_ afterwards.
    if (change.effect == SceneEffect::none || change.time <= 0) {
        if (in) {
            in->x = 0;
            in->y = 0;
            in->alpha = 1;
        }
        complete();
        return;
    }
    const float w = stage_.contentWidth(), h = stage_.contentHeight();
    const int time = change.time;
    Scope& transitions = *effects_;
    auto next = std::make_unique<Change>();
    next->in = Ref<Group>(in);
    next->complete = std::move(complete);
    auto slide = [&](Group* view, Point from, Point to) {
        if (!view) return;
        view->x = from.x;
        view->y = from.y;
        next->transitions.push_back(
            transitions.to(*view, Tween{.x = to.x, .y = to.y, .time = time, .easing = easing::outQuad}));
    };
    auto fade = [&](Group* view, float from, float to, int delay, int duration) {
        if (!view) return;
        view->alpha = from;
        next->transitions.push_back(
            transitions.to(*view, Tween{.alpha = to, .time = duration, .delay = delay}));
    };
    // For an overlay going away the "from" effects take it back where it would have come from.
    const bool hiding = !in;
    switch (change.effect) {
        case SceneEffect::none:
            break;
        case SceneEffect::fade: {
            // With both views the halves follow each other and add up to the full time: for 501,
            // the old view fades for 250, then the new one waits 250 and fades for 251. A single
            // view takes the whole time.
            const int half = in && out ? time / 2 : 0;
            fade(out, 1, 0, 0, in && out ? half : time);
            fade(in, 0, 1, half, time - half);
            break;
        }
        case SceneEffect::crossFade:
            fade(out, 1, 0, 0, time);
            fade(in, 0, 1, 0, time);
            break;
        case SceneEffect::slideLeft:
            slide(in, {w, 0}, {0, 0});
            slide(out, {0, 0}, {-w, 0});
            break;
        case SceneEffect::slideRight:
            slide(in, {-w, 0}, {0, 0});
            slide(out, {0, 0}, {w, 0});
            break;
        case SceneEffect::slideUp:
            slide(in, {0, h}, {0, 0});
            slide(out, {0, 0}, {0, -h});
            break;
        case SceneEffect::slideDown:
            slide(in, {0, -h}, {0, 0});
            slide(out, {0, 0}, {0, h});
            break;
        case SceneEffect::fromRight:
            slide(in, {w, 0}, {0, 0});
            if (hiding) slide(out, {0, 0}, {w, 0});
            break;
        case SceneEffect::fromLeft:
            slide(in, {-w, 0}, {0, 0});
            if (hiding) slide(out, {0, 0}, {-w, 0});
            break;
        case SceneEffect::fromTop:
            slide(in, {0, -h}, {0, 0});
            if (hiding) slide(out, {0, 0}, {0, -h});
            break;
        case SceneEffect::fromBottom:
            slide(in, {0, h}, {0, 0});
            if (hiding) slide(out, {0, 0}, {0, h});
            break;
    }
    // This tween moves nothing; it marks the end even if neither view has a transition. Going
    // through request sets busy_, so requests made by the closing hooks are queued.
    next->transitions.push_back(transitions.animate(
        ValueTween{.time = time, .onComplete = [this] { request([this] { finishChange(); }); }}));
    change_ = std::move(next);
}

void SceneManager::startSceneChange(const std::string& name, SceneChange change) {
    if (!hasScene(name)) {
        console("gotoScene: no scene named '" + name + "' is registered; staying on '" + currentSceneName() +
                "'");
        return;
    }
    removeOverlayNow();
    auto entry = make(name, change, false);
    if (!entry) return;
    // leaving_ is free here because the caller has run finishChange. Both slots change before
    // willHide, so that hook already sees the new scene as current.
    leaving_ = std::move(current_);
    current_ = std::move(entry);
    if (leaving_) leaving_->scene->willHide();
    current_->scene->willShow();
    Group* in = current_->view.get();
    Group* out = leaving_ ? leaving_->view.get() : nullptr;
    runEffect(change, in, out, [this] { completeSceneChange(); });
    // Only for an effect still running. Inserted at the end of the layer, it lies above both
    // views; finishChange removes it.
    if (change_) change_->blocker = addBlocker(stage_.sceneLayer(), stage_.sceneLayer().numChildren());
}

void SceneManager::completeSceneChange() {
    if (leaving_) {
        leaving_->scene->didHide();
        // Tested again because didHide may have called removeAll, which empties the slot.
        if (leaving_) discard(std::move(leaving_));
    }
    if (current_) current_->scene->didShow();
}

void SceneManager::startShowOverlay(const std::string& name, SceneChange change) {
    if (!hasScene(name)) {
        console("showOverlay: no scene named '" + name + "' is registered; nothing shown");
        return;
    }
    removeOverlayNow();
    auto entry = make(name, change, true);
    if (!entry) return;
    overlay_ = std::move(entry);
    overlay_->scene->willShow();
    runEffect(change, overlay_->view.get(), nullptr, [this] {
        if (overlay_) overlay_->scene->didShow();
    });
}

void SceneManager::startHideOverlay(const SceneChange& change) {
    if (!overlay_) return;
    // overlay() is null from here on. The overlay's blocker stays until discard, so a modal one
    // shields the scenes below throughout the effect.
    leaving_ = std::move(overlay_);
    leaving_->scene->willHide();
    runEffect(change, nullptr, leaving_->view.get(), [this] {
        if (!leaving_) return;
        leaving_->scene->didHide();
        if (leaving_) discard(std::move(leaving_));
    });
}

void SceneManager::removeOverlayNow() {
    if (!overlay_) return;
    // Held locally, so the hide hooks find overlay_ already empty. Both run back to back with no
    // effect between them.
    auto entry = std::move(overlay_);
    entry->scene->willHide();
    entry->scene->didHide();
    discard(std::move(entry));
}

bool SceneManager::handleBackKey() {
    if (backHooks.fullScreenAdHandledBack && backHooks.fullScreenAdHandledBack()) return true;
    if (nav.backDisabled) return true;
    // The scene coming in has not written its back steps yet: a press now would act for the scene
    // going away, so two quick presses would take two steps. One press, one step.
    if (isChanging()) return true;
    if (nav.overlayOnBack) {
        auto step = nav.overlayOnBack;  // it may clear or replace itself
        if (step()) return true;
    }
    if (nav.onBack) {
        auto step = nav.onBack;
        if (step()) return true;
        // A step that declines is used up, so the next press goes on to returnTo. overlayOnBack is
        // kept when it declines.
        nav.onBack = nullptr;
    }
    if (!nav.returnTo) {
        if (backHooks.endApp)
            backHooks.endApp();
        else
            console("back: no scene to return to and no way to end the app here");
        return true;
    }
    const std::string target = *nav.returnTo;
    SceneChange change{SceneEffect::slideRight, 150, nav.returnParams.value_or(SceneParams{})};
    // Cleared before gotoScene, which can run the new scene's create and willShow before it
    // returns; clearing later would wipe parameters those hooks had set.
    nav.returnParams.reset();
    gotoScene(target, std::move(change));
    return true;
}

}  // namespace engine
