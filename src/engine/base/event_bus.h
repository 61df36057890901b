// The app-wide typed event bus: modules announce changes (coins, clock sync...) as plain
// structs and anyone may listen. A subscription is an RAII handle: destroying it unsubscribes.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class EventBus;

// Unsubscribes when destroyed or reset. Safe to outlive the bus.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset();
    bool active() const;

private:
    friend class EventBus;
    struct State;
    Subscription(std::weak_ptr<State> bus, std::type_index type, std::size_t id)
        : bus_(std::move(bus)), type_(type), id_(id) {}
    std::weak_ptr<State> bus_;
    std::type_index type_ = typeid(void);
    std::size_t id_ = 0;
};

class EventBus {
public:
    EventBus();
    ~EventBus();
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Listeners of E are called in the order they subscribed. A listener added while an event
    // is being delivered does not receive that event; one removed during delivery is not
    // called again.
    template <class E>
    [[nodiscard]] Subscription on(std::function<void(const E&)> listener) {
        return subscribe(
            typeid(E), [fn = std::move(listener)](const void* event) { fn(*static_cast<const E*>(event)); });
    }

    // Delivers at once, unless an event is being delivered right now: then the event waits
    // for `deliverPending` (the engine calls it every step), so delivery never nests.
    template <class E>
    void dispatch(E event) {
        auto boxed = std::make_shared<E>(std::move(event));
        deliverOrQueue(typeid(E), [boxed]() -> const void* { return boxed.get(); });
    }

    // Delivers the events queued during earlier deliveries, in the order they were raised;
    // events raised by these deliveries wait for the next call.
    void deliverPending();
    bool hasPending() const;
    // Listeners subscribed now, of every event type.
    std::size_t listenerCount() const;

private:
    using Slot = std::function<void(const void*)>;
    Subscription subscribe(std::type_index type, Slot slot);
    void deliverOrQueue(std::type_index type, std::function<const void*()> payload);
    void deliver(std::type_index type, const void* event);

    std::shared_ptr<Subscription::State> state_;
};

}  // namespace engine
