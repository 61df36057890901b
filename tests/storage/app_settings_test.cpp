/*
 * Checks that the settings layer answers the stored value for a key when there is one and a
 * built-in default otherwise. Each test opens a DataSavers on a fresh temporary folder and puts an
 * AppSettings over it, so the state in play is the file named settings in that folder. The tests
 * look at that file directly, fill it before the stores open, or open it again with new objects.
 */
#include "storage/app_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/console.h"
#include "storage/comm_datasavers.h"
#include "storage/io_utils.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

TEST(AppSettings, AFreshInstallReadsTheBuiltInDefaults) {
    testing_support::TempDir dir;
    comm::DataSavers stores(dir.path());
    AppSettings settings(stores, comm::DevicePlatform::android());
    // The nullptr rows are settings without a default: get answers JSON null for them, just as for
    // the unknown name further down.
    const std::pair<std::string_view, json> expected[] = {
        {settings.maxSolvedLevelKey, 100},
        {settings.coinsKey, 10},
        {settings.soundOn, true},
        {settings.rankOnLevel, -10},
        {settings.maxOpenedPack, 1},
        {settings.sceneCurrentLevelKey, 1},
        {settings.fontKey, "CoconNextArabic-Light"},
        {settings.lettersFont, "AdobeArabic-Bold"},
        {settings.numbersFont, "Mesmerize Rg"},
        {settings.popHintsForStars, false},
        {settings.configSrc, "firebase"},
        {settings.appOpens, 1},
        {settings.raseedKey, 10},
        {settings.sceneCurrentPackKey, nullptr},
        {settings.notiAsked, nullptr},
        {settings.playVersion, nullptr},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(settings.get(name), value) << name;
    EXPECT_TRUE(settings.get("noSuchSetting").is_null());
    EXPECT_FALSE(std::filesystem::exists(dir / "settings")) << "reading defaults writes nothing";

    // Nothing has been stored, so the same stores show the other platform's default: "Mesmerize"
    // here, "Mesmerize Rg" above.
    EXPECT_EQ(AppSettings(stores, comm::DevicePlatform::iOS()).get(settings.numbersFont), json("Mesmerize"));
}

TEST(AppSettings, AccessorsAreTheStoredKeyTexts) {
    // These texts are the keys inside saved files. If one changed, get would miss the value stored
    // under the old text and answer the default.
    EXPECT_EQ(AppSettings::coinsKey, "coins");
    EXPECT_EQ(AppSettings::soundOn, "soundKey");
    EXPECT_EQ(AppSettings::notiAsked, "notiAsked3");
    EXPECT_EQ(AppSettings::maxSolvedLevelKey, "maxSolvedLevelKey");
}

TEST(AppSettings, SetWritesTheFileAtOnceAndNullRestoresTheDefault) {
    testing_support::TempDir dir;
    comm::DataSavers stores(dir.path());
    AppSettings settings(stores, comm::DevicePlatform::iOS());
    settings.set(settings.soundOn, false);
    // 0 and false are real values. A check that took them for absent would answer the defaults, 10
    // and true.
    settings.set(settings.coinsKey, 0);
    EXPECT_EQ(ioUtils::readObjFromFile(dir / "settings"), json({{"coins", 0}, {"soundKey", false}}));
    EXPECT_EQ(settings.get(settings.soundOn), json(false));
    EXPECT_EQ(settings.get(settings.coinsKey), json(0));

    settings.set(settings.coinsKey, nullptr);
    EXPECT_EQ(settings.get(settings.coinsKey), json(10));
    EXPECT_EQ(ioUtils::readObjFromFile(dir / "settings"), json({{"soundKey", false}}));
}

TEST(AppSettings, ValuesSurviveARestartOnTheSameFolder) {
    testing_support::TempDir dir;
    {
        comm::DataSavers stores(dir.path());
        AppSettings settings(stores, comm::DevicePlatform::android());
        settings.set(settings.maxSolvedLevelKey, 37);
        settings.set(settings.sceneCurrentPackKey, 4);
        settings.set(settings.notiAsked, true);
    }
    // The first stores object is destroyed by now, so the values below can come only from the
    // file.
    comm::DataSavers stores(dir.path());
    AppSettings settings(stores, comm::DevicePlatform::android());
    EXPECT_EQ(settings.get(settings.maxSolvedLevelKey), json(37));
    EXPECT_EQ(settings.get(settings.sceneCurrentPackKey), json(4));
    EXPECT_EQ(settings.get(settings.notiAsked), json(true));
}

TEST(AppSettings, TypedReadsFallBackToTheDefaultForAValueOfAnotherKind) {
    testing_support::TempDir dir;
    std::ofstream(dir / "settings") << R"({"coins": "twelve", "soundKey": 1, "fontKey": 5, "rankNum": 3.9})";
    comm::DataSavers stores(dir.path());
    AppSettings settings(stores, comm::DevicePlatform::android());
    engine::ConsoleCapture console;
    EXPECT_EQ(settings.getInt(settings.coinsKey), 10);
    // The repeated read is deliberate: four reads of damaged settings must give three console
    // lines, since coins is reported once.
    EXPECT_EQ(settings.getInt(settings.coinsKey), 10);
    EXPECT_TRUE(settings.getBool(settings.soundOn));
    EXPECT_EQ(settings.getText(settings.fontKey), "CoconNextArabic-Light");
    // 3.9 is a number, so it is cut to 3 rather than replaced by the default, and adds no console
    // line.
    EXPECT_EQ(settings.getInt(settings.rankNum), 3);
    EXPECT_EQ(settings.getInt(settings.sceneCurrentPackKey), 0) << "no value and no default";
    EXPECT_EQ(settings.get(settings.coinsKey), json("twelve")) << "get answers what is stored";
    EXPECT_EQ(console.lines().size(), 3u) << "one line per damaged setting";
    EXPECT_TRUE(console.contains("settings: coins holds \"twelve\", not a number; using its default"));
}

}  // namespace
