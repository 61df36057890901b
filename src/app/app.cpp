/*
 * Builds the game's modules on an engine, starts them, and then answers what comes in from
 * outside: app events, keys, video rewards and sign-ins. The constructor builds the modules as
 * members and ends in startUp, which makes the services the platform left out, sizes the display,
 * loads and starts the services, installs the handlers and asks for the first scene. Order carries
 * most of the meaning here: later steps read what earlier ones stored in platform, display and
 * networksIds. Many callbacks capture the App itself, so the destructor closes the scope and takes
 * the handlers off the stage before the members go.
 */
#include "app/app.h"

#include <cstdint>
#include <map>

#include "achievements/game_achievements.h"
#include "app/daily_open.h"
#include "ads/admob_network.h"
#include "ads/banner_networks.h"
#include "ads/consent.h"
#include "ads/fullscreen_ads.h"
#include "app/lifecycle_rules.h"
#include "app/scene_registry.h"
#include "config/achievement_ids.h"
#include "dialogs/ad_banner.h"
#include "dialogs/app_rater.h"
#include "dialogs/desktop_game_network.h"
#include "dialogs/logo_promotion.h"
#include "dialogs/desktop_share.h"
#include "dialogs/desktop_local_notifications.h"
#include "dialogs/desktop_push_service.h"
#include "dialogs/notifications_handler.h"
#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/runtime/clipboard.h"
#include "engine/runtime/engine.h"
#include "model/ui_texts.h"
#include "platform/comm_offerwalls.h"
#include "scenes/scene_main_menu.h"
#include "scenes/scene_puzzle.h"
#include "ui/img_utils.h"

namespace comm {
namespace {

// Shared by placeBackground and firstFrameImages, so the picture decoded early is the very one
// placed behind the scenes.
constexpr const char* backgroundImage = "res/ui/background_new.png";

AppOptions withDefaults(AppOptions options) {
    if (!options.clock) options.clock = std::make_shared<engine::SystemDeviceClock>();
    return options;
}

}  // namespace

// Members are built in the order app.h declares them, whatever the order of this list. An
// initialiser may therefore use only members declared above its own: shareService(), called for
// follow, needs platform, settings and toast. The lambdas capture this and look up their module
// when called, not now.
App::App(engine::Engine& engine, AppOptions appOptions, platform::Services services)
    : engine(engine),
      options(withDefaults(std::move(appOptions))),
      scope(engine.stage()),
      device(options.device),
      platform(std::move(services)),
      stores(engine.folders().documents),
      settings(stores, device.platform()),
      remoteConfig(stores, &engine.http(),
                   FirebaseConfig::chooseUrl(options.configUrl.value_or(""), settings),
                   [this] { return clock().unixSeconds(); }),
      configuration(device.platform(), &remoteConfig,
                    Picker(static_cast<std::uint32_t>(clock().unixSeconds()))),
      dateTimeUtils(
          configuration, device.platform(),
          [this] { return DateTimeUtils::toLocal(date::floor<std::chrono::milliseconds>(clock().now())); }),
      eventRecorder(stores, [this] { return clock().unixSeconds(); }),
      sounds(engine.audio(), settings),
      coinsManager(settings, engine.stage().events()),
      networkClock(engine.http(), engine.stage().events(), options.clockUrl.value_or(""),
                   [this] { return clock().upTimeMs(); }),
      clueHintsState(stores),
      crosswordDB(options.database.value_or(engine.folders().resources / CrosswordDb::databaseFile), stores,
                  options.databaseAhead),
      levelMapper(stores, configuration, crosswordDB.numOfBoards()),
      levelStars(stores, crosswordDB.numOfBoards(),
                 [this](const std::string& category, const std::string& action, const nlohmann::json& label) {
                     // A text label goes out as it is, since dump() would put quotes round it; any
                     // other label goes out as JSON text, so the number 5 becomes "5".
                     platform.analytics->report(category, action,
                                                label.is_string() ? label.get<std::string>() : label.dump());
                 }),
      levelProgress(settings, configuration, crosswordDB, levelStars, coinsManager),
      toast(scope),
      follow(configuration, shareService()),
      howToPlay(scope),
      sharePictures(engine, engine.folders().documents),
      shareForHints({.resources = engine.folders().resources,
                     .documents = engine.folders().documents,
                     .settings = settings,
                     .configuration = configuration,
                     .coinsManager = coinsManager,
                     .share = *platform.share,  // made by `follow` above when the platform had none
                     .appScope = scope}),
      context{engine.stage(), scope,       engine.urls(), device,        settings,      configuration,
              eventRecorder,  sounds,      coinsManager,  networkClock,  dateTimeUtils, clueHintsState,
              crosswordDB,    levelMapper, levelStars,    levelProgress, random,        platform,
              toast,          follow,      howToPlay,    sharePictures, shareForHints},
      progressRestore(context),
      dailyGift(engine.stage(), settings, sounds) {
    // Runs in the body, when each member exists, because start-up passes references to them on to
    // services and scenes.
    startUp();
}

// Takes down by hand what the member destructors can't: the stage, its scenes and the alerts
// belong to the engine, which is only borrowed and still holds callbacks into this App. The
// members themselves follow after this body, in reverse order of declaration.
App::~App() {
    scope.close();
    // Quitting is the last chance to write what a failed save left in memory.
    stores.saveUnsaved();
    // Taken off only after the last write, so the listener is still in place while that write
    // runs.
    stores.onSaveFailure(nullptr);
    engine::Stage& stage = engine.stage();
    stage.setKeyHandler(nullptr);
    stage.setAppEventHandler(nullptr);
    // Drops both hooks set in startUp, the full-screen ad's and the one that quits the engine;
    // each captures this App.
    stage.scenes().backHooks = {};
    // An alert's answer works on this App's modules: it goes unanswered with them.
    engine.alerts().dismiss();
    // The scenes work on this App's modules: they go before the modules do, and so do the
    // factories that would make more of them.
    stage.scenes().removeAll();
    stage.scenes().unregisterAll();
    // The image hangs on the engine's stage, so it would outlast the App; a second App on the same
    // engine would then add its own background beside it.
    if (auto* image = background_.get()) image->removeSelf();
}

// Called by the stores through the listener set in startUp. The console line is for whoever runs
// the game, the toast for the player.
void App::tellSavingFailed() {
    engine::console(
        "storage: progress cannot be saved; the player is told, and it is kept in memory and written "
        "at the next change, at suspend or at quit");
    toast.show(uiTexts::saveFailed, dialogs::ToastOptions{.duration = 3000});
}

// Makes the service on the first call and returns the same one afterwards. That first call comes
// from the constructor, where follow is built; shareForHints, built later, then dereferences
// platform.share directly.
platform::Share& App::shareService() {
    // The desktop's share service is the game's own (toasts, the clipboard, the browser); a
    // device or a test brings its own.
    if (!platform.share) {
        // A path that ends in a slash has an empty file name. For "/home/x/docs/" the parent is
        // "/home/x/docs", and the shared folder becomes "/home/x/docs-shared" beside it; without
        // this step it would be "/home/x/docs/-shared", inside the documents.
        std::filesystem::path documents = engine.folders().documents;
        if (documents.filename().empty()) documents = documents.parent_path();
        // The installed apps are given as a function, so the setting is read at each call and a
        // change takes effect without a restart. A list given in the options wins over the
        // setting.
        platform.share = std::make_unique<dialogs::DesktopShare>(dialogs::DesktopShare::Desktop{
            .installedApps = [this] { return options.installedApps.value_or(settings.getText(AppSettings::installedApps)); },
            .sharedFolder = documents.parent_path() / (documents.filename().string() + "-shared"),
            .urls = engine.urls(),
            .toast = toast,
            .copyText = engine::copyToClipboard,
        });
    }
    return *platform.share;
}

// Each service with a default made here is built only when the platform left it null. systemUi,
// crashLog, analytics and rewardedVideo have no such default in this class and are used unchecked,
// so they must come with the services.
void App::startUp() {
    engine::Stage& stage = engine.stage();
    // Set before the other steps, so that a save failing during start-up is reported too.
    stores.onSaveFailure([this] { tellSavingFailed(); });
    // The desktop's game network and the achievements are the game's own, kept in its
    // documents; a device or a test brings its own.
    if (!platform.gameNetwork) {
        auto network = std::make_unique<dialogs::DesktopGameNetwork>(stage.scenes(), scope, stores, eventRecorder,
                                                                     device.isiOS);
        // Seeded while the pointer still has its concrete type, before it moves into platform. A
        // network the platform brought is left alone, and the seed is then unused.
        if (options.leaderboardSeed)
            network->seed(*options.leaderboardSeed, configuration.getText(configuration.leaderBoardId));
        platform.gameNetwork = std::move(network);
    }
    // Comes after the game network, because the default achievements are given a reference to it.
    if (!platform.achievements) {
        platform.achievements = std::make_unique<achievements::GameAchievements>(
            stores, settings, networkClock, *platform.gameNetwork, device.isiOS, androidAchievementIds());
    }
    if (!platform.rating) {
        platform.rating = std::make_unique<dialogs::AppRater>(stage.scenes(), eventRecorder, configuration,
                                                              engine.urls());
    }

    levelStars.rebuildIfLost(levelMapper, crosswordDB);
    // The display reads the configuration, so the remote sources are set up first.
    remoteConfSetup(remoteConfig);
    // The content size, the safe area, the banner screen and the background are all worked out
    // from display, so it has to be filled in before any of them.
    display = sizeDisplay(device, configuration.getBool(configuration.useMetric));
    engine.setContentSize(display.contentWidth, display.contentHeight);
    platform.systemUi->hideStatusBar();
    device.calcSafeArea(display);
    // Until this line the generator runs on its default seed. Whole seconds are the seed, so a
    // clock that gives the same time gives the same sequence, which makes a run repeatable.
    random.seed(static_cast<std::mt19937::result_type>(clock().unixSeconds()));
    platform.crashLog->configure(configuration.getBool(configuration.useCrashLog));
    // Has to come before buildAds, the offerwalls and the start of the rewarded video, which read
    // their identifiers from it.
    networksIds = loadNetworksIds(
        options.networksIdsFile.value_or(engine.folders().resources / networksIdsFile), device.platform());
    // Analytics gets functions instead of values, so it sees the configuration, the recorded
    // markers and the time as they are at each call.
    platform.analytics->connect({
        .enabled = [this] { return configuration.getBool(configuration.firebaseAnalytics); },
        .hasMarker = [this](const std::string& marker) { return eventRecorder.hasOccured(marker); },
        .recordMarker = [this](const std::string& marker) { eventRecorder.record(marker); },
        .unixSeconds = [this] { return clock().unixSeconds(); },
    });
    if (configuration.getBool(configuration.fbAnalyInit)) platform.analytics->start();
    // The event recorder, the sound table, the hint coins and the clock are members, built
    // before this body runs; the ad modules load here.
    buildAds();
    // These calls don't test for null. With the AdMob wrapper present, buildAds has just filled in
    // whichever of the three were absent; without it, the caller must have brought them all.
    platform.banners->load();
    platform.fullScreenAds->load();
    platform.adConsent->load();
    if (!platform.offerwalls) {
        // The SDK is passed as a plain pointer and stays owned by platform. The random source
        // draws from the App's own generator, giving numbers from 0 up to but not including 1.
        platform.offerwalls = std::make_unique<platform::CommOfferwalls>(
            configuration.get(configuration.offerwalls), configuration.get(configuration.offerwallProb),
            platform::OfferwallsSetUp{.android = device.isAndroid,
                                      .fyber = {.appId = networksIds.fyber_app_id,
                                                .token = networksIds.fyber_token.valueForSdkSetUp()},
                                      .tapjoyAppKey = {}},
            platform.offerwallSdk.get(), [this] { return std::uniform_real_distribution<double>(0, 1)(random); });
    }
    platform.offerwalls->load();
    // Asked for well before the launch event is handled, so that checkDailyOpen may find the time
    // already known; if not, it waits for OnClockSynced.
    networkClock.sync();
    platform.rewardedVideo->load();
    if (!platform.notifications) makeNotifications();
    platform.notifications->load();
    placeBackground();
    if (platform.admob) {
        // Only a number is used: 3000 is passed on as 3000, while a missing value or the text
        // "3000" gives 0.
        const nlohmann::json timeout = configuration.get(configuration.admobInitTimeout);
        platform.admob->start(timeout.is_number() ? timeout.get<int>() : 0);
    }
    platform.fullScreenAds->start([](const std::string&) {});
    platform.adConsent->start();
    // The guard ties the callback to scope, which the destructor closes first, so a late reward
    // doesn't reach modules that are going.
    platform.rewardedVideo->start(networksIds.admobVideo_unitId, scope.guard([this] { onReward(); }));
    // Every sign-in, the automatic one or one the player asks for, sends what waited for it.
    platform.gameNetwork->setLoginListener(scope.guard([this] { onLoggedIn(); }));
    // Only gathers the inputs; the rule itself is in shouldAutoLogin. Both the time since the last
    // refusal and the number of refusals are looked up under "gcWasRefused", so that text must
    // match the name the refusal is recorded under.
    if (shouldAutoLogin(
            {.reviewWindowOpen = dateTimeUtils.withReviewGuy(2),
             .maxSolvedLevel = static_cast<int>(settings.getInt(settings.maxSolvedLevelKey)),
             .gcAutoLoginLevel = static_cast<int>(configuration.getInt(configuration.gcAutoLoginLevel)),
             .secondsSinceRefused = eventRecorder.lastOccur("gcWasRefused"),
             .gcRefuseMemorySec = static_cast<int>(configuration.getInt(configuration.gcRefuseMemorySec)),
             .refusedCount = static_cast<int>(eventRecorder.timesOccured("gcWasRefused"))})) {
        scheduleAutoLogin(static_cast<int>(configuration.getInt(configuration.gcWaitTime)));
    }
    // Installed only now that the services the two handlers call have been made and loaded. They
    // capture this App without a guard, which is why the destructor clears them.
    stage.setAppEventHandler([this](const engine::AppEvent& event) { onAppEvent(event); });
    stage.setKeyHandler([this](const engine::KeyEvent& event) { return onKeyEvent(event); });
    stage.scenes().backHooks.fullScreenAdHandledBack = [this] {
        return platform.fullScreenAds->handleBackKey();
    };
    stage.scenes().backHooks.endApp = [this] { engine.quit(); };
    addNewsAndHouseAds();
    // The factories have to be registered before a scene can be asked for by name, and the news
    // and house ads are made before that, since the scenes reach services through context.
    registerGameScenes(stage.scenes(), context, progressRestore);
    stage.scenes().gotoScene("scene_main_menu", {engine::SceneEffect::none, 0, {}, true});
    // Handled after the first scene has been asked for, and only when the launch arguments hold a
    // notification.
    if (auto message = launchNotificationMessage(options.launchArguments))
        platform.notifications->handleMessage(*message);
    // Tests only that an answer is stored: a stored false counts as asked, just as true does.
    if (!settings.get(settings.notiAsked).is_null()) platform.notifications->setUpPush();
    if (shouldSetUpOpenNotifications(
            static_cast<int>(settings.getInt(settings.maxSolvedLevelKey)),
            static_cast<int>(configuration.getInt(configuration.showOpenNotiLevel)))) {
        platform.notifications->setUp("open");
    }
}

// Each module is filled in on its own, so a caller may bring some and leave the rest to be built.
// Needs networksIds and display, and so runs after both are set. The full-screen ads and the
// banners are given the same network object.
void App::buildAds() {
    // Without the wrapper a test's fakes stand in for every ad module.
    if (!platform.admob) return;
    admobNetwork = std::make_unique<ads::AdmobNetwork>(*platform.admob);
    if (!platform.fullScreenAds) {
        const ads::PlacementUnits units{
            .entrance = networksIds.admob_entrance_unit,
            .p1 = networksIds.admob_unit_p1,
            .back = device.isAndroid ? configuration.getText(configuration.crossBackPlacement) : std::string()};
        platform.fullScreenAds = std::make_unique<ads::FullscreenAds>(
            ads::fsPlacements(configuration.pick(configuration.interstitialNetworks), *admobNetwork, units),
            configuration, eventRecorder, *platform.crashLog);
    }
    if (!platform.banners) {
        // Mixes two units: the pixel sides are the device's own, while contentHeight is in the
        // units of the sized display.
        const ads::BannerScreen screen{.isiOS = device.isiOS,
                                       .isIphoneX = device.isIphoneX,
                                       .isIPad = device.is_iPad,
                                       .isIphone4Size = device.isIphone4Size,
                                       .pixelWidth = device.pixelWidth(),
                                       .pixelHeight = device.pixelHeight(),
                                       .contentHeight = display.contentHeight};
        platform.banners = std::make_unique<ads::BannerNetworks>(
            ads::bannerList(configuration.pick(configuration.bannerNetworks), *admobNetwork,
                            networksIds.admob_ingame_banner),
            configuration, screen);
    }
    if (!platform.adConsent) platform.adConsent = std::make_unique<ads::Consent>(*platform.admob, configuration);
}

// Called only when the platform brought no notifications handler; it may still have brought either
// of the two services underneath. Both must exist before the handler is built, because it is given
// references to them.
void App::makeNotifications() {
    if (!platform.pushService) {
        platform.pushService =
            std::make_unique<dialogs::DesktopPushService>(scope, engine.alerts(), options.pushInbox);
    }
    if (!platform.localNotifications) {
        auto local = std::make_unique<dialogs::DesktopLocalNotifications>(
            stores, scope, toast, [this] { return clock().unixSeconds(); }, options.notifier);
        // Only the service made here is started here; one the platform brought is used as it
        // comes.
        local->start();
        platform.localNotifications = std::move(local);
    }
    platform.notifications = std::make_unique<dialogs::NotificationsHandler>(dialogs::NotificationsHandler::Parts{
        .push = *platform.pushService,
        .local = *platform.localNotifications,
        .settings = settings,
        .configuration = configuration,
        .device = device,
        .alerts = engine.alerts(),
        .urls = engine.urls(),
    });
}

void App::placeBackground() {
    const float width = display.contentWidth, height = display.contentHeight;
    auto& image = engine.stage().background().add<engine::Image>(backgroundImage, designWidth, designHeight);
    image.name = "app_background";
    // Covers the whole surface: the side that is relatively shorter than the design decides.
    image.xScale = image.yScale = imgUtils::fillScale(designWidth, designHeight, width, height);
    image.x = width / 2;
    image.y = height / 2;
    image.toBack();
    // The stage owns the picture, so a Ref is kept instead of a bare pointer, and the destructor
    // tests what it gives before using it.
    background_ = engine::Ref<engine::Image>(image);
}

engine::Image* App::background() const { return background_.get(); }

// Static, so it can be called before an App exists. The main menu's pictures are included because
// start-up goes to that scene first.
std::vector<std::string> App::firstFrameImages() {
    std::vector<std::string> pictures{backgroundImage};
    for (const std::string& picture : nav::SceneMainMenu::largePictures()) pictures.push_back(picture);
    return pictures;
}

// Cancels the earlier timer, so at most one login is pending: a call with 5000 followed by one
// with 2000 leaves just the second. The timer belongs to scope and ends with it.
void App::scheduleAutoLogin(int waitMs) {
    scope.cancel(loginTimer_);
    loginTimer_ = scope.performWithDelay(waitMs, [this] { loginStep(); });
}

bool App::autoLoginScheduled() const { return scope.isActive(loginTimer_); }

// The outcome isn't looked at here; a successful sign-in arrives at onLoggedIn through the
// listener set in startUp.
void App::loginStep() {
    platform::GameNetwork& network = *platform.gameNetwork;
    if (device.isiOS) network.setRefreshOnResume(true);
    network.login(false);
}

// One total, read once, serves as both the leaderboard score and the achievements' star count, so
// the two agree. The stars are updated before submit, so that it works from the current count.
void App::onLoggedIn() {
    engine::debug("just logged in, submitAchievements");
    const int total = levelStars.total();
    platform.gameNetwork->setHighScore(configuration.getText(configuration.leaderBoardId), total);
    platform.achievements->updateStars(total);
    platform.achievements->submit();
}

void App::onReward() {
    coinsManager.update(1);
    sounds.play(sounds.pickAward);
    // The video just watched is used up: the next one loads unless one is ready already.
    if (!platform.rewardedVideo->isAvailable()) platform.rewardedVideo->loadNext();
}

// Android can drop the immersive mode while the app is away, so it is set again at each resume.
void App::resumeAds() {
    platform.fullScreenAds->resume();
    platform.rewardedVideo->resume();
    platform.banners->resume();
    if (device.isAndroid) platform.systemUi->setImmersiveSticky();
}

void App::onAppEvent(const engine::AppEvent& event) {
    switch (event.type) {
        case engine::AppEventType::launch:
            platform.rewardedVideo->resume();
            platform.banners->resume();
            platform.fullScreenAds->resume();
            if (device.isAndroid) {
                platform.systemUi->setImmersiveSticky();
                platform.offerwalls->configure();
            }
            // The daily gift is checked at launch and not at resume, so a game left in memory
            // overnight isn't counted by coming back to it. A launch that is still waiting for the
            // time can be served by a sync that a later resume starts.
            checkDailyOpen();
            break;
        case engine::AppEventType::resume:
            configuration.refresh();
            networkClock.sync();
            resumeAds();
            // Reads the mark the suspend case records under the same name, and weighs it against
            // sessionLength to decide whether the session's values are dropped or kept.
            if (resumeStartsNewSession(eventRecorder.lastOccur("appSuspended"),
                                       static_cast<int>(configuration.getInt(configuration.sessionLength)))) {
                sessionParams.reset();
            }
            break;
        case engine::AppEventType::suspend:
            eventRecorder.record("appSuspended");
            // A suspended app can be ended by the system without its destructor running, so what
            // is still unsaved is written now.
            stores.saveUnsaved();
            platform.banners->pause();
            platform.fullScreenAds->pause();
            platform.rewardedVideo->pause();
            platform.crashLog->log("app event applicationSuspend");
            break;
    }
}

// Ends in one of three ways: the gift isn't considered, the network time is known and the day is
// counted at once, or a subscription waits for the first sync.
void App::checkDailyOpen() {
    if (!dailyGiftConsidered(coinsManager.coins(),
                             static_cast<int>(configuration.getInt(configuration.dailyGiftEnabled)))) {
        return;
    }
    if (auto now = networkClock.localTime()) {
        onDailyOpen(*now);
        return;
    }
    // The subscription is kept in a member so that it lives past this call; onDailyOpen resets it.
    clockSyncedForDailyOpen_ = engine.stage().events().on<OnClockSynced>(
        [this](const OnClockSynced& event) { onDailyOpen(event.time); });
}

void App::onDailyOpen(LocalDateTime now) {
    // Ends the wait, so later syncs don't count the day again. The time is taken by value, so
    // dropping the subscription that is calling this leaves it intact.
    clockSyncedForDailyOpen_.reset();
    const int today = dayOfYear(now);
    const DailyOpenStep step = dailyOpenStep(today, static_cast<int>(settings.getInt(settings.lastOpenedDay)),
                                             static_cast<int>(settings.getInt(settings.aggregateOpens)));
    // A launch that doesn't count changes neither the stored day nor the run.
    if (!step.counted) return;
    if (step.run >= dailyRunReportedFrom) {
        // The run is copied into the callback because step is a local and is gone when the timer
        // fires.
        scope.performWithDelay(dailyRunReportDelayMs, [this, run = step.run] { platform.achievements->aggregateOpens(run); });
    }
    // Both are stored even when the day brings no gift, because the next launch passes them back
    // to dailyOpenStep to carry the run on.
    settings.set(settings.lastOpenedDay, today);
    settings.set(settings.aggregateOpens, step.run);
    if (step.level == 0) return;
    // The coins are added before the panel is shown, so quitting while it is open doesn't lose
    // them.
    coinsManager.update(dialogs::DailyGift::coinsOf(step.level));
    dailyGift.showGift(step.level);
}

// Returns whether the key was consumed. The puzzle is asked first, and only a key it doesn't take
// is looked at as a back key.
bool App::onKeyEvent(const engine::KeyEvent& event) {
    if (play::typeOnPuzzle(context, event)) return true;
    // Only the press counts, so one push of the key goes back once and not a second time at its
    // release.
    if (event.keyName != "back" || event.phase != engine::KeyPhase::down) return false;
    return engine.stage().scenes().handleBackKey();
}

// The news logo and the house ads are the game's own, drawn over its screens; a test may bring
// fakes.
void App::addNewsAndHouseAds() {
    if (!platform.houseAds) {
        platform.houseAds = std::make_unique<dialogs::AdBanner>(
            scope, engine.urls(), dialogs::HouseGames(configuration, device.isiOS, follow), random,
            engine.folders().temporary);
    }
    if (!platform.news) {
        // Reads device.safeAreaTop, so it has to run after calcSafeArea.
        platform.news = std::make_unique<dialogs::LogoPromotion>(dialogs::NewsContext{
            .stage = engine.stage(),
            .appScope = scope,
            .urls = engine.urls(),
            .settings = settings,
            .configuration = configuration,
            .networkClock = networkClock,
            .sounds = sounds,
            .follow = follow,
            .releaseNumber = device.getMyReleaseNumber(),
            .safeAreaTop = device.safeAreaTop,
            .temporary = engine.folders().temporary,
        });
    }
}

}  // namespace comm
