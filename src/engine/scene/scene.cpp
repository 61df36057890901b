/*
 * Looks up a scene's stage and parent through its manager, which scene.h only forward-declares.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_manager.h"

namespace engine {

Stage& Scene::stage() const { return manager_->stage(); }

Scene* Scene::parent() const {
    if (!isOverlay_ || !manager_) return nullptr;
    return manager_->currentScene();
}

}  // namespace engine
