/*
 * Checks an address and, if it passes, hands it to a helper program as a single argument. General
 * checks come first, then those of the scheme, and the first that fails gives the reason printed
 * on the console. Helpers are not waited for; those that have ended are collected at the next
 * opening.
 */
#include "engine/system/url_opener.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/base/console.h"

namespace engine {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::optional<std::string> urlRefusal(std::string_view url) {
    if (url.empty()) return "empty address";
    if (url.size() > maxUrlLength) return "longer than " + std::to_string(maxUrlLength) + " bytes";
    if (url.front() == '-') return "starts with '-'";
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f || c == ' ') return "holds a control character or a space";
    const bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
    const bool mail = startsWithNoCase(url, "mailto:");
    if (!web && !mail) return "only http, https and mailto addresses are opened";
    if (web) {
        const std::size_t hostStart = url.find("//") + 2;
        if (hostStart >= url.size() || url[hostStart] == '/') return "no host";
    } else if (url.size() == std::strlen("mailto:")) {
        return "no recipient";
    } else if (url.find('?') != std::string_view::npos) {
        // Mail programs act on the query: "attach=" would send one of the player's files.
        return "a mailto address with a query";
    }
    return std::nullopt;
}

SystemUrlOpener::SystemUrlOpener(std::string program) : program_(std::move(program)) {}

bool SystemUrlOpener::openURL(std::string_view url) {
    reap();
    if (auto refusal = urlRefusal(url)) {
        console("openURL: refused " + printable(url.substr(0, 200)) + ": " + *refusal);
        return false;
    }
    std::string error;
    if (!children_.spawn({program_, std::string(url)}, error)) {
        console("openURL: cannot start " + program_ + " (" + error + ")");
        return false;
    }
    // True means the program was started, not that the address opened.
    return true;
}

bool SystemUrlOpener::reap() { return children_.reap(); }

}  // namespace engine
