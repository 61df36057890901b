// A headless engine for tests: the software renderer into a picture of its own, silent sound,
// a scripted web client (nothing reaches the network), the shipped resources (fonts, images)
// and a fresh documents folder that goes with it.
// Header only, for the test programs that link the engine.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/engine.h"
#include "support/fake_http.h"
#include "support/temp_dir.h"

namespace testing_support {

struct HeadlessEngine {
    explicit HeadlessEngine(int width = 400, int height = 711) {
        engine::EngineOptions options;
        options.headless = true;
        options.screenWidth = width;
        options.screenHeight = height;
        options.folders.documents = documents.path();
        options.folders.temporary = documents / ".tmp";
        options.folders.resources = TILWAN_SOURCE_DIR;
        std::string error;
        engine = engine::Engine::create(options, error);
        EXPECT_TRUE(engine) << error;
        if (!engine) return;
        auto fake = std::make_unique<FakeHttp>();
        http = fake.get();
        engine->setHttp(std::move(fake));
    }

    TempDir documents;
    std::unique_ptr<engine::Engine> engine;
    FakeHttp* http = nullptr;  // the engine's
};

}  // namespace testing_support
