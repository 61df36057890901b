// The camera clue: the picture behind a lens of six blades that turn open. `openBy` widens it;
// it counts as fully open from 60 degrees. CameraShutter is the camera as a clue kind: opened
// from the saved opening (or the clue's own, or the configured one), widened 8 degrees a hint.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "hints/picture_kind.h"
#include "model/ui_texts.h"

namespace engine {
class Scope;
}
class Clue;
class ClueHintsState;
class Sounds;

class Camera final : public engine::Group {
public:
    static constexpr float fullOpening = 60;
    static constexpr float bladeAngles[6] = {280, 90, 30, 340, 210, 150};

    // A box of width × height centred on the group's origin; the picture covers it.
    Camera(engine::Scope& scope, const Sounds& sounds, const std::string& path, float width, float height);

    // Turns every blade by `degrees` more (none: what is left to 60) and returns the total;
    // nothing turns when nothing is left.
    float openBy(std::optional<float> degrees = std::nullopt);
    // A second after, the flash starts to blink with the flash sound.
    void takePhoto();
    float getOpened() const { return opened_; }
    bool isFullyOpened() const { return opened_ >= fullOpening; }

    engine::Image* picture() const { return picture_; }
    engine::Rect& flash() const { return *flash_; }
    const std::vector<engine::Image*>& blades() const { return blades_; }

private:
    engine::Scope& scope_;
    const Sounds& sounds_;
    engine::Image* picture_ = nullptr;
    engine::Rect* flash_ = nullptr;
    std::vector<engine::Image*> blades_;  // in the order of bladeAngles
    float opened_ = 0;
};

class CameraShutter final : public PictureKind {
public:
    static constexpr float hintStepDegrees = 8;

    // Opens `camera` to where the clue was left: fully for a solved clue.
    CameraShutter(Camera& camera, const Clue& clue, ClueHintsState& hintsState,
                  const AppConfiguration& configuration, bool alreadySolved);

    const char* hintName() const override { return uiTexts::hintShutter; }
    bool canUncover() const override { return !camera_.isFullyOpened(); }
    bool hintStep() override;
    // Opens the rest, takes the photo and forgets the saved opening.
    SolveReveal solveReveal() override;

private:
    Camera& camera_;
    const Clue& clue_;
    ClueHintsState& hintsState_;
};
