/*
 * Runs web requests on one background thread and brings their answers back to the main thread.
 * `get` stores the callback and queues the request, the worker's loop turns it into a curl
 * transfer, `completed` and `finish` settle the outcome, and `deliver` matches the answer to its
 * callback by id. The threads meet only in the queues, the stop flag and the shared multi pointer,
 * all guarded by one mutex. Cancelling forgets the callback at once, while the worker drops the
 * transfer on a later pass.
 */
#include "engine/net/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/base/console.h"

namespace engine::net {
namespace {

// Has to run before the worker's first curl call, so the constructor calls it ahead of creating
// the worker.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Both positions are inclusive, hence the + 1: for " text/html" and a line end, first is 1 and
// last is 9, which keeps 9 characters.
std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

const char* redirectProtocols(std::string_view url) {
    const bool secure = url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
                            return std::tolower(static_cast<unsigned char>(a)) == b;
                        });
    return secure ? "https" : "http,https";
}

// The part shared by the main thread, the worker and the handles: the callbacks (main thread
// only) and the queues between the threads (under the mutex).
struct CurlHttp::Shared : HttpRequestHandle::Canceller {
    std::unordered_map<std::uint64_t, Callback> callbacks;
    // Starts at 1 because 0 marks an empty handle.
    std::uint64_t nextId = 1;

    std::mutex mutex;
    std::deque<std::pair<std::uint64_t, HttpRequest>> incoming;
    std::vector<std::uint64_t> cancelled;
    std::deque<std::pair<std::uint64_t, HttpResponse>> finished;
    bool stopping = false;
    CURLM* multi = nullptr;

    // Callers hold the mutex, so the worker cannot clear the pointer between the test and the
    // wakeup. While it is still null nothing is lost: the worker reads the queues before its first
    // poll.
    void wake() {
        if (multi) curl_multi_wakeup(multi);
    }

    // The answer may already be queued or on its way; `deliver` skips it because the callback is
    // gone.
    void cancel(std::uint64_t id) override {
        callbacks.erase(id);
        std::lock_guard lock(mutex);
        cancelled.push_back(id);
        wake();
    }
};

class CurlHttp::Worker {
public:
    // `thread_` must stay the last member: `run` uses the multi pointer and the transfer map,
    // which have to be initialised before it starts.
    explicit Worker(Shared& shared) : shared_(shared), thread_([this] { run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(shared_.mutex);
            shared_.stopping = true;
            shared_.wake();
        }
        // The lock is released by now. `run` needs the mutex to see the flag and leave, so joining
        // under it would hang.
        thread_.join();
    }

private:
    // Curl holds raw pointers to this object and its error buffer, so it lives on the heap and
    // stays put when the map grows.
    struct Transfer {
        std::uint64_t id = 0;
        HttpRequest request;
        CURL* easy = nullptr;
        HttpResponse response;
        std::string partPath;
        std::FILE* file = nullptr;
        std::size_t received = 0;
        bool tooBig = false;
        bool stoppedAfterHeaders = false;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    static size_t onHeader(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::string_view line(data, size * count);
        if (line.rfind("HTTP/", 0) == 0) {
            transfer.response.headers.clear();  // a new answer (after a redirect or a 100)
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            transfer.response.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
        }
        return size * count;
    }

    // Returning anything but `bytes` makes curl end the transfer with a write error; the two flags
    // tell `completed` why it happened.
    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (transfer.request.headersOnly) {
            transfer.stoppedAfterHeaders = true;
            return 0;  // ends the transfer: the headers are all that was wanted
        }
        // Checked before storing, and the limit itself is allowed: with 100 allowed and 90
        // received, 10 more pass and 11 do not. This also covers answers that announce no length.
        if (transfer.received + bytes > transfer.request.limits.maxBytes) {
            transfer.tooBig = true;
            return 0;
        }
        transfer.received += bytes;
        if (transfer.file) return std::fwrite(data, 1, bytes, transfer.file) == bytes ? bytes : 0;
        transfer.response.body.append(data, bytes);
        return bytes;
    }

    // Failures here also go through `finish`, so the caller still gets an answer and an opened
    // part file is closed and removed.
    void start(std::uint64_t id, HttpRequest request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->request = std::move(request);
        const HttpRequest& r = transfer->request;
        if (!r.downloadTo.empty()) {
            transfer->partPath = r.downloadTo.string() + ".part";
            transfer->file = std::fopen(transfer->partPath.c_str(), "wbe");
            if (!transfer->file) {
                transfer->response.error = "cannot write " + transfer->partPath;
                finish(std::move(transfer));
                return;
            }
        }
        CURL* easy = curl_easy_init();
        if (!easy) {
            transfer->response.error = "cannot start a transfer";
            finish(std::move(transfer));
            return;
        }
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols(r.url));
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(r.limits.maxRedirects));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(r.limits.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(r.limits.totalTimeout.count()));
        // Refuses an announced oversize body before any of it arrives (the body is not read at all
        // when only the headers are wanted).
        if (!r.headersOnly) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.limits.maxBytes));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "tilwan");
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_multi_add_handle(multi_, easy);
        transfers_.emplace(id, std::move(transfer));
    }

    void completed(CURL* easy, CURLcode result) {
        Transfer* raw = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
        auto found = transfers_.find(raw->id);
        auto transfer = std::move(found->second);
        transfers_.erase(found);
        HttpResponse& response = transfer->response;
        // Status and address are read now because `finish` frees the easy handle, which owns the
        // url text.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (const char* url = nullptr;
            curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url)
            response.url = url;
        // The flags come before the result, since curl reports a stop made in `onBody` as a failed
        // write. A 404 ends with `CURLE_OK` and sets no error, only its status.
        if (transfer->stoppedAfterHeaders) {
            // Stopped on purpose at the first body byte.
        } else if (transfer->tooBig || result == CURLE_FILESIZE_EXCEEDED) {
            response.error =
                "the answer is bigger than " + std::to_string(transfer->request.limits.maxBytes) + " bytes";
        } else if (result != CURLE_OK) {
            response.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result);
        }
        finish(std::move(transfer));
    }

    // Settles the file and hands the answer to the main thread.
    void finish(std::unique_ptr<Transfer> transfer) {
        HttpResponse& response = transfer->response;
        if (transfer->easy) {
            curl_multi_remove_handle(multi_, transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
        if (transfer->file) {
            // Closing flushes buffered bytes, so a full disk may show only here. The error set for
            // it makes the next `ok()` false, and the part file is removed, as it is for a 404.
            const bool written = std::fclose(transfer->file) == 0;
            transfer->file = nullptr;
            if (response.ok() && !written) response.error = "cannot write " + transfer->partPath;
            if (response.ok() &&
                std::rename(transfer->partPath.c_str(), transfer->request.downloadTo.c_str()) == 0)
                response.file = transfer->request.downloadTo;
            else
                std::remove(transfer->partPath.c_str());
        }
        // Runs for failed answers too, and before the lock is taken, so slow work in it does not
        // block the main thread in `get` or `deliver`.
        if (transfer->request.prepare) transfer->request.prepare(response);
        std::lock_guard lock(shared_.mutex);
        shared_.finished.emplace_back(transfer->id, std::move(response));
    }

    void drop(std::unique_ptr<Transfer> transfer) {
        curl_multi_remove_handle(multi_, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        if (transfer->file) {
            std::fclose(transfer->file);
            std::remove(transfer->partPath.c_str());
        }
    }

    void run() {
        multi_ = curl_multi_init();
        {
            std::lock_guard lock(shared_.mutex);
            shared_.multi = multi_;
        }
        for (;;) {
            std::deque<std::pair<std::uint64_t, HttpRequest>> incoming;
            std::vector<std::uint64_t> cancelled;
            {
                std::lock_guard lock(shared_.mutex);
                if (shared_.stopping) break;
                incoming.swap(shared_.incoming);
                cancelled.swap(shared_.cancelled);
            }
            // Starts go before cancels: a request made and cancelled between two passes is in both
            // lists, and the cancel finds it only once it is started.
            for (auto& [id, request] : incoming) start(id, std::move(request));
            for (std::uint64_t id : cancelled) {
                if (auto found = transfers_.find(id); found != transfers_.end()) {
                    auto transfer = std::move(found->second);
                    transfers_.erase(found);
                    drop(std::move(transfer));
                }
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int queued = 0;
            // The result is passed by value because the message is no longer valid once `finish`
            // has removed its handle.
            while (CURLMsg* message = curl_multi_info_read(multi_, &queued))
                if (message->msg == CURLMSG_DONE) completed(message->easy_handle, message->data.result);
            // A wakeup sent since the queues were read makes this return at once, so new work does
            // not sit out the 1000 ms.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (auto& [id, transfer] : transfers_) drop(std::move(transfer));
        transfers_.clear();
        {
            std::lock_guard lock(shared_.mutex);
            // Cleared under the lock ahead of the cleanup, so `wake` cannot reach a freed handle.
            shared_.multi = nullptr;
        }
        curl_multi_cleanup(multi_);
    }

    Shared& shared_;
    CURLM* multi_ = nullptr;
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
    std::thread thread_;
};

CurlHttp::CurlHttp() : shared_(std::make_shared<Shared>()) {
    initialiseCurlOnce();
    worker_ = std::make_unique<Worker>(*shared_);
}

CurlHttp::~CurlHttp() {
    worker_.reset();
    shared_->callbacks.clear();
}

HttpRequestHandle CurlHttp::get(HttpRequest request, Callback onDone) {
    const std::uint64_t id = shared_->nextId++;
    shared_->callbacks.emplace(id, std::move(onDone));
    std::lock_guard lock(shared_->mutex);
    if (!isFetchableUrl(request.url)) {
        HttpResponse refused;
        refused.error = "refused address (only http and https): " + request.url.substr(0, 200);
        // Queued like any other answer instead of calling back here, so the callback does not run
        // before the caller has its handle.
        shared_->finished.emplace_back(id, std::move(refused));
    } else {
        shared_->incoming.emplace_back(id, std::move(request));
        shared_->wake();
    }
    return HttpRequestHandle(shared_, id);
}

void CurlHttp::deliver() {
    std::deque<std::pair<std::uint64_t, HttpResponse>> finished;
    {
        std::lock_guard lock(shared_->mutex);
        // The lock ends before the callbacks run, because they may call `get` or cancel a request,
        // and both take the mutex.
        finished.swap(shared_->finished);
    }
    for (auto& [id, response] : finished) {
        // Looked up one at a time, since an earlier callback in this batch may have cancelled a
        // later request.
        auto found = shared_->callbacks.find(id);
        if (found == shared_->callbacks.end()) continue;  // cancelled meanwhile
        Callback callback = std::move(found->second);
        shared_->callbacks.erase(found);
        callback(response);
    }
}

bool CurlHttp::busy() const { return !shared_->callbacks.empty(); }

}  // namespace engine::net
