/*
 * Runs a small HTTP server on the loopback address so that tests can fetch over real sockets. One
 * thread accepts connections and gives each its own thread, which reads a request, records it,
 * picks a reply and sends it. The recorded requests, routes and thread list are shared under one
 * mutex. A pipe that turns readable at shutdown wakes the threads waiting in `poll`, so delays are
 * cut short when the server is destroyed.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <stdexcept>

namespace testing_support {
namespace {

std::string httpDateNow() {
    char text[64];
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The reentrant form is needed because several connection threads may ask for the date at
    // once.
    gmtime_r(&now, &utc);
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

const char* reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 307:
            return "Temporary Redirect";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// `send` may take only part of the data, so this goes on from where it stopped. `MSG_NOSIGNAL`
// turns a client that has gone away into a false result instead of a signal that would end the
// test program.
bool sendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += std::size_t(n);
    }
    return true;
}

}  // namespace

LocalHttpServer::Reply LocalHttpServer::Reply::text(std::string body, int status) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

LocalHttpServer::Reply LocalHttpServer::Reply::redirect(const std::string& location, int status) {
    Reply reply;
    reply.status = status;
    reply.headers.emplace_back("Location", location);
    reply.body = "moved";
    return reply;
}

LocalHttpServer::LocalHttpServer() : LocalHttpServer(Handler{}) {}

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("test server: no socket");
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers can run side by side; `getsockname`
    // below reads back which one it was.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 64) != 0)
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (::pipe2(stopPipe_, O_CLOEXEC) != 0) throw std::runtime_error("test server: no pipe");
    // Started last, since the loop uses the listener and the pipe at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    const char byte = 1;
    // The byte is never read, so the pipe stays readable and wakes every waiting thread, not just
    // the first.
    [[maybe_unused]] auto ignored = ::write(stopPipe_[1], &byte, 1);
    // The acceptor goes first, so that no connection can be added after the list is taken.
    acceptor_.join();
    std::vector<std::thread> connections;
    {
        // The threads are joined outside the lock, because a connection still being served needs
        // the mutex to record its request and could otherwise never finish.
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    for (auto& connection : connections) connection.join();
    ::close(listener_);
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
}

void LocalHttpServer::route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// An empty path counts every request. The path is compared with its query, so "/a?x=1" is not
// counted for "/a".
int LocalHttpServer::requestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const auto& request : requests_)
        if (path.empty() || request.path == path) ++count;
    return count;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string LocalHttpServer::unreachableUrl() {
    // Bind a port and close it again: nothing listens there afterwards.
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

void LocalHttpServer::acceptLoop() {
    for (;;) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (stopping_ || (watched[1].revents & POLLIN)) return;
        const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        std::lock_guard lock(mutex_);
        // Finished threads stay in the list until the destructor joins them.
        connections_.emplace_back([this, socket] {
            serve(socket);
            ::close(socket);
        });
    }
}

// True once the whole delay has passed, false as soon as the server stops. The time left is worked
// out anew each round, so an interrupted `poll` does not lengthen the wait.
bool LocalHttpServer::waitOrStop(std::chrono::milliseconds delay) {
    pollfd watched{stopPipe_[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + delay;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return !stopping_;
        const int ready = ::poll(&watched, 1, int(left.count()));
        if (ready > 0 || stopping_) return false;
    }
}

LocalHttpServer::Reply LocalHttpServer::answer(const Request& request) {
    // A handler replaces the routes entirely. It is called without the lock, possibly from several
    // connection threads at once, so any state it shares needs its own guard.
    if (handler_) return handler_(request);
    std::lock_guard lock(mutex_);
    // Routes ignore the query: "/a?x=1" looks up "/a".
    auto path = request.path.substr(0, request.path.find('?'));
    auto found = routes_.find(path);
    if (found == routes_.end()) return Reply::text("no such page", 404);
    return found->second;
}

void LocalHttpServer::serve(int socket) {
    // One request per connection; the answer closes it.
    std::string received;
    char buffer[4096];
    // The head may arrive in pieces, so reading goes on until its blank line. Five seconds of
    // silence, a stop, a closed connection or a head beyond 64 KiB ends the connection without an
    // answer.
    while (received.find("\r\n\r\n") == std::string::npos) {
        pollfd watched[2] = {{socket, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(watched, 2, 5000) <= 0 || (watched[1].revents & POLLIN)) return;
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        received.append(buffer, std::size_t(n));
        if (received.size() > 64 * 1024) return;
    }
    Request request;
    const auto headEnd = received.find("\r\n\r\n");
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart < headEnd) {
        auto lineEnd = received.find("\r\n", lineStart);
        const std::string line = received.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        if (first) {
            const auto space = line.find(' ');
            const auto second = line.find(' ', space + 1);
            request.method = line.substr(0, space);
            // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from 4 give "/a".
            request.path = line.substr(space + 1, second - space - 1);
            first = false;
        } else if (const auto colon = line.find(':'); colon != std::string::npos) {
            auto value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.headers.emplace_back(line.substr(0, colon), value);
        }
    }
    {
        // Recorded before the reply is chosen, so requests that are delayed or hung up on are
        // counted too.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    const Reply reply = answer(request);
    if (reply.delay.count() > 0 && !waitOrStop(reply.delay)) return;
    if (reply.hangUp) return;

    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
    if (!reply.noDate) head += "Date: " + (reply.date.empty() ? httpDateNow() : reply.date) + "\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (!sendAll(socket, head)) return;
    // A HEAD answer still states the body's length but leaves the body out.
    if (request.method != "HEAD") sendAll(socket, reply.body);
}

}  // namespace testing_support
