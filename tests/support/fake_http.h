// A scripted web client for tests of code that fetches: it records every request and answers
// only when the test says so, in the next `deliver()`, exactly as the real client would.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/net/http.h"

namespace testing_support {

class FakeHttp : public engine::net::Http {
public:
    FakeHttp() : state_(std::make_shared<State>()) {}

    engine::net::HttpRequestHandle get(engine::net::HttpRequest request, Callback onDone) override {
        const std::uint64_t id = state_->nextId++;
        state_->waiting.emplace(id, Waiting{std::move(request), std::move(onDone)});
        state_->made.push_back(state_->waiting.at(id).request);
        return engine::net::HttpRequestHandle(state_, id);
    }

    void deliver() override {
        auto ready = std::move(state_->ready);
        state_->ready.clear();
        for (auto& [id, response] : ready) {
            auto found = state_->waiting.find(id);
            if (found == state_->waiting.end()) continue;
            Callback callback = std::move(found->second.callback);
            if (found->second.request.prepare) found->second.request.prepare(response);
            state_->waiting.erase(found);
            callback(response);
        }
    }

    bool busy() const override { return !state_->waiting.empty(); }

    // Every request made so far, cancelled ones included.
    const std::vector<engine::net::HttpRequest>& requests() const { return state_->made; }
    std::size_t waiting() const { return state_->waiting.size(); }

    // Answers the oldest request still waiting (at the next `deliver()`); false when none waits.
    bool answer(engine::net::HttpResponse response) {
        for (const auto& [id, waiting] : state_->waiting) {
            bool queued = false;
            for (const auto& ready : state_->ready) queued = queued || ready.first == id;
            if (queued) continue;
            state_->ready.emplace_back(id, std::move(response));
            return true;
        }
        return false;
    }
    bool fail(const std::string& error = "could not connect") {
        engine::net::HttpResponse response;
        response.error = error;
        return answer(std::move(response));
    }

private:
    struct Waiting {
        engine::net::HttpRequest request;
        Callback callback;
    };
    struct State : engine::net::HttpRequestHandle::Canceller {
        std::uint64_t nextId = 1;
        std::map<std::uint64_t, Waiting> waiting;
        std::deque<std::pair<std::uint64_t, engine::net::HttpResponse>> ready;
        std::vector<engine::net::HttpRequest> made;
        void cancel(std::uint64_t id) override { waiting.erase(id); }
    };
    std::shared_ptr<State> state_;
};

}  // namespace testing_support
