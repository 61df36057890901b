// A small real HTTP/1.1 server on 127.0.0.1 for tests of the web client and its users. It is
// started and stopped by the test, answers each request from a handler (or the route table),
// and can leave out the Date header, answer slowly, fail, redirect or send big bodies.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;  // with the query, as sent
        std::vector<std::pair<std::string, std::string>> headers;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        // The Date header: by default the current time; `noDate` leaves it out and `date`, when
        // not empty, is sent as it stands (so tests can send one that does not parse).
        bool noDate = false;
        std::string date;
        // Waits this long before answering.
        std::chrono::milliseconds delay{0};
        // Closes the connection without answering at all.
        bool hangUp = false;

        static Reply text(std::string body, int status = 200);
        static Reply redirect(const std::string& location, int status = 302);
    };

    using Handler = std::function<Reply(const Request&)>;

    // Starts listening on an ephemeral port. Paths without a route answer 404.
    LocalHttpServer();
    explicit LocalHttpServer(Handler handler);
    // Stops, cutting slow answers short, and waits for every connection to end.
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void route(const std::string& path, Reply reply);
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = "/") const;
    // Requests received so far for `path` (all paths when empty).
    int requestCount(const std::string& path = {}) const;
    std::vector<Request> requests() const;

    // An address on 127.0.0.1 where nothing listens, for "unreachable" cases.
    static std::string unreachableUrl();

private:
    void acceptLoop();
    void serve(int socket);
    Reply answer(const Request& request);
    bool waitOrStop(std::chrono::milliseconds delay);

    Handler handler_;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<Request> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace testing_support
