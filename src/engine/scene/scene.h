// A screen of the game (or a modal overlay). The scene manager makes it from its registered
// factory, gives it a view group, and calls the lifecycle hooks in this order:
// create → willShow → didShow, then later willHide → didHide → destroy (a hidden scene is
// always discarded: every visit builds a new one).
#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_params.h"
#include "engine/scene/scope.h"

namespace engine {

class Group;
class SceneManager;
class Stage;

class Scene {
public:
    virtual ~Scene() = default;

    virtual void create(const SceneParams&) {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroy() {}  // the view still exists here; it goes right after

    // Everything the scene shows lives in its view; removing the view on discard removes the
    // scene's objects with their transitions, tied timers and listeners.
    Group& view() const { return *view_; }
    const std::string& name() const { return name_; }
    const SceneParams& params() const { return params_; }
    SceneManager& scenes() const { return *manager_; }
    // Owns the scene's timers, transitions, subscriptions and back steps; closed as the scene
    // is discarded (right after `destroy`), so nothing the scene left behind runs afterwards.
    Scope& scope() const { return *scope_; }
    Stage& stage() const;
    bool isOverlay() const { return isOverlay_; }
    // For an overlay: the scene it shows over (null once that scene is gone).
    Scene* parent() const;

private:
    friend class SceneManager;
    std::string name_;
    SceneParams params_;
    Group* view_ = nullptr;
    std::unique_ptr<Scope> scope_;
    SceneManager* manager_ = nullptr;
    bool isOverlay_ = false;
};

}  // namespace engine
