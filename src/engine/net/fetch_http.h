// The web client of the browser build, on emscripten's fetch (the browser's own requests):
// answers arrive from the browser's event loop between frames and wait for `deliver()`.
// The browser follows redirects itself and cannot be told how many to allow, and an answer's
// address after redirects is not known here: `HttpResponse::url` is the address asked for.
#pragma once

#include <memory>

#include "engine/net/http.h"

namespace engine::net {

class FetchHttp final : public Http {
public:
    FetchHttp();
    // Requests under way are dropped without calling back.
    ~FetchHttp() override;
    FetchHttp(const FetchHttp&) = delete;
    FetchHttp& operator=(const FetchHttp&) = delete;

    [[nodiscard]] HttpRequestHandle get(HttpRequest request, Callback onDone) override;
    void deliver() override;
    bool busy() const override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine::net
