// The modules the hints work with, on one documents folder (so a test can restart them), a
// stage, and a recording stand-in for the dialogs, video, achievements and analytics.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/sounds.h"
#include "engine/scene/stage.h"
#include "hints/hint_offers.h"
#include "hints/hint_services.h"
#include "model/model_fixture.h"
#include "support/recording_audio.h"
#include "support/temp_dir.h"

namespace hints_world {

class FakeHintServices final : public HintServices {
public:
    void showPopup(dialogs::PopupOptions options) override { popups.push_back(std::move(options)); }
    void showGetHints(const std::string& method) override { getHints.push_back(method); }
    std::optional<std::string> getMyNetworkLink() override { return followLink; }
    std::optional<std::string> getMyNetworkName() override { return networkName; }
    void openURL(const std::string& url) override { opened.push_back(url); }
    void loadVideo() override { ++videoLoads; }
    bool isVideoAvailable() override { return videoAvailable; }
    void showVideo() override { ++videosShown; }
    void unlockAchievement(const std::string& name) override { unlocked.push_back(name); }
    void reportOnce(const std::string& name) override { once.push_back(name); }
    void report(const std::string& category, const std::string& action, const std::string& label) override {
        reports.push_back(category + "|" + action + "|" + label);
    }

    // Presses a button of the last popup shown.
    void answer(bool yes) {
        ASSERT_FALSE(popups.empty());
        popups.back().onComplete(yes ? "positive" : "negative", engine::TouchEvent{});
    }

    std::vector<dialogs::PopupOptions> popups;
    std::vector<std::string> getHints, opened, unlocked, once, reports;
    std::optional<std::string> followLink;
    std::optional<std::string> networkName;
    bool videoAvailable = false;
    int videoLoads = 0;
    int videosShown = 0;
};

// The app's modules for the hints, rebuilt by `restart` on the same folder.
struct World {
    explicit World(const nlohmann::json& database = model_fixture::database(1)) {
        databaseFile = model_fixture::writeDatabase(dir.path(), database);
        start();
    }
    void start() {
        model = std::make_unique<model_fixture::Model>(dir / "documents", databaseFile, remote);
        sounds = std::make_unique<Sounds>(audio, model->settings);
    }
    void restart() {
        sounds.reset();
        model.reset();
        start();
    }

    HintModules modules() {
        return {model->coinsManager, model->settings, *sounds,
                stage.timers(),      services,        [this] { return synced; }};
    }
    void setCoins(int coins) { model->settings.set(AppSettings::coinsKey, coins); }
    int coins() const { return model->coinsManager.coins(); }

    testing_support::TempDir dir;
    std::filesystem::path databaseFile;
    model_fixture::FakeRemote remote;
    std::unique_ptr<model_fixture::Model> model;
    testing_support::RecordingAudio audio;
    std::unique_ptr<Sounds> sounds;
    engine::Stage stage;
    FakeHintServices services;
    bool synced = true;
    std::mt19937 random{11};
};

}  // namespace hints_world
