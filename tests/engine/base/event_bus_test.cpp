/*
 * Checks that a bus calls listeners by event type, in the order they subscribed, for as long as
 * their Subscription lives. Changes and events raised during a delivery are held back until
 * deliverPending.
 */
#include "engine/base/event_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Ping { int n; };
struct Pong { std::string text; };

TEST(EventBus, DeliversToListenersOfTheTypeInSubscriptionOrder) {
    engine::EventBus bus;
    std::vector<std::string> seen;
    auto a = bus.on<Ping>([&](const Ping& p) { seen.push_back("a" + std::to_string(p.n)); });
    auto b = bus.on<Ping>([&](const Ping& p) { seen.push_back("b" + std::to_string(p.n)); });
    auto c = bus.on<Pong>([&](const Pong& p) { seen.push_back("c" + p.text); });
    bus.dispatch(Ping{1});
    bus.dispatch(Pong{"x"});
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "cx"}));
}

TEST(EventBus, DestroyedOrResetSubscriptionsStopListening) {
    engine::EventBus bus;
    int calls = 0;
    {
        auto sub = bus.on<Ping>([&](const Ping&) { ++calls; });
        bus.dispatch(Ping{1});
    }
    bus.dispatch(Ping{2});
    auto sub = bus.on<Ping>([&](const Ping&) { ++calls; });
    // Resetting stops the calls while the handle itself still exists, so the count stays at the
    // one from the inner block.
    sub.reset();
    bus.dispatch(Ping{3});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sub.active());
}

TEST(EventBus, ChangesDuringDeliveryWaitATurn) {
    engine::EventBus bus;
    std::vector<std::string> seen;
    // Declared before the first listener, which captures both by reference and changes them while
    // it runs.
    engine::Subscription late, second;
    auto first = bus.on<Ping>([&](const Ping& p) {
        seen.push_back("first" + std::to_string(p.n));
        if (p.n == 1) {
            second.reset();  // removed during delivery: not called for this event
            late = bus.on<Ping>([&](const Ping& q) { seen.push_back("late" + std::to_string(q.n)); });
            bus.dispatch(Ping{2});  // raised during delivery: waits for deliverPending
        }
    });
    second = bus.on<Ping>([&](const Ping& p) { seen.push_back("second" + std::to_string(p.n)); });
    bus.dispatch(Ping{1});
    EXPECT_EQ(seen, (std::vector<std::string>{"first1"}));
    EXPECT_TRUE(bus.hasPending());
    // Ping 2 now reaches first and the newly added late, but not the removed second. With n at 2
    // the branch is skipped, so nothing more is raised.
    bus.deliverPending();
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "first2", "late2"}));
}

TEST(EventBus, ASubscriptionMayOutliveItsBus) {
    engine::Subscription sub;
    {
        engine::EventBus bus;
        sub = bus.on<Ping>([](const Ping&) {});
    }
    // The bus is gone, so the handle reports inactive, and resetting it must do no harm.
    EXPECT_FALSE(sub.active());
    sub.reset();
}

}  // namespace
