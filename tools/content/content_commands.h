// The commands of the content tool over one repository: `check` validates the shipped puzzles
// and pictures, `build` lays the clue bank out into them. Each answers the process exit code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

#include "content/board_builder.h"
#include "content/database_check.h"

namespace content {

struct ContentPaths {
    std::filesystem::path database;  // res/puzzles/puzzles.json
    std::filesystem::path report;    // res/puzzles/report.md
    std::filesystem::path pictures;  // res/x
    std::filesystem::path bank;      // res-src/bank
    std::filesystem::path dictionary = "/usr/share/hunspell/ar.dic";
};

ContentPaths pathsUnder(const std::filesystem::path& root);

// What the checker needs of the bank beside the database: its own titles, what it knows of each
// answer, its countries.
CheckOptions checkOptions(const ClueBank& bank, const ContentPaths& paths);

// Problems go to `out`, one a line, then a summary; 0 when there are none.
int runCheck(const ContentPaths& paths, std::ostream& out);

// Progress and the summary go to `out`. Nothing is written unless the new database passes the
// checker; 0 when it was written.
int runBuild(const ContentPaths& paths, const BuildOptions& options, std::ostream& out);

}  // namespace content
