// The hint-coin balance. Every change goes through `update`, which saves the new balance in the
// setting `coinsKey` and then announces it app-wide with OnCoinsChanged.
#pragma once

#include <string>

#include "engine/base/event_bus.h"
#include "storage/app_settings.h"

struct OnCoinsChanged {
    std::string name = "OnCoinsChanged";
    int change = 0;    // negative when coins are spent
    int newTotal = 0;  // the balance after the change, already saved
};

class CoinsManager {
public:
    CoinsManager(AppSettings& settings, engine::EventBus& bus);

    // Adds `change` (no bounds: callers that spend check the balance first), saves, then
    // dispatches OnCoinsChanged; a listener asking for the balance sees the new total.
    void update(int change);
    int coins() const;

private:
    AppSettings& settings_;
    engine::EventBus& bus_;
};
