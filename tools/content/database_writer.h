// The text of the shipped puzzle database, one clue per line so that a rebuilt bank reads as a
// plain diff, and the builder's report beside it.
#pragma once

#include <span>
#include <string>

#include "content/board_builder.h"
#include "content/clue_bank.h"
#include "model/puzzle_database.h"

namespace content {

// A JSON list of board records with the fields the game reads, and nothing that changes from
// one run to the next.
std::string databaseText(std::span<const BoardRecord> boards);

// Markdown: the boards, their fill ratio, the kinds per pack and what the bank left out.
std::string buildReport(const BuildResult& result, const ClueBank& bank, const BuildOptions& options);

}  // namespace content
