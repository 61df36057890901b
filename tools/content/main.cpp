// tilwan_content: the content tool. `check` validates the shipped puzzles and pictures, `build`
// lays the clue bank out into them. Run it through tools/content/content, which builds it first.
#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>

#include "content/content_commands.h"

namespace {

// The defaults named here are plain text. The ones in force come from BuildOptions and pathsUnder,
// so a change there must be repeated here.
constexpr const char* kUsage =
    "usage: content check [--root DIR]\n"
    "       content build [--root DIR] [--seed N] [--keep N] [--min-boards N] [--max-boards N]\n"
    "                     [--dictionary FILE]\n"
    "\n"
    "  check   validates res/puzzles/puzzles.json and the pictures of res/x\n"
    "  build   lays res-src/bank/*.json out into res/puzzles/puzzles.json and res/puzzles/report.md\n"
    "  --root DIR         the repository (default: the current folder)\n"
    "  --seed N           the builder's seed (default 1); the same seed gives the same boards\n"
    "  --keep N           keep boards 1 to N of the current database as they are (boards players\n"
    "                     already have must not change) and build the rest from the unused clues\n"
    "  --min-boards N     fail with fewer boards than this (default 54)\n"
    "  --max-boards N     build at most this many boards (default and most 252)\n"
    "  --dictionary FILE  the hunspell Arabic dictionary (default /usr/share/hunspell/ar.dic)\n";

// The whole text must be digits: an empty text, "12x", "-3", "+5" and a value too big for long
// long all give nothing, while "0" is accepted.
std::optional<long long> number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Hands back the exit status, so main can report and leave in one statement.
int usage(std::string_view problem) {
    std::cerr << "content: " << problem << "\n" << kUsage;
    return 2;
}

}  // namespace

// Arguments may come in any order and a repeated option keeps its last value. Nothing runs until
// all are read, but help or the first bad argument ends the loop at once.
int main(int argc, char** argv) {
    std::string_view command;
    std::filesystem::path root = ".";
    std::optional<std::filesystem::path> dictionary;
    content::BuildOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        const bool takesValue = arg == "--root" || arg == "--seed" || arg == "--min-boards" ||
                                arg == "--max-boards" || arg == "--keep" || arg == "--dictionary";
        // The next argument is taken as the value whatever it looks like: in "--seed --keep" the
        // text "--keep" is the value and is refused as a number.
        if (takesValue) {
            if (i + 1 >= argc) return usage(std::string(arg) + " needs a value");
            const std::string_view value = argv[++i];
            if (arg == "--root") {
                root = value;
            } else if (arg == "--dictionary") {
                dictionary = value;
            } else {
                const auto n = number(value);
                if (!n)
                    return usage(std::string(arg) + " takes a whole number, not \"" + std::string(value) +
                                 "\"");
                if (arg == "--seed") options.seed = static_cast<std::uint64_t>(*n);
                // The limit is applied while the number is still a long long, so 5000000000
                // becomes 1000000 instead of being narrowed to some other int. The seed needs no
                // limit, as every accepted number fits its type.
                if (arg == "--min-boards") options.minBoards = static_cast<int>(std::min(*n, 1'000'000LL));
                if (arg == "--max-boards") options.maxBoards = static_cast<int>(std::min(*n, 1'000'000LL));
                if (arg == "--keep") options.keepBoards = static_cast<int>(std::min(*n, 1'000'000LL));
            }
        } else if (command.empty() && (arg == "check" || arg == "build")) {
            command = arg;
        } else {
            return usage("unknown argument \"" + std::string(arg) + "\"");
        }
    }
    if (command.empty()) return usage("say check or build");
    content::ContentPaths paths = content::pathsUnder(root);
    // Set after pathsUnder so that it replaces the default path wherever the option stood; the
    // given path is not joined to the root.
    if (dictionary) paths.dictionary = *dictionary;
    if (command == "check") return content::runCheck(paths, std::cout);
    return content::runBuild(paths, options, std::cout);
}
