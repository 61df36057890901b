/*
 * Holds no balance of its own but reads the setting on each call, so there is no second copy to
 * keep in step.
 */
#include "model/coins_manager.h"

#include "engine/base/console.h"

CoinsManager::CoinsManager(AppSettings& settings, engine::EventBus& bus) : settings_(settings), bus_(bus) {}

int CoinsManager::coins() const { return static_cast<int>(settings_.getInt(AppSettings::coinsKey)); }

void CoinsManager::update(int change) {
    const int newTotal = coins() + change;
    engine::debug("Change by:" + std::to_string(change) + " ==> newAmount:" + std::to_string(newTotal));
    // Saved before the dispatch, so that listeners read the new balance.
    settings_.set(AppSettings::coinsKey, newTotal);
    bus_.dispatch(OnCoinsChanged{"OnCoinsChanged", change, newTotal});
}
