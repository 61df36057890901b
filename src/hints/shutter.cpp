/*
 * Builds a camera lens over a picture and drives it as a clue kind. The opening is a running total
 * of degrees: each widening adds to it at once and the blades turn after it, so the total can be
 * saved while they still move. The clue side picks the starting opening, saves after each hint,
 * and on solving opens the rest and fires the flash.
 */
#include "hints/shutter.h"

#include <cmath>
#include <numbers>

#include "config/app_configuration.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/clue.h"
#include "model/clue_hints_state.h"
#include "ui/img_utils.h"
#include "ui/sounds.h"

namespace {

constexpr float bladeAngleOffset = 30.19f;
constexpr int openTimeMs = 1200;
constexpr int flashDelayMs = 1000;
constexpr int flashCycleMs = 750;

// Down from the start value and back up within one cycle.
double fadeOutAndIn(double t, double d, double b, double c) {
    // The way down and the way back each take half of d. With b = 1, c = -1 and d = 750, t = 187.5
    // gives 0.5, t = 375 gives 0 and t = 750 gives 1 again, so the next cycle starts without a
    // jump.
    const double half = d / 2;
    const double p = t < half ? t / half : (d - t) / half;
    return b + c * p;
}

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

Camera::Camera(engine::Scope& scope, const Sounds& sounds, const std::string& path, float width, float height)
    : scope_(scope), sounds_(sounds) {
    picture_ = imgUtils::fillIn(scope.stage(), *this, path, width, height, 0, 0).image;
    // Added between the picture and the blades, so the flash lights what shows through the
    // opening; alpha 0 hides it until takePhoto().
    flash_ = &add<engine::Rect>(width, height);
    flash_->alpha = 0;

    const float side = 1.1f * width;
    const float r = side / 2;
    for (const float angle : bladeAngles) {
        // The anchor is the point a blade turns about, and it sits on a circle of radius r. The
        // blade of 30 degrees is placed at 60.19 degrees with rotation 60.
        auto& blade = add<engine::Image>("res/ui/shutter.png", side, side);
        blade.anchorX = 0.25f;
        blade.anchorY = 0.15f;
        blade.rotation = 90 - angle;
        blade.x = r * std::cos(radians(angle + bladeAngleOffset));
        blade.y = -r * std::sin(radians(angle + bladeAngleOffset));
        blades_.push_back(&blade);
    }
    // The blades of 280 and 90 degrees overlap the others' free edges.
    blades_[0]->toFront();
    blades_[1]->toFront();
    // Added after the blades are reordered, so that the raised ones do not cover the lens.
    add<engine::Image>("res/ui/cam.png", side, side);
    // Blades and lens are 1.1 widths across and stick out of the box; the mask, scaled to the box,
    // cuts them off.
    setMask(engine::Mask{.path = "res/ui/question_mask.png",
                         .width = 469,
                         .height = 350,
                         .xScale = width / 469,
                         .yScale = height / 350});
}

float Camera::openBy(std::optional<float> degrees) {
    // A given step is not capped: 56 plus 8 makes 64, after which "what is left" is -4 and the
    // early return keeps the blades from turning back.
    const float d = degrees.value_or(fullOpening - opened_);
    if (!degrees && d <= 0) return opened_;
    opened_ += d;
    for (engine::Image* blade : blades_)
        scope_.to(*blade,
                  engine::Tween{.rotation = -d,
                                .delta = true,
                                .time = openTimeMs,
                                .easing = d > 30 ? engine::easing::outSine : engine::easing::inOutBack});
    sounds_.play(sounds_.camFocus);
    return opened_;
}

void Camera::takePhoto() {
    engine::Ref<engine::Rect> flash = flash_;
    const Sounds& sounds = sounds_;
    engine::Scope& transitions = scope_;
    scope_.performWithDelay(
        flashDelayMs,
        [flash, &sounds, &transitions] {
            // The flash may be gone by the time the delay ends, hence the Ref and this check.
            engine::Rect* rect = flash.get();
            if (!rect) return;
            rect->alpha = 1;
            transitions.to(
                *rect,
                engine::Tween{.alpha = 0, .time = flashCycleMs, .easing = fadeOutAndIn, .iterations = 0});
            sounds.play(sounds.camFlash);
        },
        1, *this);
}

CameraShutter::CameraShutter(Camera& camera, const Clue& clue, ClueHintsState& hintsState,
                             const AppConfiguration& configuration, bool alreadySolved)
    : camera_(camera), clue_(clue), hintsState_(hintsState) {
    // A saved 0 counts as nothing saved. The camera must be unopened here, because openBy() adds
    // to what it has.
    const double saved = hintsState.get(clue.clueId());
    double opening = 0;
    if (alreadySolved)
        opening = Camera::fullOpening;
    else if (saved > 0)
        opening = saved;
    else if (clue.getParam())
        opening = *clue.getParam();
    else
        opening = configuration.getNumber(AppConfiguration::camInitOpen);
    camera_.openBy(static_cast<float>(opening));
}

bool CameraShutter::hintStep() {
    hintsState_.set(clue_.clueId(), camera_.openBy(hintStepDegrees));
    return true;
}

SolveReveal CameraShutter::solveReveal() {
    // The blades turn for 1200 ms and the flash starts at 1000, so it goes off as they settle, a
    // second before the screen returns.
    camera_.openBy();
    camera_.takePhoto();
    hintsState_.set(clue_.clueId(), std::nullopt);
    return {.returnDelayMs = 2000};
}
