// The game's modules, built once in start-up order on an engine and handed to the scenes by
// reference; then the handlers of app events (launch, resume, suspend) and of the back key.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "config/app_configuration.h"
#include "config/comm_datetime_utils.h"
#include "config/comm_firebase_config.h"
#include "config/config_networks_ids.h"
#include "config/network_clock.h"
#include "dialogs/daily_gift.h"
#include "dialogs/desktop_local_notifications.h"
#include "dialogs/share_for_hints.h"
#include "dialogs/comm_follow.h"
#include "dialogs/share_pictures.h"
#include "dialogs/toast.h"
#include "engine/base/device_clock.h"
#include "engine/base/event_bus.h"
#include "engine/display/display_object.h"
#include "engine/input/input_events.h"
#include "engine/scene/scope.h"
#include "engine/time/timers.h"
#include "model/clue_hints_state.h"
#include "model/coins_manager.h"
#include "model/crossword_db.h"
#include "model/level_mapper.h"
#include "model/level_progress.h"
#include "model/level_stars.h"
#include "platform/services.h"
#include "scenes/game_context.h"
#include "scenes/how_to_play.h"
#include "scenes/progress_restore.h"
#include "storage/app_settings.h"
#include "storage/comm_datasavers.h"
#include "storage/comm_event_recorder.h"
#include "storage/session_params.h"
#include "ui/comm_device.h"
#include "ui/device_profiles.h"
#include "ui/display_sizing.h"
#include "ui/sounds.h"

namespace engine {
class Engine;
class Image;
}  // namespace engine

namespace ads {
class AdNetwork;
}

namespace comm {

struct AppOptions {
    DeviceProfile device;
    std::optional<std::string> configUrl;
    std::optional<std::string> clockUrl;
    // The ad networks' account identifiers; the file shipped in the resources when not given.
    std::optional<std::filesystem::path> networksIdsFile;
    // What the platform launched the app with: a `notification` record when a notification
    // opened it.
    nlohmann::json launchArguments = nlohmann::json::object();
    // The device's wall clock and up-time; the system's when none is given.
    std::shared_ptr<const engine::DeviceClock> clock;
    // The puzzle database; the shipped one when none is given.
    std::optional<std::filesystem::path> database;
    // That database as `CrosswordDb::readAhead` reads it, when the caller started the read
    // early; the App reads the file itself otherwise.
    std::shared_future<PuzzleDatabase> databaseAhead;
    // Written into the desktop game network's store at start-up (DesktopGameNetwork::seed).
    std::optional<nlohmann::json> leaderboardSeed;
    // The desktop: the network apps that count as installed for this run, instead of the
    // `installedApps` setting.
    std::optional<std::string> installedApps;
    // The desktop's notifications: the push messages' inbox file, and the program that shows a
    // reminder that falls due while the game runs (empty: none).
    std::optional<std::filesystem::path> pushInbox;
    std::string notifier = dialogs::DesktopLocalNotifications::defaultNotifier;
};

class App {
public:

    // Runs the whole start-up; the first scene is on its way when this returns.
    App(engine::Engine& engine, AppOptions options, platform::Services services);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Engine& engine;
    const AppOptions options;
    // Owns the App's own deferred work and what must outlive any screen; closed first as the
    // App goes, so none of it runs on a module that is going.
    engine::Scope scope;
    Device device;
    DisplayConfig display;
    // The AdMob network the full-screen ads and the banners share; it goes after them.
    std::unique_ptr<ads::AdNetwork> admobNetwork;
    platform::Services platform;
    // Read at start-up, before the ad modules load; the ad code takes its identifiers from here.
    ConfigNetworksIds networksIds;
    std::mt19937 random;
    // The game's modules, in the order start-up needs them. Each reads its own store when it is
    // built, so a fresh App on the same documents folder is a restart.
    DataSavers stores;
    AppSettings settings;
    FirebaseConfig remoteConfig;
    AppConfiguration configuration;
    DateTimeUtils dateTimeUtils;
    EventRecorder eventRecorder;
    SessionParams sessionParams;
    Sounds sounds;
    CoinsManager coinsManager;
    NetworkClock networkClock;
    ClueHintsState clueHintsState;
    CrosswordDb crosswordDB;
    LevelMapper levelMapper;
    LevelStars levelStars;
    LevelProgress levelProgress;
    dialogs::Toast toast;
    dialogs::CommFollow follow;
    play::HowToPlay howToPlay;
    dialogs::SharePictures sharePictures;
    dialogs::ShareForHints shareForHints;
    // What every screen is made with.
    GameContext context;
    // The restore the settings panel starts; its dialogs outlive the panel.
    nav::ProgressRestore progressRestore;
    // The gift panel of consecutive days of play.
    dialogs::DailyGift dailyGift;

    // Every key event: letters go to the puzzle screen while it shows; otherwise only the back
    // key, pressed, is consumed.
    bool onKeyEvent(const engine::KeyEvent& event);
    void onAppEvent(const engine::AppEvent& event);

    // The background behind every scene.
    engine::Image* background() const;
    // The pictures of the first frame, worth decoding while the window opens.
    static std::vector<std::string> firstFrameImages();

    // Starts the one-shot timer of the automatic game-network login (fires after waitMs).
    void scheduleAutoLogin(int waitMs);
    bool autoLoginScheduled() const;

private:
    void startUp();
    void placeBackground();
    void loginStep();
    void onLoggedIn();
    void onReward();
    void resumeAds();
    // The daily gift: checked at each cold start, counted on the network clock's day.
    void checkDailyOpen();
    void onDailyOpen(LocalDateTime now);
    void buildAds();
    void makeNotifications();
    void tellSavingFailed();
    void addNewsAndHouseAds();
    platform::Share& shareService();

    const engine::DeviceClock& clock() const { return *options.clock; }

    engine::Ref<engine::Image> background_;
    engine::TimerId loginTimer_;
    // Waits for the first clock sync when the launch found the clock unsynced.
    engine::Subscription clockSyncedForDailyOpen_;
};

}  // namespace comm
