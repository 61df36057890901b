// The web client on libcurl: one worker thread drives every transfer; answers queue up for the
// main thread's `deliver()`.
#pragma once

#include <memory>
#include <string_view>

#include "engine/net/http.h"

namespace engine::net {

// The protocols a transfer of `url` may be redirected to: an https address stays on https, so a
// hostile or broken server cannot move the answer onto plain http.
const char* redirectProtocols(std::string_view url);

class CurlHttp final : public Http {
public:
    CurlHttp();
    // Stops the worker; transfers under way are dropped without calling back.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    [[nodiscard]] HttpRequestHandle get(HttpRequest request, Callback onDone) override;
    void deliver() override;
    bool busy() const override;

private:
    struct Shared;
    class Worker;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine::net
