// Small content written by the tests: picture files, a sound three-board puzzle database to
// break one rule at a time, clue banks and a tiny hunspell dictionary.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/crossword_db.h"
#include "model/string_utils.h"
#include "storage/comm_datasavers.h"

namespace content_fixture {

using nlohmann::json;

// A list of problems one a line, for a failed expectation's message.
inline std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

inline std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body +
           bigEndian(static_cast<std::uint32_t>(crc));
}

inline std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    return bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
}

// A real PNG of one transparent pixel (or of the size given, with only its first row of data,
// which is all the checker reads about it).
inline std::string png(std::uint32_t width = 1, std::uint32_t height = 1) {
    const std::string row(1 + 4 * width, '\0');
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(row.size())));
    uLongf size = static_cast<uLongf>(packed.size());
    compress(packed.data(), &size, reinterpret_cast<const Bytef*>(row.data()),
             static_cast<uLong>(row.size()));
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", pngHeader(width, height)) +
           pngChunk("IDAT", std::string(reinterpret_cast<const char*>(packed.data()), size)) +
           pngChunk("IEND", "");
}

// The markers a JPEG reader looks at: start, a JFIF header, a 16 x 16 baseline frame, end.
inline std::string jpeg() {
    return std::string("\xFF\xD8", 2) +
           std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18) +
           std::string("\xFF\xC0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19) +
           std::string("\xFF\xD9", 2);
}

// Extra letters that fill the keyboard beside `answer`.
inline std::string fillingLetters(const std::string& answer) {
    const auto pool = stringUtils::strToArr("ثخذزشصضظغفقكهيتنمعسدجحطا");
    std::string extra;
    for (int i = 0; i < 12 - stringUtils::charCount(answer); ++i) extra += pool[static_cast<std::size_t>(i)];
    return extra;
}

inline json clue(const std::string& a, int r, int c, int d = 1) {
    return {{"q", "ما الجواب؟"},
            {"a", a},
            {"e", fillingLetters(a)},
            {"t", "معلومات عامة"},
            {"r", r},
            {"c", c},
            {"d", d}};
}

inline json board(const std::string& id, int rows, int cols, json clues) {
    return {{"puzzleId", id}, {"rows", rows}, {"cols", cols}, {"clues", std::move(clues)}};
}

// Boards 1 to 3 in the shapes the game needs, every rule kept.
// c_1 (8 x 8): كتاب across and كلب down from (2,7); بحر down from كتاب's last letter; بذور
// across row 4 through the ends of كلب and بحر; ورد down from بذور's third letter.
// c_2 (10 x 8) and c_3 (9 x 9): words across on every other row, two on rows 1 and 3 of c_2.
inline json database() {
    return json::array({
        board("c_1", 8, 8,
              json::array({clue("كتاب", 2, 7), clue("كلب", 2, 7, 2), clue("بحر", 2, 4, 2), clue("بذور", 4, 7),
                           clue("ورد", 4, 5, 2)})),
        board("c_2", 10, 8,
              json::array({clue("قمر", 1, 8), clue("شمس", 1, 4), clue("نجم", 3, 8), clue("جبل", 3, 4),
                           clue("نهر", 5, 8), clue("بيت", 7, 8), clue("سماء", 9, 8)})),
        board("c_3", 9, 9,
              json::array({clue("قلم", 1, 9), clue("باب", 3, 9), clue("نور", 5, 9), clue("ليل", 7, 9),
                           clue("وطن", 9, 9)})),
    });
}

inline void writeJson(const std::filesystem::path& file, const json& value) {
    writeFile(file, value.dump(1));
}

// A question that names no answer, so that only the rule a test breaks is broken.
inline json bankEntry(const std::string& cat, const std::string& a, int score = 2) {
    return {{"cat", cat}, {"kind", "text"}, {"q", "ما الجواب؟"}, {"a", a}, {"score", score}};
}

// A dictionary hunspell can load: no affixes, the words as they are.
inline std::filesystem::path writeDictionary(const std::filesystem::path& folder,
                                             const std::vector<std::string>& words) {
    std::string dic = std::to_string(words.size()) + "\n";
    for (const auto& word : words) dic += word + "\n";
    writeFile(folder / "ar.aff", "SET UTF-8\n");
    writeFile(folder / "ar.dic", dic);
    return folder / "ar.dic";
}

// Clues whose word a tap does not find as the game looks for it: from any of its cells, walking
// to the word's first letter and asking for the clue that starts there.
inline std::vector<std::string> tapProblems(const std::filesystem::path& databaseFile,
                                            const std::filesystem::path& documents) {
    std::filesystem::create_directories(documents);
    comm::DataSavers stores(documents);
    CrosswordDb db(databaseFile, stores);
    std::vector<std::string> problems = db.loadErrors();
    for (int index = 1; index <= db.numOfBoards(); ++index) {
        const auto board = db.loadPuzzle(index);
        for (const Clue& clue : board->allClues()) {
            for (const Cell cell : clue.getPositions()) {
                const auto head = board->cellsHead(clue.direction(), {cell});
                if (!head || *head != clue.getPlacement() ||
                    board->getClue(clue.direction(), *head) != &clue) {
                    problems.push_back(clue.clueId() + " (" + clue.getAnswer() + ") is not found from row " +
                                       std::to_string(cell.row) + ", column " + std::to_string(cell.col));
                }
            }
        }
    }
    return problems;
}

}  // namespace content_fixture
