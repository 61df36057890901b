/*
 * Turns font names into indices and indices into open fonts. The constructor only reads the JSON
 * table into entries_, which keeps its size from then on, so an index stays valid for the life of
 * the table. Font files are opened later, on demand, and both success and failure are remembered.
 * If FreeType or the table is unusable, entries_ stays empty and find answers -1. An index from
 * find can go through marksFont, and face gives the font itself.
 */
#include "engine/text/font_table.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/console.h"

namespace engine {

FontTable::FontTable(std::filesystem::path folder) : folder_(std::move(folder)) {
    const std::filesystem::path tablePath = folder_ / "fonts.json";
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        console("fonts: FreeType did not start, texts are drawn empty");
        return;
    }
    std::ifstream in(tablePath);
    if (!in) {
        console("fonts: " + tablePath.string() + " cannot be read, texts are drawn empty");
        return;
    }
    // Ordered, because the first entry is the fallback font.
    const auto table = nlohmann::ordered_json::parse(in, nullptr, false);
    // With exceptions turned off, a parse error yields a discarded value, which is not an object,
    // so this test catches broken JSON too.
    if (!table.is_object()) {
        console("fonts: " + tablePath.string() +
                " is not a JSON object of names to files, texts are drawn empty");
        return;
    }
    for (const auto& [name, file] : table.items()) {
        // A skipped name takes no index: if the first of two entries is bad, the second gets index
        // 0.
        if (!file.is_string() || file.get_ref<const std::string&>().empty()) {
            console("fonts: " + tablePath.string() + ": '" + name + "' has no file name, skipped");
            continue;
        }
        Entry& entry = entries_.emplace_back();
        entry.name = name;
        entry.file = file.get<std::string>();
    }
    if (entries_.empty()) console("fonts: " + tablePath.string() + " names no fonts, texts are drawn empty");
}

FontTable::~FontTable() {
    entries_.clear();  // faces go before the library that made them
    if (library_) FT_Done_FreeType(library_);
}

FontFace* FontTable::open(Entry& entry) {
    // The flag is set whatever the outcome, so a file that failed is not read again and its error
    // stays for find to report.
    if (!entry.tried) {
        entry.tried = true;
        entry.face = FontFace::open(library_, folder_ / entry.file, entry.error);
    }
    return entry.face.get();
}

int FontTable::fallback() {
    for (int i = 0; i < size(); ++i) {
        if (open(entries_[i])) return i;
    }
    return -1;
}

FontFace* FontTable::face(int index) {
    // The -1 that find can return comes out as null here.
    if (index < 0 || index >= size()) return nullptr;
    return open(entries_[index]);
}

int FontTable::marksFont(int index) {
    FontFace* wanted = face(index);
    if (!wanted) return index;
    Entry& entry = entries_[index];
    if (entry.marksFont) return *entry.marksFont;
    // Storing the index first makes it the answer both for a font that places marks and for one
    // with no substitute, and keeps the console line below from repeating.
    entry.marksFont = index;
    if (wanted->placesMarks()) return index;
    int nearest = -1;
    // This may open every file of the table, but the stored result spares later calls for the same
    // font.
    for (int i = 0; i < size(); ++i) {
        FontFace* candidate = face(i);
        if (!candidate || !candidate->placesMarks()) continue;
        // For a wanted weight of 700, candidates of 400 and 600 are 300 and 100 away, so the 600
        // wins.
        if (nearest < 0 || std::abs(candidate->weight() - wanted->weight()) <
                               std::abs(face(nearest)->weight() - wanted->weight())) {
            nearest = i;
        }
    }
    if (nearest >= 0) {
        entry.marksFont = nearest;
    } else {
        console("fonts: font '" + entry.name + "' (" + (folder_ / entry.file).string() +
                ") gives Arabic marks a width and no font of the table places them better, "
                "texts with marks keep it");
    }
    return *entry.marksFont;
}

int FontTable::find(std::string_view name) {
    if (!library_ || entries_.empty()) return -1;
    int wanted = -1;
    for (int i = 0; i < size(); ++i) {
        if (entries_[i].name == name) {
            wanted = i;
            break;
        }
    }
    if (wanted >= 0 && open(entries_[wanted])) return wanted;

    const int chosen = fallback();
    if (!name.empty() && reported_.find(name) == reported_.end()) {
        reported_.emplace(name);
        const std::string instead =
            chosen >= 0 ? "using '" + entries_[chosen].name + "' instead" : "no font opens, drawn empty";
        // A known name gets here only when its file did not open, so its entry holds the reason.
        if (wanted >= 0) {
            const Entry& entry = entries_[wanted];
            console("fonts: font '" + entry.name + "' (" + (folder_ / entry.file).string() +
                    "): " + entry.error + ", " + instead);
        } else {
            console("fonts: unknown font '" + std::string(name) + "', " + instead);
        }
    }
    return chosen;
}

}  // namespace engine
