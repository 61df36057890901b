// A fonts folder for tests: a temporary folder with fonts.json and links to installed fonts.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace text_testing {

inline const std::filesystem::path naskhFont = "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf";
inline const std::filesystem::path sansFont = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
inline const std::filesystem::path lemonadaFont = "/usr/share/fonts/opentype/lemonada/Lemonada-Regular.otf";

class FontsFolder {
public:
    // Each entry maps a logical name to an installed font (linked into the folder under its own
    // file name) or, when the path does not exist, to a file name that is absent.
    explicit FontsFolder(const std::vector<std::pair<std::string, std::filesystem::path>>& entries) {
        std::string json = "{";
        for (const auto& [name, font] : entries) {
            const std::string file = font.filename().string();
            if (std::filesystem::exists(font) && !std::filesystem::exists(dir_ / file)) {
                std::filesystem::create_symlink(font, dir_ / file);
            }
            if (json.size() > 1) json += ",";
            json += "\"" + name + "\":\"" + file + "\"";
        }
        writeTable(json + "}");
    }

    void writeTable(const std::string& text) const { std::ofstream(dir_ / "fonts.json") << text; }
    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return dir_ / name; }

private:
    testing_support::TempDir dir_;
};

}  // namespace text_testing
