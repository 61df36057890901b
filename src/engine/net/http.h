// Asynchronous web GET: the request runs on a worker thread, and its answer (status, response
// headers, body or a downloaded file) is handed to the caller on the main thread when the engine
// calls `deliver()` in its step. Only http and https, also for redirects, and an https address
// is never redirected to http; certificates are always verified.
#pragma once

#include <any>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpLimits {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    std::size_t maxBytes = 8 * 1024 * 1024;  // body bytes received, in memory or to a file
    int maxRedirects = 5;
};

struct HttpRequest {
    explicit HttpRequest(std::string address = {}) : url(std::move(address)) {}

    std::string url;
    // When set, the body goes to this file (written beside it and renamed when complete) instead
    // of `HttpResponse::body`. Only a complete 2xx answer is kept: anything else leaves no file.
    std::filesystem::path downloadTo;
    // Stop as soon as the final answer's headers are in; the body is neither read nor kept.
    bool headersOnly = false;
    HttpLimits limits;
    // Runs on the worker thread once the answer is in, before it is handed to the main thread:
    // decoding a big body here keeps it out of the frame. It may only touch the response (its
    // result goes into `HttpResponse::prepared`), never anything the main thread uses.
    std::function<void(struct HttpResponse&)> prepare;
};

struct HttpResponse {
    // Empty when an answer came (whatever its status); otherwise why none came.
    std::string error;
    long status = 0;
    // Headers of the final answer (after redirects), in the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::filesystem::path file;  // the downloaded file, when one was asked for and kept
    std::string url;             // the address that answered, after redirects
    std::any prepared;           // what the request's `prepare` made of the answer

    bool received() const { return error.empty(); }
    bool ok() const { return received() && status >= 200 && status < 300; }
    // The first header of that name, compared without regard to case.
    std::optional<std::string> header(std::string_view name) const;
};

// Keeps a request wanted. Destroying, resetting or cancelling it drops the request: its callback
// is never called afterwards. It may outlive the client that made it.
class HttpRequestHandle {
public:
    // What a client gives its handles to cancel through.
    class Canceller {
    public:
        virtual ~Canceller() = default;
        virtual void cancel(std::uint64_t id) = 0;
    };

    HttpRequestHandle() = default;
    HttpRequestHandle(std::weak_ptr<Canceller> client, std::uint64_t id)
        : client_(std::move(client)), id_(id) {}
    HttpRequestHandle(HttpRequestHandle&& other) noexcept;
    HttpRequestHandle& operator=(HttpRequestHandle&& other) noexcept;
    HttpRequestHandle(const HttpRequestHandle&) = delete;
    HttpRequestHandle& operator=(const HttpRequestHandle&) = delete;
    ~HttpRequestHandle() { cancel(); }

    void cancel();
    // Cancels nothing: the request completes and calls back even though the handle is gone.
    void release();
    std::uint64_t id() const { return id_; }
    bool empty() const { return id_ == 0; }

private:
    std::weak_ptr<Canceller> client_;
    std::uint64_t id_ = 0;
};

// All calls are made on the main thread, and callbacks run there, inside `deliver()`.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    virtual ~Http() = default;

    // Starts a GET. The callback runs once, in a later `deliver()`, unless the handle cancels
    // the request first. A refused address (not http or https, malformed) also answers there,
    // with an error.
    [[nodiscard]] virtual HttpRequestHandle get(HttpRequest request, Callback onDone) = 0;

    // Calls back every request that has finished since the last call.
    virtual void deliver() = 0;

    // True while a request made here has not been called back or cancelled.
    virtual bool busy() const = 0;
};

// Whether `url` is https, or http to this very machine (localhost, 127.x.x.x, [::1]): the only
// addresses whose answers may be trusted to be the server's.
bool isSecureOrLoopback(std::string_view url);

// Whether `url` is an address the client may fetch: http:// or https:// followed by a host, no
// control characters or blanks, at most 8 KiB.
bool isFetchableUrl(std::string_view url);

}  // namespace engine::net
