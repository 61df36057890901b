// The web client on libcurl: one worker thread drives every transfer; answers queue up for the
// main thread's `deliver()`.
#pragma once

#include <memory>

#include "engine/net/http.h"

namespace engine::net {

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
