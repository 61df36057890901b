// Scriptable fakes of every platform role: each call is written into one list, in order, and the
// answers (signed in, a video ready, which network apps are installed...) are the test's to set.
// The listeners the game hands over are kept, so a test can call them as the platform would.
// Header only, for the test programs that link the platform.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "platform/services.h"

namespace testing_support {

using Calls = std::vector<std::string>;

// Plays the platform towards the game: make() builds one small fake per role, and each keeps a
// reference back to this object, so they share its call list, its answers and the callbacks it
// keeps. A test sets the fields, passes the services on, then searches calls with count, called,
// indexOf and starting, or runs a kept callback. adStage and gameOfferwalls choose which fakes are
// built, so they must be set before make(); the other answers are read at the moment of the call
// and may change midway. This object must outlive the services it made.
class FakePlatform {
public:
    // Has to be written out, because declaring the copy constructor below removes the implicit
    // default one.
    FakePlatform() = default;
    // The fakes it makes write into this very object.
    FakePlatform(const FakePlatform&) = delete;
    // With copying deleted and no move declared, the object cannot be moved either, so the
    // reference held by the fakes keeps pointing at it.
    FakePlatform& operator=(const FakePlatform&) = delete;

    // One list for all roles, so a test can check the order between them, such as consent before
    // banners. Plain questions like isConnected and calls that only store something, like
    // setLoginListener or scheduleLocal, leave no entry.
    Calls calls;

    // Answers.
    bool connected = false;
    bool adTakesBack = false;
    float bannerHeight = 0;
    // Read by the plain Video fake, which make() does not build when adStage is set; there
    // readiness comes from sdkLoaded.
    bool videoReady = false;
    bool firstOpen = false;
    bool ratingShows = false;  // whether the rating question comes up at a rating moment
    std::set<std::string> installed;
    std::vector<platform::HouseGame> houseGames;

    // What the game handed over.
    std::function<void()> loginListener;
    // Like the other callbacks here, empty until the game hands one over. Calling an empty
    // std::function throws std::bad_function_call, so the game's step must come first.
    std::function<void(int)> refuseListener;
    std::function<void()> reward;
    // Holds the latest request's answer alone: a second loadLocalPlayerScore replaces the first
    // one's.
    std::function<void(const platform::PlayerScore&)> scoreAnswer;
    std::function<void()> loginCompletion;
    std::function<void()> logoTapped;
    // What is still scheduled, not a history: scheduleLocal appends and cancelLocal empties it.
    std::vector<platform::LocalNotification> notifications;

    // When set, the offerwalls are the game's own front over a scripted offerwall SDK, which
    // writes its calls down ("offerwallSdk.show Fyber").
    bool gameOfferwalls = false;
    // When set, the rewarded video is the game's own, on the wrapper over a scripted ad SDK:
    // the SDK writes its calls down ("sdk.load UNIT", "sdk.show UNIT") and the test sends its
    // events with `sdkSend`.
    engine::Stage* adStage = nullptr;
    std::function<void(const platform::AdSdkEvent&)> sdkHandler;
    // Units that isLoaded says yes to. A load request does not put a unit here; sending "loaded"
    // through sdkSend does, and "displayed" takes it out again.
    std::set<std::string> sdkLoaded;
    // What the SDK knows of the consent, its banner's height and whether its view takes the back
    // key; every load it received as "FORMAT UNIT personalised" or "FORMAT UNIT non-personalised".
    platform::ConsentInfo sdkConsent;
    float sdkBannerHeight = 0;
    bool sdkTakesBack = false;
    Calls sdkRequests;
    // Plays one SDK event. sdkLoaded is brought up to date before the handler runs, so a handler
    // that asks isLoaded at once sees the new state. isError changes the data sent, not what
    // happens to sdkLoaded.
    void sdkSend(const std::string& phase, const std::string& unit, bool isError = false,
                 const std::string& type = platform::adFormat::rewardedVideo) {
        nlohmann::json data{{"adUnitId", unit}};
        // The key is left out for a normal event rather than sent as false, so the data is then
        // just {"adUnitId":"u1"}.
        if (isError) data["isError"] = true;
        if (phase == "loaded") sdkLoaded.insert(unit);
        if (phase == "displayed") sdkLoaded.erase(unit);
        // Until AdSdk::start has stored a handler the event reaches nobody, though sdkLoaded has
        // already changed.
        if (sdkHandler) sdkHandler({.phase = phase, .provider = "admob", .type = type, .data = data.dump()});
    }

    // Compares whole entries: after "login user", count("login") is 0 and count("login user") is
    // 1.
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    bool called(const std::string& call) const { return count(call) > 0; }
    // Position of the first equal entry. A call that was never made gives calls.size(), which is
    // past every real position, so "a comes before b" also holds when b is missing; check
    // called(b) as well.
    std::size_t indexOf(const std::string& call) const {
        return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }
    // The calls that begin with `prefix`, without it, in order.
    Calls starting(const std::string& prefix) const {
        // A trailing blank in the prefix matters: of "unlock star" and "unlockAchievement a1", the
        // prefix "unlock " gives just "star", while "unlock" matches both.
        Calls out;
        for (const auto& call : calls)
            if (call.starts_with(prefix)) out.push_back(call.substr(prefix.size()));
        return out;
    }

    // A second call builds a new set of fakes over the same lists and answers; nothing recorded
    // before is cleared.
    platform::Services make() {
        platform::Services services;
        services.systemUi = std::make_unique<SystemUi>(*this);
        services.crashLog = std::make_unique<CrashLog>(*this);
        services.analytics = std::make_unique<Analytics>(*this);
        services.banners = std::make_unique<Banners>(*this);
        services.fullScreenAds = std::make_unique<FullScreen>(*this);
        // One branch or the other: with a stage, the scripted SDK goes in through useAdSdk and the
        // Video fake is not built. The stage is passed by reference, so adStage must point to a
        // live one.
        if (adStage)
            services.useAdSdk(std::make_unique<AdSdk>(*this), *adStage);
        else
            services.rewardedVideo = std::make_unique<Video>(*this);
        // Fills either the SDK or the offerwalls themselves, so with gameOfferwalls set the
        // entries in calls begin with "offerwallSdk." and not "offerwalls.".
        if (gameOfferwalls)
            services.offerwallSdk = std::make_unique<OfferwallSdk>(*this);
        else
            services.offerwalls = std::make_unique<Offerwalls>(*this);
        services.adConsent = std::make_unique<Consent>(*this);
        services.gameNetwork = std::make_unique<Network>(*this);
        services.achievements = std::make_unique<Achievements>(*this);
        services.notifications = std::make_unique<Notifications>(*this);
        services.share = std::make_unique<Share>(*this);
        services.houseAds = std::make_unique<HouseAds>(*this);
        services.news = std::make_unique<News>(*this);
        services.rating = std::make_unique<Rating>(*this);
        return services;
    }

private:
    // Private, yet the fakes below can call it, since nested classes may use the private members
    // of the class around them.
    void add(std::string call) { calls.push_back(std::move(call)); }

    // Common base holding the way back to the test's object. Inheriting its constructor lets
    // make() build each fake from *this alone.
    struct Fake {
        explicit Fake(FakePlatform& fakes) : f(fakes) {}
        FakePlatform& f;
    };
    struct SystemUi final : Fake, platform::SystemUi {
        using Fake::Fake;
        void hideStatusBar() override { f.add("statusBar.hide"); }
        void setImmersiveSticky() override { f.add("systemBars.immersive"); }
    };
    struct CrashLog final : Fake, platform::CrashLog {
        using Fake::Fake;
        void configure(bool) override { f.add("crashLog.configure"); }
        void log(std::string_view line) override { f.add("crashLog: " + std::string(line)); }
    };
    struct Analytics final : Fake, platform::Analytics {
        using Fake::Fake;
        void start() override { f.add("analytics.start"); }
        // An empty part keeps its slash: category "level", action "won" and no label give "report
        // level/won/".
        bool report(const std::string& c, const std::string& a, const std::string& l) override {
            f.add("report " + c + "/" + a + "/" + l);
            return true;
        }
        // Written down at every call; repeats are not dropped here, so count() tells how often the
        // game asked.
        void reportOnce(const std::string& action) override { f.add("reportOnce " + action); }
        bool showScene(const std::string& name) override {
            f.add("showScene " + name);
            return true;
        }
        void hideScene(const std::string& name) override { f.add("hideScene " + name); }
    };
    struct Banners final : Fake, platform::Banners {
        using Fake::Fake;
        void load() override { f.add("banners.load"); }
        void pause() override { f.add("banners.pause"); }
        void resume() override { f.add("banners.resume"); }
        void show() override { f.add("banners.show"); }
        void hide() override { f.add("banners.hide"); }
        float Height() override { return f.bannerHeight; }
        // Stays false even after show(), so look for "banners.show" in calls instead.
        bool isVisible() const override { return false; }
    };
    struct FullScreen final : Fake, platform::FullScreenAds {
        using Fake::Fake;
        void load() override { f.add("fullScreen.load"); }
        // The callback is dropped, so a test cannot run it later.
        void start(std::function<void(const std::string&)>) override { f.add("fullScreen.start"); }
        void pause() override { f.add("fullScreen.pause"); }
        void resume() override { f.add("fullScreen.resume"); }
        // An entry looks like "fullScreen menu 30". The blank after the name sets these apart from
        // "fullScreen.load" and the like, so starting("fullScreen ") returns the showings alone.
        void showWithSpan(const std::string& placement, int span) override {
            f.add("fullScreen " + placement + " " + std::to_string(span));
        }
        bool handleBackKey() override { return f.adTakesBack; }
    };
    struct Video final : Fake, platform::RewardedVideo {
        using Fake::Fake;
        void load() override { f.add("video.load"); }
        // Keeps the reward callback for the test to run. Showing the video does not run it, and
        // another start replaces it.
        void start(const std::string&, std::function<void()> onReward) override {
            f.add("video.start");
            f.reward = std::move(onReward);
        }
        void pause() override { f.add("video.pause"); }
        void resume() override { f.add("video.resume"); }
        bool isAvailable() override { return f.videoReady; }
        void loadNext() override { f.add("video.loadNext"); }
        void show() override { f.add("video.show"); }
    };
    struct AdSdk final : Fake, platform::AdSdk {
        using Fake::Fake;
        void start(std::function<void(const platform::AdSdkEvent&)> handler) override {
            f.add("sdk.start");
            f.sdkHandler = std::move(handler);
        }
        // Written down twice: calls gets the format and unit, and sdkRequests also tells whether
        // the ad was personalised, so tests of consent read the latter.
        void load(const std::string& format, const std::string& unit, bool personalised) override {
            f.add("sdk.load " + format + " " + unit);
            f.sdkRequests.push_back(format + " " + unit + (personalised ? " personalised" : " non-personalised"));
        }
        // Does not ask whether the unit is loaded, nor unload it; the test sends "displayed" for
        // that.
        void show(const std::string& format, const std::string& unit) override {
            f.add("sdk.show " + format + " " + unit);
        }
        bool isLoaded(const std::string&, const std::string& unit) override { return f.sdkLoaded.contains(unit); }
        void hideBanner() override { f.add("sdk.hideBanner"); }
        float bannerHeight(const std::string&) override { return f.sdkBannerHeight; }
        bool handleBackKey() override { return f.sdkTakesBack; }
        // Changes nothing in sdkConsent; the test sets that itself to play the outcome.
        void updateConsent() override { f.add("sdk.updateConsent"); }
        platform::ConsentInfo consentInfo() override { return f.sdkConsent; }
        void loadConsentForm() override { f.add("sdk.loadConsentForm"); }
        void showConsentForm() override { f.add("sdk.showConsentForm"); }
    };
    struct Offerwalls final : Fake, platform::Offerwalls {
        using Fake::Fake;
        bool isEnabled() override { return false; }
        void load() override { f.add("offerwalls.load"); }
        void configure() override { f.add("offerwalls.configure"); }
        void show() override { f.add("offerwalls.show"); }
        // The listener is dropped, so no coins are ever answered.
        void refreshCoins(platform::OfferwallCoinsListener) override { f.add("offerwalls.refreshCoins"); }
    };
    struct OfferwallSdk final : Fake, platform::OfferwallSdk {
        using Fake::Fake;
        // Records that a token was given, not which: "offerwallSdk.setUp Fyber 12 token", or
        // without the last word when it is empty.
        void setUp(const std::string& network, const platform::OfferwallKeys& keys) override {
            f.add("offerwallSdk.setUp " + network + " " + keys.appId + (keys.token.empty() ? "" : " token"));
        }
        void show(const std::string& network) override { f.add("offerwallSdk.show " + network); }
        void load(const std::string& network) override { f.add("offerwallSdk.load " + network); }
        void refreshCoins(const std::string& network, platform::OfferwallCoinsListener) override {
            f.add("offerwallSdk.refreshCoins " + network);
        }
    };
    struct Consent final : Fake, platform::AdConsent {
        using Fake::Fake;
        void load() override { f.add("consent.load"); }
        void start() override { f.add("consent.start"); }
    };
    struct Network final : Fake, platform::GameNetwork {
        using Fake::Fake;
        bool isConnected() override { return f.connected; }
        // Does not sign anyone in: the test sets connected and runs loginCompletion when it wants
        // the login to end. A later login replaces the completion.
        void login(bool byUser, std::function<void()> onSignedIn) override {
            f.add(byUser ? "login user" : "login auto");
            f.loginCompletion = std::move(onSignedIn);
        }
        std::string serviceName() const override { return "Google Play"; }
        void setLoginListener(std::function<void()> listener) override {
            f.loginListener = std::move(listener);
        }
        void setRefuseListener(std::function<void(int)> listener) override {
            f.refuseListener = std::move(listener);
        }
        void setRefreshOnResume(bool refresh) override {
            f.add(refresh ? "refreshOnResume on" : "refreshOnResume off");
        }
        void showLeaderboards(const std::string& id) override { f.add("leaderboards " + id); }
        void showAchievements() override { f.add("achievements"); }
        void setHighScore(const std::string& id, int score) override {
            f.add("highScore " + id + " " + std::to_string(score));
        }
        // std::to_string writes a double with six decimals, so an amount of 50 is recorded as
        // "unlockAchievement a1 50.000000"; with no amount the entry ends after the id.
        void unlockAchievement(const std::string& id, std::optional<double> amount) override {
            f.add("unlockAchievement " + id + (amount ? " " + std::to_string(*amount) : std::string()));
        }
        void loadLocalPlayerScore(const std::string&,
                                  std::function<void(const platform::PlayerScore&)> answer) override {
            f.add("loadScore");
            f.scoreAnswer = std::move(answer);
        }
    };
    struct Achievements final : Fake, platform::Achievements {
        using Fake::Fake;
        void unlock(const std::string& name) override { f.add("unlock " + name); }
        // Records a call on this role; the callback of the same name in FakePlatform comes from
        // News::showLogo.
        void logoTapped() override { f.add("logoTapped"); }
        void updateStars(int total) override { f.add("updateStars " + std::to_string(total)); }
        void allQuestionsSolved(int level) override { f.add("allQuestionsSolved " + std::to_string(level)); }
        bool questionOpened(int, const std::string&) override { return f.firstOpen; }
        void aggregateOpens(int days) override { f.add("aggregateOpens " + std::to_string(days)); }
        void submit() override { f.add("submitAchievements"); }
        void firstOpenSolved(const std::string& type) override { f.add("firstOpenSolved " + type); }
    };
    struct Notifications final : Fake, platform::Notifications {
        using Fake::Fake;
        void load() override { f.add("notifications.load"); }
        // dump() writes compact JSON with the keys sorted, so the expected text must list them in
        // that order, whatever order the message was built in.
        void handleMessage(const nlohmann::json& custom) override {
            f.add("notifications.message " + custom.dump());
        }
        void setUpPush() override { f.add("notifications.push"); }
        void setUp(const std::string& reason) override { f.add("notifications.setUp " + reason); }
        void cancelLocal() override {
            f.add("cancelNotification");
            f.notifications.clear();
        }
        void scheduleLocal(const platform::LocalNotification& n) override { f.notifications.push_back(n); }
    };
    struct Share final : Fake, platform::Share {
        using Fake::Fake;
        bool isInstalled(const std::string& network) override { return f.installed.contains(network); }
        void shareTo(const std::string& network, const std::string& text, const std::string&) override {
            f.add("shareTo " + network + " " + text);
        }
        void shareSheet(const std::string& text, const std::string&) override { f.add("share " + text); }
        void openInApp(const std::string& link) override { f.add("openInApp " + link); }
    };
    struct HouseAds final : Fake, platform::HouseAds {
        using Fake::Fake;
        // Offers the first game again at each call, since nothing is taken off the list.
        std::optional<platform::HouseGame> pickHouseGame() override {
            if (f.houseGames.empty()) return std::nullopt;
            return f.houseGames.front();
        }
        // Adds a real image to the parent, because the caller gets a reference back and needs an
        // object behind it. Leaves no entry in calls.
        engine::DisplayObject& addGameIcon(engine::Group& parent, const platform::HouseGame& game,
                                           float side) override {
            return parent.add<engine::Image>(game.icon, side, side);
        }
        void showPanel(engine::Group&, float, float) override { f.add("houseAdPanel"); }
        void showBanner(engine::Group&, const platform::HouseAdBanner& b) override {
            f.add("houseAdBanner " + std::to_string(static_cast<int>(b.height)));
        }
        std::string promotedGameLink() override { return "https://store.test/edition"; }
    };
    struct News final : Fake, platform::News {
        using Fake::Fake;
        // The height loses its fraction: y 12.7, delay 500 and onlyWithNews give "newsLogo show 12
        // 500 withNews".
        void showLogo(float y, int delay, bool onlyWithNews, std::function<void()> onTapped) override {
            f.add("newsLogo show " + std::to_string(static_cast<int>(y)) + " " + std::to_string(delay) +
                  (onlyWithNews ? " withNews" : ""));
            f.logoTapped = std::move(onTapped);
        }
        void hideLogo() override { f.add("newsLogo hide"); }
        void hideLogoIfNoPromo() override { f.add("newsLogo hideIfNoPromo"); }
        bool hasPromo() override { return false; }
    };
    struct Rating final : Fake, platform::RatingPrompt {
        using Fake::Fake;
        // Recorded whatever the answer, so count() gives the moments reached, not the questions
        // shown.
        bool ratingMomentHappened() override {
            f.add("rating moment");
            return f.ratingShows;
        }
    };
};

}  // namespace testing_support
