/*
 * Shares text and pictures through the browser, the clipboard and a folder of shared files.
 * shareTo turns a network into a web address, first offers what that address cannot carry, then
 * opens it; shareSheet makes the same offers without opening a page. Offers end in a toast telling
 * the player what to attach or paste, failures in a console line. Every address passes through
 * open, which has it checked before the browser gets it.
 */
#include "dialogs/desktop_share.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include "dialogs/share_network.h"
#include "dialogs/toast.h"
#include "engine/base/console.h"
#include "engine/system/url_opener.h"
#include "model/ui_texts.h"

namespace dialogs {
namespace {

constexpr int toastMs = 4000;

// Every byte but the unreserved ones as %XX, so the text is one query value.
std::string percentEncoded(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a negative char would be invalid for isalnum and would index
    // outside the hex table.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits give the first digit, the low four the second: byte 0xC3 becomes
            // %C3, a space %20.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string firstLink(const std::string& text) {
    const auto start = text.find("http");
    if (start == std::string::npos) return "";
    const std::string rest = text.substr(start);
    if (!rest.starts_with("https://") && !rest.starts_with("http://")) return "";
    // The link ends at the first white space. When it ends the text there is none, and substr then
    // takes all the rest.
    return rest.substr(0, rest.find_first_of(" \t\r\n"));
}

// The path as the player would type it: the home folder as "~".
std::string shownPath(const std::filesystem::path& path) {
    const char* home = std::getenv("HOME");
    const std::string text = path.string();
    // The added slash keeps a folder that merely begins alike from matching: with the home
    // /home/player, /home/player/a.png shows as ~/a.png, but /home/player2/a.png stays whole.
    if (home && *home && text.starts_with(std::string(home) + "/")) return "~" + text.substr(std::strlen(home));
    return text;
}

}  // namespace

// Nothing is returned for an unknown network, which shareTo takes as a reason to stop. For
// facebook the link parameter is left out when the text holds no link, while the quote always
// carries the full text.
std::optional<std::string> DesktopShare::webShareAddress(const std::string& network, const std::string& text) {
    if (network == "facebook") {
        const std::string link = firstLink(text);
        return "https://www.facebook.com/sharer/sharer.php?" +
               (link.empty() ? "" : "u=" + percentEncoded(link) + "&") + "quote=" + percentEncoded(text);
    }
    if (network == "twitter") return "https://twitter.com/intent/tweet?text=" + percentEncoded(text);
    if (network == "whatsapp") return "https://wa.me/?text=" + percentEncoded(text);
    if (network == "instagram") return "https://www.instagram.com/";
    return std::nullopt;
}

// The list is parsed on each call, so the warning is held to once per object by warnedUnknown_; it
// names only the first unknown entry.
bool DesktopShare::isInstalled(const std::string& network) {
    std::vector<std::string> unknown;
    const bool installed = parseNetworkList(desktop_.installedApps(), unknown).contains(network);
    if (!unknown.empty() && !warnedUnknown_) {
        warnedUnknown_ = true;
        engine::console("share: \"" + unknown.front() + "\" in the installed apps is not a network; left out");
    }
    return installed;
}

void DesktopShare::shareTo(const std::string& network, const std::string& text, const std::string& picture) {
    const auto address = webShareAddress(network, text);
    // Settled before anything is offered, so an unknown network leaves no file behind and the
    // clipboard untouched.
    if (!address) {
        engine::console("share: no web share for the network \"" + engine::printable(network) + "\"; nothing shared");
        return;
    }
    if (!picture.empty()) offerPicture(picture);
    // Instagram's page takes no text: the player pastes it.
    if (network == "instagram" && !text.empty()) offerText(text);
    open(*address);
}

void DesktopShare::shareSheet(const std::string& text, const std::string& picture) {
    if (!picture.empty()) offerPicture(picture);
    if (!text.empty()) offerText(text);
}

void DesktopShare::openInApp(const std::string& link) {
    if (link.starts_with("https://")) {
        open(link);
    } else if (link.starts_with("http://")) {
        open("https://" + link.substr(7));
    } else {
        engine::console("share: \"" + engine::printable(link.substr(0, 80)) + "\" is not a web link; the desktop has no app to open it in");
    }
}

void DesktopShare::offerPicture(const std::string& picture) {
    std::error_code error;
    // The returned bool is not used, as false also means that the folder already exists; only the
    // error code tells a failure.
    std::filesystem::create_directories(desktop_.sharedFolder, error);
    const std::filesystem::path source(picture);
    const std::filesystem::path copy = freshName(source.stem().string(), source.extension().string());
    // The folder's error is tested first, because copy_file would overwrite it.
    if (error || !std::filesystem::copy_file(source, copy, error)) {
        engine::console("share: cannot put the picture " + picture + " in " + desktop_.sharedFolder.string() + ": " +
                        (error ? error.message() : "it is already there"));
        return;
    }
    desktop_.toast.show(uiTexts::pictureToAttach(shownPath(copy)), ToastOptions{.duration = toastMs});
}

// The clipboard comes first; a text file in the shared folder is the fallback, and the reason the
// copy failed is kept for the log.
void DesktopShare::offerText(const std::string& text) {
    std::string reason;
    if (desktop_.copyText(text, reason)) {
        desktop_.toast.show(uiTexts::textCopied, ToastOptions{.duration = toastMs});
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(desktop_.sharedFolder, error);
    const std::filesystem::path file = freshName("text", ".txt");
    // Binary mode writes the text's line breaks unchanged.
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closed before the test below, so that a write failing only at the final flush still shows in
    // the stream's state.
    out.close();
    if (error || !out) {
        engine::console("share: the text is neither on the clipboard (" + reason + ") nor in " + file.string());
        return;
    }
    engine::debug("share: " + reason + "; the text went to " + file.string());
    desktop_.toast.show(uiTexts::textSavedIn(shownPath(file)), ToastOptions{.duration = toastMs});
}

void DesktopShare::open(const std::string& address) {
    if (const auto refusal = engine::urlRefusal(address)) {
        engine::console("share: " + engine::printable(address.substr(0, 80)) + "… not opened: " + *refusal);
        return;
    }
    if (!desktop_.urls.openURL(address)) engine::console("share: the browser did not start for " + engine::printable(address.substr(0, 80)));
}

// Only picks a name that is free at this moment; the caller creates the file. Names carry the
// local time to the second, so two in the same second collide: the first is text-STAMP.txt, the
// next text-STAMP-2.txt, then -3.
std::filesystem::path DesktopShare::freshName(const std::string& stem, const std::string& extension) const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp needs 16 bytes: eight digits, a dash, six digits and the terminator.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path path = desktop_.sharedFolder / (stem + "-" + stamp + extension);
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = desktop_.sharedFolder / (stem + "-" + stamp + "-" + std::to_string(n) + extension);
    return path;
}

}  // namespace dialogs
