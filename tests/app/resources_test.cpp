// Every picture and sound that the game's code names must ship and decode. The names are taken
// from the code itself: the string literals under src/ that start with "res/", plus resources
// shipped under a disguised name ("*.png.txt").
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/render/png_io.h"
#include "storage/app_settings.h"
#include "storage/comm_datasavers.h"
#include "support/temp_dir.h"
#include "ui/app_consts.h"

namespace {

namespace fs = std::filesystem;

// The folder is fixed at build time, so the tests find the files from any working directory.
const fs::path root = TILWAN_SOURCE_DIR;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool endsWith(std::string_view text, std::string_view tail) {
    // The length is compared first: for a shorter text the subtraction would wrap around and
    // substr would throw.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The contents of the string literals of one C++ source, comments skipped.
std::vector<std::string> stringLiterals(const std::string& code) {
    // One pass from left to right, with each comment or literal consumed whole. That way a quote
    // inside a comment opens no string, and "//" inside a string starts no comment. An
    // unterminated comment or raw string ends the scan with what was found so far.
    std::vector<std::string> found;
    std::size_t i = 0;
    const std::size_t n = code.size();
    while (i < n) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
            if (i == std::string::npos) break;
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
        } else if (code.compare(i, 2, "R\"") == 0) {
            // The delimiter between the quote and the parenthesis decides where a raw string ends:
            // for R"x(abc)x" it is x, the closing text is )x" and the content is abc.
            const std::size_t open = code.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = code.find(close, open);
            if (end == std::string::npos) break;
            found.push_back(code.substr(open + 1, end - open - 1));
            i = end + close.size();
        } else if (code[i] == '"' || code[i] == '\'') {
            // Character literals are scanned like strings but not kept. Skipping them here would
            // let '"' open a string and swallow the code after it.
            const char quote = code[i++];
            std::string text;
            while (i < n && code[i] != quote) {
                // The backslash is dropped and the next character taken as it is, so an escaped
                // quote does not end the literal.
                if (code[i] == '\\' && i + 1 < n) ++i;
                text += code[i++];
            }
            ++i;
            if (quote == '"') found.push_back(text);
        } else {
            ++i;
        }
    }
    return found;
}

std::set<std::string> resourceNamesInCode() {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        for (std::string& literal : stringLiterals(readAll(entry.path()))) {
            // Only the start or the end of a literal is tested, so a folder prefix such as
            // "res/ui/" is collected too; checkResource treats it as a folder.
            if (literal.rfind("res/", 0) == 0 || endsWith(literal, ".png.txt"))
                names.insert(std::move(literal));
        }
    }
    return names;
}

// Walks the MPEG audio frames from the first to the end of the file; an ID3v2 tag before them
// and an ID3v1 tag after them are allowed.
bool isMp3(const std::string& bytes, std::string& why) {
    // Char may be signed, and then a byte of 0xFF would compare as -1; the cast makes the
    // comparisons and shifts below work on 0 to 255.
    auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    std::size_t pos = 0;
    if (bytes.size() >= 10 && bytes.compare(0, 3, "ID3") == 0) {
        // The tag's size is stored as four groups of 7 bits: bytes 0, 0, 2, 1 mean 2 * 128 + 1 =
        // 257. It leaves out the 10-byte header and the optional 10-byte footer, so both are
        // added.
        const std::size_t tag = (byte(6) << 21) | (byte(7) << 14) | (byte(8) << 7) | byte(9);
        pos = 10 + tag + ((byte(5) & 0x10) ? 10 : 0);
    }
    // Kilobits per second by the header's 4-bit index. Index 0 (free format) and 15 (invalid) are
    // 0 and stop the walk, since no frame length follows from them.
    static const int bitrates1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int bitrates2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int rates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    int frames = 0;
    while (pos + 4 <= bytes.size()) {
        if (byte(pos) != 0xFF || (byte(pos + 1) & 0xE0) != 0xE0) break;
        const int version = (byte(pos + 1) >> 3) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
        const int layer = (byte(pos + 1) >> 1) & 3;    // 1: layer III
        const int bitrateIndex = byte(pos + 2) >> 4;
        const int rateIndex = (byte(pos + 2) >> 2) & 3;
        // These checks must come before the table look-ups: rate index 3 lies outside the row, and
        // version 1 would divide by zero.
        if (version == 1 || layer != 1 || rateIndex == 3) break;
        const int kbps = (version == 3 ? bitrates1 : bitrates2)[bitrateIndex];
        if (kbps == 0) break;
        const int padding = (byte(pos + 2) >> 1) & 1;
        // Jumps to the next header. At MPEG 1, 128 kbit/s and 44100 Hz a frame has 144 * 128000 /
        // 44100 = 417 bytes, rounded down, or 418 with padding.
        pos += (version == 3 ? 144 : 72) * kbps * 1000 / rates[version][rateIndex] + padding;
        ++frames;
    }
    // A last frame that is cut short pushes pos beyond the end of the file, which fails both
    // conditions.
    const bool tailOk = pos == bytes.size() || (pos < bytes.size() && bytes.compare(pos, 3, "TAG") == 0);
    // Two frames are required because a second header at exactly the computed distance is far less
    // likely to be chance than a single match.
    if (frames < 2 || !tailOk) {
        why = std::to_string(frames) + " frames, stopped at byte " + std::to_string(pos) + " of " +
              std::to_string(bytes.size());
        return false;
    }
    return true;
}

// Empty when the file is a resource of its kind that decodes, else what is wrong with it.
std::string checkResource(const std::string& name) {
    const fs::path path = root / name;
    // A name ending in a slash is a prefix for names composed at run time, so only the folder's
    // existence can be checked.
    if (endsWith(name, "/")) return fs::is_directory(path) ? "" : "no such folder";
    const bool picture = endsWith(name, ".png") || endsWith(name, ".png.txt");
    const bool sound = endsWith(name, ".mp3");
    if (!picture && !sound) return "";  // other resources are checked by their loaders' tests
    if (!fs::is_regular_file(path)) return "no such file";
    std::string why;
    if (picture && !engine::readPng(path, &why)) return "not a PNG: " + why;
    if (sound && !isMp3(readAll(path), why)) return "not an MP3: " + why;
    return "";
}

TEST(Resources, EveryPictureAndSoundTheCodeNamesShipsAndDecodes) {
    const std::set<std::string> names = resourceNamesInCode();
    // Guards the loop below, which would pass without checking anything if the scan found no
    // names.
    ASSERT_TRUE(names.contains("res/sounds/tap1.mp3")) << "the scan of src/ found the sounds' names";
    for (const std::string& name : names) EXPECT_EQ(checkResource(name), "") << name;
}

TEST(Resources, EveryShippedPictureAndSoundDecodes) {
    // Also covers the names that the code composes at run time (the share icons).
    for (const auto& folder : {"res/ui", "res/sounds"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file()) continue;
            // Made relative to the root, the path has the "res/..." form that checkResource
            // expects.
            const std::string name = fs::relative(entry.path(), root).string();
            EXPECT_EQ(checkResource(name), "") << name;
        }
    }
    EXPECT_EQ(checkResource("share_icon.png.txt"), "") << "the shared picture, a PNG under another name";
    for (const char* network : {"facebook", "twitter", "instagram", "whatsapp"}) {
        // Walking the folder cannot notice a file that is absent, so the 4 * 4 = 16 composed names
        // are listed outright.
        for (const char* face : {"-icon-1.png", "-icon-2.png", "-q-1.png", "-q-2.png"}) {
            const std::string name = std::string("res/ui/share/") + network + face;
            EXPECT_EQ(checkResource(name), "") << name;
        }
    }
}

TEST(Resources, TheBrokenFileChecksCatchTruncatedAndForeignFiles) {
    const std::string tap = readAll(root / "res/sounds/tap1.mp3");
    std::string why;
    EXPECT_TRUE(isMp3(tap, why)) << why;
    EXPECT_FALSE(isMp3(tap.substr(0, tap.size() - 50), why)) << "a truncated file";
    EXPECT_FALSE(isMp3(readAll(root / "res/ui/badge.png"), why)) << "a picture";
    EXPECT_FALSE(isMp3("", why));
    EXPECT_FALSE(isMp3("ID3\x03\0\0\0\0\0\0", why)) << "a tag and no audio";

    // Names inside either kind of comment must be missing from the result, the '"' character must
    // not upset what follows, and the escaped quote must come out as a bare one.
    EXPECT_EQ(stringLiterals("a = \"res/ui/a.png\"; // \"res/ui/b.png\"\n/* \"res/ui/c.png\" */ b = '\"'; "
                             "c = \"q\\\"d\"; d = R\"x(res/ui/e.png)x\";"),
              (std::vector<std::string>{"res/ui/a.png", "q\"d", "res/ui/e.png"}));
}

TEST(Resources, EveryFontNameTheGameUsesMapsToAShippedFont) {
    const fs::path fonts = root / "res/fonts";
    const nlohmann::json table = nlohmann::json::parse(readAll(fonts / "fonts.json"));
    ASSERT_TRUE(table.is_object());
    for (const auto& [name, file] : table.items()) {
        ASSERT_TRUE(file.is_string()) << name;
        // A font that does not exist reads as an empty string, which then fails the length test.
        const std::string bytes = readAll(fonts / file.get<std::string>());
        // The explicit length of 4 is needed because the signature begins with a zero byte, at
        // which a plain literal would end.
        const bool sfnt = bytes.size() > 4 && (bytes.compare(0, 4, std::string("\0\1\0\0", 4)) == 0 ||
                                               bytes.compare(0, 4, "OTTO") == 0);
        EXPECT_TRUE(sfnt) << name << " -> " << file;
    }

    testing_support::TempDir dir;
    comm::DataSavers stores(dir.path());
    std::set<std::string> used = {std::string(*app_consts::get(app_consts::softFont))};
    // The names are read for both platforms from a new temporary folder, so no saved choice can
    // replace the settings' defaults.
    for (const auto platform : {comm::DevicePlatform::iOS(), comm::DevicePlatform::android()}) {
        AppSettings settings(stores, platform);
        for (const auto setting : {AppSettings::fontKey, AppSettings::lettersFont, AppSettings::numbersFont,
                                   AppSettings::lightNumbersFont}) {
            used.insert(settings.getText(setting));
        }
    }
    // The loop over the table proves that its entries lead to fonts; this one proves that the
    // names in use have an entry.
    for (const std::string& name : used) EXPECT_TRUE(table.contains(name)) << name;
}

}  // namespace
