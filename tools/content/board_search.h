// Lays words out on one board by crossing letters: a depth-first search with backtracking over
// which word comes next and where it crosses the words already placed, every step held to the
// layout rules. Words are tried in the caller's order, so earlier words are preferred; among the
// places a word fits, those that cross more words and keep the board compact come first.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/seeded_random.h"
#include "model/board_geometry.h"
#include "model/puzzle_database.h"

namespace content {

struct SearchWord {
    std::string answer;                // blanks included, as the clue has it
    std::vector<std::string> letters;  // the cells' letters, without blanks
};

struct Placement {
    std::size_t word;  // index into the words
    Cell start;
    Direction direction;
};

struct LayoutSearch {
    int rows = 0;
    int cols = 0;
    int wordCount = 0;
    // Placed before the search starts; when empty the first word goes across or down the middle.
    std::vector<Placement> start;
    // Whether `candidate` may join the words placed so far; absent admits every word.
    std::function<bool(std::span<const Placement>, std::size_t candidate)> admits;
    // Placements tried before the search gives up.
    std::size_t budget = 20000;
};

// The clue record of a placed word.
ClueRecord placedClue(const Placement& placement, std::span<const SearchWord> words);

// A layout of `wordCount` words from `order` (indices into `words`), or none.
std::optional<std::vector<Placement>> searchLayout(const LayoutSearch& search,
                                                   std::span<const SearchWord> words,
                                                   std::span<const std::size_t> order, SeededRandom& random);

}  // namespace content
