// The puzzle database is any text: it loads as boards or as readable errors, never as a crash,
// and every board it gives keeps its clues inside the grid and its pictures inside res/x.
#include <cstdint>
#include <string_view>

#include "model/puzzle_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PuzzleDatabase db = parsePuzzleDatabase(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const BoardRecord& board : db.boards) {
        for (const ClueRecord& clue : board.clues) {
            for (const Cell cell : cluePositions(clue))
                if (!insideGrid(cell, board.rows, board.cols)) __builtin_trap();
            if (clue.q2 && picturePathProblem(*clue.q2)) __builtin_trap();
            (void)cutExtraLetters(clue.a, clue.e);
        }
    }
    return 0;
}
