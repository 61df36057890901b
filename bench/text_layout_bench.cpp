// Text layout speed: our shaping, bidi and wrapping against Pango on the same strings and
// fonts, with the cache of laid-out texts off (every call lays out anew) and on.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"

#ifdef TILWAN_WITH_PANGO
#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>
#include <pango/pangoft2.h>
#endif

namespace {

// Both sides of the comparison load these same two files from fixed system paths, so the fonts
// have to be installed there.
const std::filesystem::path naskhFile = "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf";
const std::filesystem::path sansFile = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";

// The name ends up in the benchmark's name. A wrapWidth of 0 stands for text that isn't wrapped:
// the Pango side then leaves its width unset.
struct Sample {
    const char* name;
    std::vector<std::string> texts;
    float size;
    float wrapWidth;
};

std::vector<Sample> samples() {
    return {
        {"pack_names", {"المجموعة الأولى", "المجموعة الحادية عشر", "المجموعة 21"}, 45, 0},
        {"12/27", {"12/27"}, 40, 0},
        {"hashtags", {"#لعبة #تلوان #كوربا من #فنارو"}, 30, 0},
        {"dialog_wrapped",
         {"بدون إذن ستفوّت أخبار وميزات من اللعبة, نعدك لن نكون مزعجين. رجاء إمنح إذن إرسال إشعارات من "
          "الإعدادات. اذا كنت قد لعبت تلوان من قبل ووصلت الى مرحلة متقدمة أكثر سيتم نقلك اليها"},
         34,
         560},
    };
}

// A fonts folder like res/fonts, with the interface font first and a second font for the
// characters it lacks.
class FontsFolder {
public:
    FontsFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tilwan-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X's in the string's own buffer, so the path is
        // taken only afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        // Each link keeps its target's file name, which lets fonts.json name the fonts without a
        // folder.
        std::filesystem::create_symlink(naskhFile, path_ / naskhFile.filename());
        std::filesystem::create_symlink(sansFile, path_ / sansFile.filename());
        // The stream is a temporary, closed at the end of this statement, so the list is on disk
        // before a TextLayout opens the folder.
        std::ofstream(path_ / "fonts.json") << "{\"naskh\": \"" << naskhFile.filename().string()
                                            << "\", \"sans\": \"" << sansFile.filename().string() << "\"}";
    }
    // Removes the links and the list; the installed fonts they point to stay.
    ~FontsFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void layoutOurs(benchmark::State& state, const Sample& sample, bool cached) {
    FontsFolder fonts;
    engine::TextLayout text(fonts.path());
    // Only the uncached runs change the capacity; the cached ones keep the layout's default.
    if (!cached) text.setLayoutCacheCapacity(0);
    const engine::TextStyle style{"naskh", sample.size, sample.wrapWidth, engine::TextAlign::right};
    std::size_t i = 0;
    for (auto _ : state) {
        // Takes the texts in turn: three pack names give 0, 1, 2, 0 and so on. With the cache on,
        // repeats dominate a long run.
        benchmark::DoNotOptimize(text.measure(sample.texts[i++ % sample.texts.size()], style));
    }
}

#ifdef TILWAN_WITH_PANGO
void layoutPango(benchmark::State& state, const Sample& sample) {
    // A fresh configuration holds no system fonts, so Pango can choose only from the two files
    // added below.
    FcConfig* config = FcConfigCreate();
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(naskhFile.c_str()));
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(sansFile.c_str()));
    PangoFontMap* fontMap = pango_ft2_font_map_new();
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
    // The font map keeps its own reference to the configuration, so this one can go.
    FcConfigDestroy(config);
    PangoContext* context = pango_font_map_create_context(fontMap);
    PangoFontDescription* font = pango_font_description_from_string("Noto Naskh Arabic");
    // An absolute size is in device units, not points, so no screen resolution enters: 45 becomes
    // 45 × 1024 = 46 080 Pango units.
    pango_font_description_set_absolute_size(font, sample.size * PANGO_SCALE);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
    // Pango's default width means no wrapping, so unwrapped samples skip this. For the dialog, 560
    // becomes 573 440 units, and a word too long for a line may break inside.
    if (sample.wrapWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(sample.wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // Setting the text drops Pango's lines; asking for the extents lays them out again.
        pango_layout_set_text(layout, sample.texts[i++ % sample.texts.size()].c_str(), -1);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        benchmark::DoNotOptimize(logical);
        benchmark::DoNotOptimize(pango_layout_get_line_count(layout));
    }
    g_object_unref(layout);
    pango_font_description_free(font);
    g_object_unref(context);
    g_object_unref(fontMap);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The registered lambdas hold references to these elements and run only in
    // RunSpecifiedBenchmarks, so the vector has to outlive that call and must not be resized after
    // registration starts.
    const std::vector<Sample> all = samples();
    for (const Sample& sample : all) {
        const std::string name = sample.name;
        // The name starts with the cache mode, then the side, so a filter on "uncached/" puts both
        // engines next to each other. Pango has no cached counterpart.
        benchmark::RegisterBenchmark(("uncached/ours/" + name).c_str(),
                                     [&sample](benchmark::State& s) { layoutOurs(s, sample, false); });
#ifdef TILWAN_WITH_PANGO
        benchmark::RegisterBenchmark(("uncached/pango/" + name).c_str(),
                                     [&sample](benchmark::State& s) { layoutPango(s, sample); });
#endif
        benchmark::RegisterBenchmark(("cached/ours/" + name).c_str(),
                                     [&sample](benchmark::State& s) { layoutOurs(s, sample, true); });
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
