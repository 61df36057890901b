// The share for hints: the join text with the store links and the game's picture go to one
// network, and the first such share pays its coins a few seconds later, whatever the player does
// in the other app. Everything runs on the app's scope, so the reward comes even when the
// dialog and the screen that started the share are gone.
#pragma once

#include <filesystem>
#include <string>

class AppConfiguration;
class AppSettings;
class CoinsManager;

namespace engine {
class Scope;
}

namespace platform {
class Share;
}

namespace dialogs {

class ShareForHints {
public:
    static constexpr int rewardDelayMs = 6000;
    static constexpr int rewardCoins = 3;
    static constexpr int shareDelayMs = 500;
    // Shipped under this name at the resource root, copied to the documents as `pictureName`.
    static constexpr const char* shippedPicture = "share_icon.png.txt";
    static constexpr const char* pictureName = "share_icon.png";

    struct Modules {
        std::filesystem::path resources;
        std::filesystem::path documents;
        AppSettings& settings;
        const AppConfiguration& configuration;
        CoinsManager& coinsManager;
        platform::Share& share;
        engine::Scope& appScope;
    };

    explicit ShareForHints(Modules modules) : m_(std::move(modules)) {}

    void share(const std::string& network);

private:
    // The picture's path in the documents, or empty when it could not be copied.
    std::string copyPicture() const;

    Modules m_;
};

}  // namespace dialogs
