/*
 * Judges a picture from its bytes and reads its width and height, without decoding any pixels.
 * inspectPicture makes sure the file exists and can be read, then chooses the PNG or JPEG
 * inspector by the end of the name. An inspector stops at the first problem and returns it as the
 * rest of a sentence whose subject is the file. An empty problem means the picture passed, and
 * only then are the width and height meant to be used.
 */
#include "content/picture_file.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "storage/io_utils.h"

namespace content {
namespace {

// Each entry is the CRC-32 of one byte value worked out bit by bit, lowest bit first, so crc32
// needs one lookup per byte. The table is built at compile time.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// Starting from all ones and inverting at the end is part of the checksum PNG stores; without
// either step intact chunks would fail.
std::uint32_t crc32(std::string_view bytes) {
    static constexpr auto table = makeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Does no bounds check, so callers first make sure the bytes exist. The bytes 01 02 give 258. The
// cast keeps a byte above 0x7F from turning negative and setting all the higher bits.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Compared while unsigned, so a huge side is refused before it is converted to int.
bool saneSide(std::uint32_t side) { return side >= 1 && side <= static_cast<std::uint32_t>(kMaxPictureSide); }

std::string sizeProblem(std::uint32_t width, std::uint32_t height) {
    return "is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, not 1 to " +
           std::to_string(kMaxPictureSide) + " on each side";
}

// Every chunk is walked and its checksum compared, so a truncated or damaged file is found
// here rather than by a player.
PictureCheck inspectPng(std::string_view bytes) {
    PictureCheck check;
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // For a file under eight bytes substr returns what there is, so a short or empty file fails
    // here too.
    if (bytes.substr(0, 8) != signature) {
        check.problem = "is not a PNG file (no PNG signature)";
        return check;
    }
    std::size_t at = 8;
    bool first = true;
    bool sawData = false;
    while (true) {
        // A chunk is four bytes of length, four of type, the data and four of checksum, so 12
        // bytes besides the data. A file without IEND runs out of chunks and ends here.
        if (at + 12 > bytes.size()) {
            check.problem = "is a truncated PNG (ends before its IEND chunk)";
            return check;
        }
        const std::uint32_t length = bigEndian(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        // The test above keeps this subtraction from going below zero, and comparing this way
        // avoids a sum with a length taken from the file. Equality is allowed: the checksum then
        // ends the file.
        if (length > bytes.size() - at - 12) {
            check.problem = "is a truncated PNG (chunk \"" + std::string(type) + "\" runs past the end)";
            return check;
        }
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        // The checksum covers type and data but not the length field.
        if (crc32(typeAndData) != bigEndian(bytes, at + 8 + length, 4)) {
            check.problem = "is a damaged PNG (chunk \"" + std::string(type) + "\" fails its checksum)";
            return check;
        }
        if (first) {
            // The fixed length of 13 also guarantees that the header fields read below lie inside
            // the chunk.
            if (type != "IHDR" || length != 13) {
                check.problem = "is a damaged PNG (it does not start with its IHDR header)";
                return check;
            }
            const std::uint32_t width = bigEndian(bytes, at + 8, 4);
            const std::uint32_t height = bigEndian(bytes, at + 12, 4);
            const int depth = static_cast<unsigned char>(bytes[at + 16]);
            const int colour = static_cast<unsigned char>(bytes[at + 17]);
            if (!saneSide(width) || !saneSide(height)) {
                check.problem = sizeProblem(width, height);
                return check;
            }
            // The pairs the PNG standard allows: palette pictures (3) stop at 8 bits, and colour
            // or alpha types (2, 4, 6) need 8 or 16.
            const bool depthFits =
                (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
                (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) ||
                ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
            if (!depthFits) {
                check.problem = "is a damaged PNG (colour type " + std::to_string(colour) +
                                " with bit depth " + std::to_string(depth) + ")";
                return check;
            }
            check.width = static_cast<int>(width);
            check.height = static_cast<int>(height);
            first = false;
        }
        if (type == "IDAT") sawData = true;
        // Bytes after IEND are not looked at.
        if (type == "IEND") break;
        at += 12 + length;
    }
    if (!sawData) check.problem = "is a PNG without picture data (no IDAT chunk)";
    return check;
}

// The range C0 to CF holds the frame headers, except C4 and CC, which carry coding tables, and C8,
// which is reserved.
bool isFrameMarker(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments only as far as the frame header, which holds the size. The compressed data is
// not checked beyond the end marker.
PictureCheck inspectJpeg(std::string_view bytes) {
    PictureCheck check;
    if (bytes.size() < 4 || bytes.substr(0, 3) != std::string_view("\xFF\xD8\xFF", 3)) {
        check.problem = "is not a JPEG file (no JPEG start marker)";
        return check;
    }
    // Zero bytes after the end marker are accepted as padding.
    std::size_t end = bytes.size();
    while (end > 0 && bytes[end - 1] == '\0') --end;
    if (end < 2 || bytes.substr(end - 2, 2) != std::string_view("\xFF\xD9", 2)) {
        check.problem = "is a truncated JPEG (no end marker)";
        return check;
    }
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        // Every break from this loop leads to the same message about an unreadable frame header.
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) break;
        const int marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to skip.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        // The picture data or the end has come before any frame header, so no size can follow.
        if (marker == 0xD9 || marker == 0xDA) break;
        // The length counts its own two bytes but not the marker: a length of 16 moves on by 18.
        // Below 2 it is invalid.
        const std::uint32_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2 || at + 2 + length > bytes.size()) break;
        if (isFrameMarker(marker)) {
            // Length, precision, height and width take 2 + 1 + 2 + 2 bytes. Height comes before
            // width, unlike in PNG.
            if (length < 7) break;
            const std::uint32_t height = bigEndian(bytes, at + 5, 2);
            const std::uint32_t width = bigEndian(bytes, at + 7, 2);
            if (!saneSide(width) || !saneSide(height)) {
                check.problem = sizeProblem(width, height);
                return check;
            }
            check.width = static_cast<int>(width);
            check.height = static_cast<int>(height);
            return check;
        }
        at += 2 + length;
    }
    check.problem = "is a damaged JPEG (no readable frame header)";
    return check;
}

bool endsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

PictureCheck inspectPicture(const std::filesystem::path& file) {
    PictureCheck check;
    std::error_code error;
    // The error_code forms do not throw, so a path that cannot be examined ends as a problem text.
    if (!std::filesystem::is_regular_file(file, error)) {
        check.problem = std::filesystem::exists(file, error) ? "is not a file" : "is missing";
        return check;
    }
    const auto bytes = ioUtils::readFile(file);
    if (!bytes) {
        check.problem =
            "cannot be read (or is bigger than " + std::to_string(ioUtils::maxReadBytes >> 20) + " MiB)";
        return check;
    }
    const std::string name = file.filename().string();
    // The match is case sensitive, and ".jpeg" is not accepted. PNG data under a .jpg name fails
    // on the JPEG start marker.
    if (endsWith(name, ".png")) return inspectPng(*bytes);
    if (endsWith(name, ".jpg")) return inspectJpeg(*bytes);
    check.problem = "is neither a .png nor a .jpg file";
    return check;
}

}  // namespace content
