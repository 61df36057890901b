// The game as its screens see it: the app's modules, the platform's roles, the toast, the
// follow link, the how-to-play guide and the app's scope, all borrowed from the one App that
// owns them (or from a test's App), so every reference outlives the scenes made with it.
#pragma once

#include <random>

class AppSettings;
class AppConfiguration;
class ClueHintsState;
class CoinsManager;
class CrosswordDb;
class LevelMapper;
class LevelProgress;
class LevelStars;
class NetworkClock;
class Sounds;

namespace comm {
class Device;
class DateTimeUtils;
class EventRecorder;
}  // namespace comm

namespace engine {
class Scope;
class Stage;
class UrlOpener;
}  // namespace engine

namespace platform {
struct Services;
}

namespace dialogs {
class CommFollow;
class ShareForHints;
class SharePictures;
class Toast;
}  // namespace dialogs

namespace play {
class HowToPlay;
class ScenePuzzle;
}  // namespace play

struct GameContext {
    engine::Stage& stage;
    // For work that must outlive any screen, such as a reward paid seconds after the player
    // left for a share: it goes only with the App.
    engine::Scope& appScope;
    engine::UrlOpener& urls;
    const comm::Device& device;
    AppSettings& settings;
    const AppConfiguration& configuration;
    comm::EventRecorder& eventRecorder;
    const Sounds& sounds;
    CoinsManager& coinsManager;
    const NetworkClock& networkClock;
    const comm::DateTimeUtils& dateTimeUtils;
    ClueHintsState& clueHintsState;
    CrosswordDb& crosswordDB;
    LevelMapper& levelMapper;
    LevelStars& levelStars;
    LevelProgress& levelProgress;
    std::mt19937& random;
    // Each screen takes the roles it uses from here.
    platform::Services& platform;
    dialogs::Toast& toast;
    dialogs::CommFollow& follow;
    play::HowToPlay& howToPlay;
    dialogs::SharePictures& sharePictures;
    dialogs::ShareForHints& shareForHints;
    // The puzzle screen while it shows, the target of desktop typing.
    play::ScenePuzzle* typingTarget = nullptr;
};
