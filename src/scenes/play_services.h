// What the board and puzzle screens ask of the parts of the game around them that live
// elsewhere: analytics, the game network and its achievements, the return reminders, ads and
// the house-ad banner. Each operation keeps the shape its owner publishes, so the owner's
// implementation replaces the console one without the scenes changing.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Group;
}
namespace comm {
class EventRecorder;
}

namespace play {

struct LocalNotification {
    int afterSeconds = 0;
    std::string text;
    std::string badge = "1";
    std::string sound = "noti.mp3";
};

struct HouseAdBanner {
    float height = 450;
    int showAfter = 600;
    int hideAfter = 5000;
    float x = 0, y = 0;
    std::string from = "bottom";
    std::string textColor = "#ffffffff";
};

class PlayServices {
public:
    virtual ~PlayServices() = default;

    // Analytics.
    virtual void showScene(const std::string& name) = 0;
    virtual void hideScene(const std::string& name) = 0;
    virtual void report(const std::string& category, const std::string& action, const std::string& label) = 0;
    // Sent once in the life of the installation.
    virtual void reportOnce(const std::string& name) = 0;

    // Game network and achievements.
    virtual bool isConnected() = 0;
    virtual void setHighScore(const std::string& boardId, int score) = 0;
    // Answers with the player's rank and score when the network knows them.
    virtual void loadLocalPlayerScore(const std::string& boardId,
                                      std::function<void(std::optional<int> rank, int score)> callback) = 0;
    virtual void updateStars(int total) = 0;
    virtual void allQuestionsSolved(int level) = 0;
    // True when this is the first opening of the clue at the player's highest opened level.
    virtual bool questionOpened(int level, const std::string& clueId) = 0;
    virtual void firstOpenSolved(const std::string& type) = 0;

    // Return reminders.
    virtual void cancelNotification() = 0;
    virtual void scheduleNotification(const LocalNotification& notification) = 0;

    // Ads.
    virtual void showFullScreenWithSpan(const std::string& placement, int spanSeconds) = 0;
    virtual void hideBanner() = 0;
    virtual void loadRewardedVideo() = 0;
    virtual void showHouseAdBanner(engine::Group& parent, const HouseAdBanner& banner) = 0;
};

// The desktop's services: report-once markers are kept in the event recorder, every other
// operation says on the console what it would have done.
class ConsolePlayServices final : public PlayServices {
public:
    explicit ConsolePlayServices(comm::EventRecorder& eventRecorder) : eventRecorder_(eventRecorder) {}

    void showScene(const std::string& name) override;
    void hideScene(const std::string& name) override;
    void report(const std::string& category, const std::string& action, const std::string& label) override;
    void reportOnce(const std::string& name) override;
    bool isConnected() override;
    void setHighScore(const std::string& boardId, int score) override;
    void loadLocalPlayerScore(const std::string& boardId,
                              std::function<void(std::optional<int>, int)> callback) override;
    void updateStars(int total) override;
    void allQuestionsSolved(int level) override;
    bool questionOpened(int level, const std::string& clueId) override;
    void firstOpenSolved(const std::string& type) override;
    void cancelNotification() override;
    void scheduleNotification(const LocalNotification& notification) override;
    void showFullScreenWithSpan(const std::string& placement, int spanSeconds) override;
    void hideBanner() override;
    void loadRewardedVideo() override;
    void showHouseAdBanner(engine::Group& parent, const HouseAdBanner& banner) override;

private:
    comm::EventRecorder& eventRecorder_;
};

}  // namespace play
