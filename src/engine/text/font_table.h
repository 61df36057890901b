// The logical font names of fonts.json and the font files behind them, opened on first use.
// Unknown names and unreadable files fall back to the first font of the table that opens. Any
// font of the table, named by a text style or not, may stand in for one that gives marks a width.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_face.h"

namespace engine {

class FontTable {
public:
    explicit FontTable(std::filesystem::path folder);
    ~FontTable();
    FontTable(const FontTable&) = delete;
    FontTable& operator=(const FontTable&) = delete;

    // The index of the font to draw `name` with: the named one, or the first that opens when
    // the name is unknown, empty (the default font) or its file does not open. -1 when no font
    // of the table opens.
    int find(std::string_view name);

    // The font to lay out a text with Arabic marks that font `index` would draw: `index` when it
    // places marks (FontFace::placesMarks), else the font of the table that does and is nearest
    // in weight, the earlier on a tie. When none does, `index`, with one console line per font.
    int marksFont(int index);

    // The open font at `index`, or null when its file does not open.
    FontFace* face(int index);
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string name;
        std::string file;
        std::unique_ptr<FontFace> face;
        std::string error;  // why the file did not open
        bool tried = false;
        std::optional<int> marksFont;
    };
    FontFace* open(Entry& entry);
    int fallback();

    std::filesystem::path folder_;
    FT_Library library_ = nullptr;
    std::vector<Entry> entries_;                   // in the order of fonts.json
    std::set<std::string, std::less<>> reported_;  // names already named on the console
};

}  // namespace engine
