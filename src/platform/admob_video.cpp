/*
 * Keeps one rewarded video loaded and passes its reward on. After start registers the listener,
 * the wrapper's events drive the rest: errors lead to retries, a showing loads the next video.
 */
#include "platform/admob_video.h"

#include "engine/base/console.h"

namespace platform {

void AdmobVideo::start(const std::string& unitId, std::function<void()> onReward) {
    // Only the first start counts; a later unit or reward callback is ignored.
    if (started_) return;
    started_ = true;
    unit_ = unitId;
    onReward_ = std::move(onReward);
    if (unit_.empty()) engine::console("ads: no rewarded-video unit is set; the video is unavailable");
    wrapper_.initVideo([this](const AdEvent& event) { onEvent(event); });
}

void AdmobVideo::onEvent(const AdEvent& event) {
    if (event.isError.value_or(false)) {
        ++retries_;
        // Failures 1 and 2 load again, the third stops. Only a showing resets the count, not a
        // successful load.
        if (retries_ < maxRetries) {
            engine::console("admob: retry " + std::to_string(retries_));
            load();
        }
    }
    if (event.type == "reward") {
        if (onReward_) onReward_();
    } else if (event.type == "shown") {
        retries_ = 0;
        load();
    }
}

void AdmobVideo::load() {
    // Does nothing before start, without a unit, or while a video is already loaded.
    if (hasUnit() && !isAvailable()) wrapper_.loadVideo(unit_);
}

bool AdmobVideo::isAvailable() { return hasUnit() && wrapper_.isAvailable(unit_); }

void AdmobVideo::show() {
    if (isAvailable()) wrapper_.showVideo(unit_);
}

}  // namespace platform
