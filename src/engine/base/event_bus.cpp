/*
 * Delivers typed events to listeners kept per type in a state object that the bus owns and
 * subscriptions only watch through a weak pointer. An event raised outside a delivery goes out at
 * once; one raised by a listener is queued until the pending events are delivered. Unsubscribing
 * during a delivery only marks the entry, and the entry is erased once no delivery is running.
 */
#include "engine/base/event_bus.h"

#include <algorithm>

namespace engine {

struct Subscription::State {
    struct Listener {
        std::size_t id;
        std::function<void(const void*)> slot;
        bool removed = false;
    };
    std::unordered_map<std::type_index, std::vector<Listener>> listeners;
    // Each entry holds a function that owns the event, so the event outlives the dispatch call
    // that queued it.
    std::deque<std::pair<std::type_index, std::function<const void*()>>> pending;
    std::size_t nextId = 1;
    int delivering = 0;

    void remove(std::type_index type, std::size_t id) {
        auto found = listeners.find(type);
        if (found == listeners.end()) return;
        // Erasing during a delivery would shift the entries that deliver reaches by index, so the
        // mark comes first and the erase waits until nothing is being delivered.
        for (auto& listener : found->second)
            if (listener.id == id) listener.removed = true;
        if (delivering == 0) std::erase_if(found->second, [](const Listener& l) { return l.removed; });
    }
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Drops the subscription held so far before taking over the other one, which would
        // otherwise stay registered with no handle left to end it.
        reset();
        bus_ = std::move(other.bus_);
        type_ = other.type_;
        id_ = other.id_;
        // An id of 0 means no subscription, so the destructor of the moved-from handle does
        // nothing.
        other.id_ = 0;
    }
    return *this;
}

void Subscription::reset() {
    if (id_ == 0) return;
    // The lock fails once the bus is gone, and then there is nothing left to unregister.
    if (auto state = bus_.lock()) state->remove(type_, id_);
    bus_.reset();
    id_ = 0;
}

bool Subscription::active() const { return id_ != 0 && !bus_.expired(); }

EventBus::EventBus() : state_(std::make_shared<Subscription::State>()) {}
EventBus::~EventBus() = default;

Subscription EventBus::subscribe(std::type_index type, Slot slot) {
    std::size_t id = state_->nextId++;
    state_->listeners[type].push_back({id, std::move(slot)});
    return Subscription(state_, type, id);
}

void EventBus::deliverOrQueue(std::type_index type, std::function<const void*()> payload) {
    if (state_->delivering > 0) {
        state_->pending.emplace_back(type, std::move(payload));
        return;
    }
    deliver(type, payload());
}

void EventBus::deliver(std::type_index type, const void* event) {
    auto found = state_->listeners.find(type);
    if (found == state_->listeners.end()) return;
    auto state = state_;  // a listener may destroy the bus
    ++state->delivering;
    // Only the listeners present now; ones added meanwhile land past `count`.
    const std::size_t count = found->second.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The indexes below the count stay valid because nothing is erased while delivering is
        // above 0; new listeners are only appended.
        auto& list = state->listeners[type];
        if (list[i].removed) continue;
        auto slot = list[i].slot;  // the vector may grow during the call
        slot(event);
    }
    --state->delivering;
    if (state->delivering == 0)
        std::erase_if(state->listeners[type], [](const auto& l) { return l.removed; });
}

void EventBus::deliverPending() {
    // Only what was queued before this call: events raised now wait for the next step.
    auto batch = std::move(state_->pending);
    // A moved-from deque is valid but its content is unspecified, so it is cleared explicitly
    // before listeners can queue into it.
    state_->pending.clear();
    for (auto& [type, payload] : batch) deliver(type, payload());
}

bool EventBus::hasPending() const { return !state_->pending.empty(); }

std::size_t EventBus::listenerCount() const {
    std::size_t count = 0;
    // Entries marked as removed but not yet erased are not counted.
    for (const auto& [type, listeners] : state_->listeners)
        count += static_cast<std::size_t>(
            std::count_if(listeners.begin(), listeners.end(), [](const auto& l) { return !l.removed; }));
    return count;
}

}  // namespace engine
