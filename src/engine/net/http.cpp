/*
 * Checks addresses as plain text before they are fetched, finds response headers by name, and ties
 * a request's life to its handle. A handle refers to its client weakly and uses id 0 for "nothing
 * to cancel", a state that moving, cancelling and releasing all leave behind.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <cctype>

namespace engine::net {
namespace {

// The sizes are compared first, so `std::equal` cannot read past the end of `b`.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (equalsIgnoringCase(key, name)) return value;
    return std::nullopt;
}

HttpRequestHandle::HttpRequestHandle(HttpRequestHandle&& other) noexcept
    : client_(std::move(other.client_)), id_(other.id_) {
    // Leaves the source empty, so its destructor does not cancel the request that moved here.
    other.id_ = 0;
}

HttpRequestHandle& HttpRequestHandle::operator=(HttpRequestHandle&& other) noexcept {
    if (this != &other) {
        // Drops the request held so far; without the self test, assigning a handle to itself would
        // cancel its own.
        cancel();
        client_ = std::move(other.client_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void HttpRequestHandle::cancel() {
    if (id_ != 0)
        if (auto client = client_.lock()) client->cancel(id_);
    release();
}

void HttpRequestHandle::release() {
    client_.reset();
    id_ = 0;
}

bool isSecureOrLoopback(std::string_view url) {
    if (startsWithIgnoringCase(url, "https://")) return isFetchableUrl(url);
    if (!startsWithIgnoringCase(url, "http://") || !isFetchableUrl(url)) return false;
    std::string_view authority = url.substr(7);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) return false;  // no user part
    std::string_view host = authority;
    if (host.starts_with('[')) {
        // "[::1]:80" becomes "[::1]". Without a closing bracket, npos + 1 wraps to 0 and the empty
        // host fails the tests below.
        host = host.substr(0, host.find(']') + 1);
    } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    if (equalsIgnoringCase(host, "localhost") || host == "[::1]") return true;
    // 127.0.0.0/8 in dotted form: four parts of digits, the first 127.
    if (!host.starts_with("127.")) return false;
    int parts = 2;
    for (std::size_t i = 4; i < host.size(); ++i) {
        if (host[i] == '.') {
            if (host[i - 1] == '.') return false;
            ++parts;
        } else if (!std::isdigit(static_cast<unsigned char>(host[i]))) {
            return false;
        }
    }
    return parts == 4 && host.back() != '.';
}

bool isFetchableUrl(std::string_view url) {
    if (url.size() > 8192) return false;
    std::size_t hostStart;
    if (startsWithIgnoringCase(url, "http://"))
        hostStart = 7;
    else if (startsWithIgnoringCase(url, "https://"))
        hostStart = 8;
    else
        return false;
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, as a negative `char` from UTF-8 text would otherwise count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

}  // namespace engine::net
