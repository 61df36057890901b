/*
 * Builds the fixed layers and runs each engine step. Time, touches, keys and app events enter
 * through methods that hold a TreeGuard, and removals queued meanwhile wait in removals_. Guards
 * nest by a count in locks_; when the last one goes, the queue is drained and the scene manager
 * then releases its discarded scenes.
 */
#include "engine/scene/stage.h"

#include "engine/display/text.h"
#include "engine/text/text_layout.h"

namespace engine {

Stage::Stage(float contentWidth, float contentHeight)
    : contentWidth_(contentWidth), contentHeight_(contentHeight), root_(std::make_unique<Group>()) {
    root_->name = "stage";
    root_->setRootContext(this);
    auto layer = [this](const char* name) {
        Group& group = root_->add<Group>();
        group.name = name;
        return &group;
    };
    background_ = layer("background");
    sceneLayer_ = layer("scenes");
    overlays_ = layer("overlays");
    top_ = layer("top");
    // Made in the body, after the layers, so that they exist when the manager receives the stage.
    scenes_ = std::make_unique<SceneManager>(*this);
}

Stage::~Stage() {
    // reset() nulls the pointer before it deletes the manager, so navigation() already returns
    // null to scopes that close during the teardown.
    scenes_.reset();  // scenes may still use the tree and the clock as they go
    root_.reset();
}

void Stage::setContentSize(float width, float height) {
    contentWidth_ = width;
    contentHeight_ = height;
}

void Stage::advance(std::int64_t ms) {
    TreeGuard guard(*this);
    clock_.advance(ms);
    timers_.step();
    transitions_.step();
    bus_.deliverPending();
}

bool Stage::touch(const TouchInput& input) {
    TreeGuard guard(*this);
    return touches_.dispatch(*root_, input);
}

bool Stage::key(const KeyEvent& event) {
    TreeGuard guard(*this);
    // The handler's answer is final: on false the scene manager is not asked.
    if (keyHandler_) return keyHandler_(event);
    if (event.keyName == "back" && event.phase == KeyPhase::down) return scenes_->handleBackKey();
    return false;
}

void Stage::appEvent(const AppEvent& event) {
    TreeGuard guard(*this);
    if (appHandler_) appHandler_(event);
}

Stage::TreeGuard::TreeGuard(Stage& stage) : stage_(stage) { ++stage_.locks_; }

Stage::TreeGuard::~TreeGuard() { stage_.unlock(); }

void Stage::unlock() {
    if (locks_ > 1) {
        --locks_;
        return;
    }
    // Still locked while the removals run: a destructor that removes more objects only queues.
    while (!removals_.empty()) {
        // The batch is moved out because a release may queue more removals, and appending to the
        // vector being walked would invalidate the loop. The outer loop takes the new entries
        // next.
        auto batch = std::move(removals_);
        removals_.clear();
        for (const auto& ref : batch) {
            DisplayObject* object = ref.getEvenIfRemoved();
            if (object && object->parent()) object->parent()->release(*object);
        }
    }
    // Unlocked first, so treeLocked() is already false while discarded scenes are released.
    locks_ = 0;
    scenes_->releaseDiscarded();
}

void Stage::removeLater(DisplayObject& object) { removals_.emplace_back(object); }

TextMetrics Stage::measureText(std::string_view utf8, const TextStyle& style) {
    return textLayout_ ? textLayout_->measure(utf8, style) : estimateTextMetrics(utf8, style);
}

std::optional<Size> Stage::imageSize(const std::string& path) {
    return imageInfo_ ? imageInfo_->imageSize(path) : std::nullopt;
}

}  // namespace engine
