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

#include "engine/scene/stage.h"
#include "hints/fake_hint_services.h"
#include "hints/hint_offers.h"
#include "model/model_fixture.h"
#include "support/recording_audio.h"
#include "support/temp_dir.h"
#include "ui/sounds.h"

namespace hints_world {

using hints_testing::FakeHintServices;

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
