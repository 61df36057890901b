// The modules the navigation scenes and the popup dialog work with, borrowed from the app (or
// from a test): every reference outlives the scenes made with it.
#pragma once

class AppSettings;
class AppConfiguration;
class Sounds;
class CrosswordDb;
class LevelStars;
class LevelProgress;
class NetworkClock;

namespace comm {
class Device;
class DateTimeUtils;
class EventRecorder;
}  // namespace comm

namespace engine {
class Stage;
}

namespace platform {
class CrashLog;
}

namespace dialogs {
class Toast;
}

namespace nav {

class NavigationServices;

struct NavContext {
    engine::Stage& stage;
    const comm::Device& device;
    AppSettings& settings;
    const AppConfiguration& configuration;
    comm::EventRecorder& eventRecorder;
    const Sounds& sounds;
    CrosswordDb& crosswordDB;
    LevelStars& levelStars;
    LevelProgress& levelProgress;
    const NetworkClock& networkClock;
    const comm::DateTimeUtils& dateTimeUtils;
    platform::CrashLog& crashLog;
    dialogs::Toast& toast;
    NavigationServices& services;
};

}  // namespace nav
