/*
 * Checks the coin balance and the stored hint state of clues on a model built over a temporary
 * documents folder. A change goes through the coins manager into the settings store and out on the
 * bus, and restart rebuilds the model on the same folder to show what was really stored.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/console.h"
#include "model/model_fixture.h"
#include "support/temp_dir.h"

namespace {

class CoinsTest : public ::testing::Test {
protected:
    void SetUp() override {
        databaseFile_ = model_fixture::writeDatabase(dir_.path(), model_fixture::database(1));
        restart();
    }
    // The old model goes first, because make_unique would otherwise build the new one on the same
    // folder while the old one still exists.
    void restart() {
        model.reset();
        model = std::make_unique<model_fixture::Model>(dir_ / "documents", databaseFile_, remote);
    }

    testing_support::TempDir dir_;
    std::filesystem::path databaseFile_;
    model_fixture::FakeRemote remote;
    std::unique_ptr<model_fixture::Model> model;
};

struct Seen {
    int change;
    int newTotal;
    // Read from the manager inside the handler, so a match with newTotal shows that the balance
    // had changed before the event went out.
    int balanceSeen;
    bool operator==(const Seen&) const = default;
};

TEST_F(CoinsTest, EveryChangeIsSavedThenAnnouncedInOrder) {
    std::vector<Seen> seen;
    auto subscription = model->bus.on<OnCoinsChanged>([&](const OnCoinsChanged& event) {
        EXPECT_EQ(event.name, "OnCoinsChanged");
        seen.push_back({event.change, event.newTotal, model->coinsManager.coins()});
    });
    engine::ConsoleCapture console;
    EXPECT_EQ(model->coinsManager.coins(), 10);
    model->coinsManager.update(5);
    model->coinsManager.update(-3);
    model->coinsManager.update(-20);  // no lower bound: callers check before spending
    // The balance runs 10 + 5 = 15, 15 - 3 = 12, 12 - 20 = -8.
    EXPECT_EQ(seen, (std::vector<Seen>{{5, 15, 15}, {-3, 12, 12}, {-20, -8, -8}}));
    EXPECT_TRUE(console.contains("Change by:-3 ==> newAmount:12"));

    restart();
    EXPECT_EQ(model->coinsManager.coins(), -8);
}

TEST_F(CoinsTest, ZeroChangeStillWritesAndAnnounces) {
    int events = 0;
    auto subscription = model->bus.on<OnCoinsChanged>([&](const OnCoinsChanged& event) {
        EXPECT_EQ(event.change, 0);
        EXPECT_EQ(event.newTotal, 10);
        ++events;
    });
    // The opening 10 coins are a default that is not stored; the zero change is what writes them.
    EXPECT_FALSE(model->stores.open("settings").has("coins"));
    model->coinsManager.update(0);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(model->stores.open("settings").get("coins"), 10);
}

TEST_F(CoinsTest, ClueHintStateIsKeptPerClueUntilRemoved) {
    EXPECT_EQ(model->clueHintsState.get("c_1:1-5"), 0);
    model->clueHintsState.set("c_1:1-5", 15);
    model->clueHintsState.set("c_1:1|3", 0.36);
    restart();
    EXPECT_EQ(model->clueHintsState.get("c_1:1-5"), 15);
    EXPECT_DOUBLE_EQ(model->clueHintsState.get("c_1:1|3"), 0.36);
    // nullopt deletes the entry. get returns 0 for an absent key, so the store itself is asked
    // below.
    model->clueHintsState.set("c_1:1-5", std::nullopt);
    restart();
    EXPECT_EQ(model->clueHintsState.get("c_1:1-5"), 0);
    EXPECT_FALSE(model->stores.open(ClueHintsState::storeName).has("c_1:1-5"));
}

}  // namespace
