/*
 * Hands web requests to the browser and queues what comes back until the main thread asks for it.
 * `get` gives each request its own heap record, which the browser's callbacks receive as user
 * data: `headersArrived` may answer early, and `fetchDone` answers if nothing has yet, then frees
 * the record and the fetch. Both go through `answer`, which drops results for a client that is
 * gone or a request that was cancelled. `deliver` later pairs the queued answers with their
 * callbacks by id.
 */
#include "engine/net/fetch_http.h"

#include <emscripten/fetch.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace engine::net {

// The callbacks wanted and the answers waiting for `deliver()`. A cancelled request cannot be
// stopped in the browser (closing a fetch under way leaves the browser writing into freed
// memory when it completes), so cancelling only forgets its callback.
struct FetchHttp::Shared : HttpRequestHandle::Canceller {
    std::unordered_map<std::uint64_t, Callback> callbacks;
    std::deque<std::pair<std::uint64_t, HttpResponse>> finished;
    // Starts at 1, as a handle with id 0 counts as empty.
    std::uint64_t nextId = 1;

    void cancel(std::uint64_t id) override { callbacks.erase(id); }
};

namespace {

// One request the browser is working on; it lives until the browser is done with it, which may
// be after the client has gone.
struct InFlight {
    // Weak, so a slow request does not keep the client's callbacks alive; `answer` finds out here
    // whether the client still exists.
    std::weak_ptr<FetchHttp::Shared> client;
    std::uint64_t id = 0;
    HttpRequest request;
    bool answered = false;  // a headers-only answer was handed over before the body came
};

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::pair<std::string, std::string>> headersOf(emscripten_fetch_t* fetch) {
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    // One byte more than the text, for the terminating zero the copy writes; the resize below
    // takes it off again.
    std::string text(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
    text.resize(length);
    std::vector<std::pair<std::string, std::string>> headers;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        // With no line end left, `end` is npos and the line is all of the rest, so a last line
        // without a break is still read. `trim` removes the carriage returns.
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return headers;
}

// Marks the flight answered even when the result is dropped, so that one request cannot queue two
// answers. The callback itself waits for `deliver`.
void answer(InFlight& flight, HttpResponse response) {
    flight.answered = true;
    auto client = flight.client.lock();
    if (!client || !client->callbacks.contains(flight.id)) return;
    client->finished.emplace_back(flight.id, std::move(response));
}

// Only a complete 2xx answer is kept, written beside the file and renamed over it.
void keepDownload(const HttpRequest& request, const emscripten_fetch_t* fetch, HttpResponse& response) {
    // A 404, for instance, returns here with its status and no error, and no file is touched.
    if (!response.ok()) return;
    const std::string part = request.downloadTo.string() + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    bool written = file != nullptr;
    if (file) {
        const auto size = static_cast<std::size_t>(fetch->numBytes);
        written = std::fwrite(fetch->data, 1, size, file) == size;
        // `fclose` stands first in the condition so that the file is closed even after a short
        // write; a failed close counts as a failed write, since it may be the flush that failed.
        written = std::fclose(file) == 0 && written;
    }
    if (written && std::rename(part.c_str(), request.downloadTo.c_str()) == 0) {
        response.file = request.downloadTo;
        return;
    }
    std::remove(part.c_str());
    response.error = "cannot write " + part;
}

// Serves headers-only requests alone. The flight is not freed here: the browser goes on with the
// body, and `fetchDone` cleans up when it ends.
void headersArrived(emscripten_fetch_t* fetch) {
    auto* flight = static_cast<InFlight*>(fetch->userData);
    if (!flight || flight->answered || !flight->request.headersOnly) return;
    // Ready state 2 is the first at which the headers are in; a status of 0 means there is no
    // answer to report, which is left to `fetchDone`.
    if (fetch->readyState < 2 || fetch->status == 0) return;
    HttpResponse response;
    response.url = flight->request.url;
    response.status = fetch->status;
    response.headers = headersOf(fetch);
    answer(*flight, std::move(response));
}

// Handles success and failure alike. Taking the record into a `unique_ptr` frees it on every way
// out, including when `headersArrived` has already answered.
void fetchDone(emscripten_fetch_t* fetch) {
    std::unique_ptr<InFlight> flight(static_cast<InFlight*>(fetch->userData));
    if (!flight) return;
    // Closing a fetch that is not done calls this again; there is nothing left to answer then.
    fetch->userData = nullptr;
    if (!flight->answered) {
        const HttpRequest& request = flight->request;
        HttpResponse response;
        response.url = request.url;
        response.status = fetch->status;
        if (fetch->status == 0) {
            response.error = "no answer (a network error, a timeout, or an address the page may not read)";
        } else {
            response.headers = headersOf(fetch);
            if (request.headersOnly) {
                // The body was not wanted.
            } else if (fetch->numBytes > request.limits.maxBytes) {
                response.error = "the answer is bigger than " + std::to_string(request.limits.maxBytes) + " bytes";
            } else if (!request.downloadTo.empty()) {
                keepDownload(request, fetch, response);
            } else {
                response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
            }
        }
        answer(*flight, std::move(response));
    }
    emscripten_fetch_close(fetch);
}

}  // namespace

FetchHttp::FetchHttp() : shared_(std::make_shared<Shared>()) {}

// Letting go of the shared state is enough: requests still under way then fail to lock it, discard
// their result and free themselves in `fetchDone`.
FetchHttp::~FetchHttp() = default;

HttpRequestHandle FetchHttp::get(HttpRequest request, Callback onDone) {
    const std::uint64_t id = shared_->nextId++;
    shared_->callbacks.emplace(id, std::move(onDone));
    HttpRequestHandle handle(shared_, id);
    if (!isFetchableUrl(request.url)) {
        HttpResponse refused;
        refused.error = "refused address (only http and https): " + request.url.substr(0, 200);
        shared_->finished.emplace_back(id, std::move(refused));
        return handle;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(request.limits.totalTimeout.count());
    attributes.onsuccess = fetchDone;
    attributes.onerror = fetchDone;
    attributes.onreadystatechange = headersArrived;
    // Copied before the request is moved into the flight, which would leave `request.url` without
    // its text.
    const std::string url = request.url;
    auto flight = std::make_unique<InFlight>(InFlight{shared_, id, std::move(request)});
    attributes.userData = flight.get();
    if (emscripten_fetch(&attributes, url.c_str())) {
        flight.release();  // the browser's callbacks own it now
    } else {
        HttpResponse failed;
        failed.error = "the browser could not start the request";
        shared_->finished.emplace_back(id, std::move(failed));
    }
    return handle;
}

void FetchHttp::deliver() {
    std::deque<std::pair<std::uint64_t, HttpResponse>> ready;
    // Taken out whole, because a callback may call `get` with a refused address, which appends to
    // `finished` and would upset a loop over it.
    ready.swap(shared_->finished);
    for (auto& [id, response] : ready) {
        auto found = shared_->callbacks.find(id);
        if (found == shared_->callbacks.end()) continue;  // cancelled meanwhile
        // Moved out and erased before the call, since the callback may add requests to the same
        // map.
        Callback callback = std::move(found->second);
        shared_->callbacks.erase(found);
        callback(response);
    }
}

bool FetchHttp::busy() const { return !shared_->callbacks.empty(); }

}  // namespace engine::net
