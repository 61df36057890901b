// The modules the hints work with, on one documents folder (so a test can restart them), a
// stage with a scope standing for the app's, the platform fakes, a recording URL opener, and
// the popups and get-hints dialogs the hints asked for.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dialogs/comm_follow.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "engine/system/url_opener.h"
#include "hints/hint_offers.h"
#include "model/model_fixture.h"
#include "support/fake_platform.h"
#include "support/recording_audio.h"
#include "support/temp_dir.h"
#include "ui/sounds.h"

namespace hints_world {

struct RecordingUrlOpener final : engine::UrlOpener {
    bool openURL(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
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
        follow = std::make_unique<dialogs::CommFollow>(model->configuration, *roles.share);
    }
    void restart() {
        follow.reset();
        sounds.reset();
        model.reset();
        start();
    }

    HintModules modules() {
        return {.coinsManager = model->coinsManager,
                .settings = model->settings,
                .sounds = *sounds,
                .appScope = scope,
                .urls = urls,
                .follow = *follow,
                .video = *roles.rewardedVideo,
                .achievements = *roles.achievements,
                .analytics = *roles.analytics,
                .showPopup = [this](dialogs::PopupOptions options) { popups.push_back(std::move(options)); },
                .showGetHints = [this](const std::string& method) { getHints.push_back(method); },
                .clockSynced = [this] { return synced; }};
    }
    void setCoins(int coins) { model->settings.set(AppSettings::coinsKey, coins); }
    int coins() const { return model->coinsManager.coins(); }
    // The maker's Facebook page as the one follow link, or no network app to follow on.
    void setFollowLink(const std::optional<std::string>& link) {
        remote.values["followUsLinks"] = nlohmann::json::array({"xxx", "xxx", link.value_or("xxx")}).dump();
        fakes.installed = link ? std::set<std::string>{"facebook"} : std::set<std::string>{};
    }
    // Presses a button of the last popup shown.
    void answer(bool yes) {
        ASSERT_FALSE(popups.empty());
        popups.back().onComplete(yes ? "positive" : "negative", engine::TouchEvent{});
    }

    testing_support::TempDir dir;
    std::filesystem::path databaseFile;
    model_fixture::FakeRemote remote;
    std::unique_ptr<model_fixture::Model> model;
    testing_support::RecordingAudio audio;
    std::unique_ptr<Sounds> sounds;
    engine::Stage stage;
    engine::Scope scope{stage};
    testing_support::FakePlatform fakes;
    platform::Services roles = fakes.make();
    RecordingUrlOpener urls;
    std::unique_ptr<dialogs::CommFollow> follow;
    std::vector<dialogs::PopupOptions> popups;
    std::vector<std::string> getHints;
    bool synced = true;
    std::mt19937 random{11};
};

}  // namespace hints_world
