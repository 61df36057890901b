// The player's small values kept between runs (progress markers, the coin balance, font names,
// one-time flags, counters), each with a built-in default, in the document store "settings".
//
// Callers pass an accessor field, never a key text: `settings.get(settings.coinsKey)`. The field's
// value is the key text stored in the file ("coins"). A setting never written is absent from the
// file and reads as its default; setting null removes it, so it reads as its default again.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "storage/comm_datasaver.h"
#include "storage/comm_datasavers.h"
#include "storage/device_platform.h"

class AppSettings {
public:
    static constexpr std::string_view storeName = "settings";

    // Progress and coins.
    static constexpr std::string_view maxSolvedLevelKey = "maxSolvedLevelKey";
    static constexpr std::string_view maxOpenedPack = "maxOpenedPack";
    static constexpr std::string_view coinsKey = "coins";
    // Fonts.
    static constexpr std::string_view fontKey = "fontKey";
    static constexpr std::string_view lettersFont = "lettersFont";
    static constexpr std::string_view numbersFont = "numbersFont";
    static constexpr std::string_view lightNumbersFont = "lightNumbersFont";
    // Where the player was.
    static constexpr std::string_view sceneCurrentPackKey = "sceneCurrentPackKey";
    static constexpr std::string_view sceneCurrentLevelKey = "sceneCurrentLevelKey";
    static constexpr std::string_view backFromQuesCountKey = "backFromQuesCountKey";
    static constexpr std::string_view soundOn = "soundKey";
    // Stars, achievements, news.
    static constexpr std::string_view starsShared = "starsShared";
    static constexpr std::string_view starsSharedAwarded = "starsSharedAwarded";
    static constexpr std::string_view Ach_3Stars = "Ach_3Stars";
    static constexpr std::string_view Ach_GainedStars = "Ach_GainedStars";
    static constexpr std::string_view promosShown = "promosShown";
    static constexpr std::string_view headersShown = "headersShown";
    // One-time messages, daily opening, rating, sharing.
    static constexpr std::string_view popHintsForStars = "popHintsForStars";
    static constexpr std::string_view popedShouldLogin = "popedShouldLogin";
    static constexpr std::string_view lastOpenedDay = "lastOpenedDay";
    static constexpr std::string_view aggregateOpens = "aggregateOpens";
    static constexpr std::string_view appRatingAskedOn = "appRatingAskedOn";
    static constexpr std::string_view followUsCount = "followUsCount";
    static constexpr std::string_view followSuggested = "followSuggested";
    static constexpr std::string_view shareTimes = "shareTimes";
    static constexpr std::string_view shareSuggested = "shareSuggested";
    static constexpr std::string_view newGratedStars = "newGratedStars";
    static constexpr std::string_view rankNum = "rankNum";
    static constexpr std::string_view rankOnLevel = "rankOnLevel";
    static constexpr std::string_view extraInfoOn = "extraInfoOn";
    static constexpr std::string_view notiAsked = "notiAsked3";
    // Kept in the defaults table though nothing reads or writes them.
    static constexpr std::string_view configSrc = "configSrc";
    static constexpr std::string_view googleServiceCheckCount = "googleServiceCheckCount";
    static constexpr std::string_view appOpens = "appOpens";
    static constexpr std::string_view playVersion = "playVersion";
    static constexpr std::string_view raseedKey = "raseedKey";
    static constexpr std::string_view rateTimes = "rateTimes";
    static constexpr std::string_view rateSuggested = "rateSuggested";
    static constexpr std::string_view madFailCount = "madFailCount";
    static constexpr std::string_view upgraeAlerted = "upgraeAlerted";
    static constexpr std::string_view upgraeContAlerted = "upgraeContAlerted";
    // Address of the remote configuration, used when the command line gives none. No default.
    static constexpr std::string_view configUrl = "configUrl";
    // The desktop: the social network apps that count as installed, their names separated by
    // commas (all four by default).
    static constexpr std::string_view installedApps = "installedApps";

    // Opens (or reuses) the store "settings" of `stores`.
    AppSettings(comm::DataSavers& stores, comm::DevicePlatform platform);

    // The stored value, or the default when none is stored; null for a name without either.
    nlohmann::json get(std::string_view name) const;
    // Stores `value` (null removes it) and writes the file before returning.
    void set(std::string_view name, nlohmann::json value);
    // The built-in default; null when the setting has none.
    nlohmann::json defaultValue(std::string_view name) const;

    // Typed reads: the stored value when it has the kind asked for, else the default when it has
    // it, else 0, false or the empty text. A stored value of another kind gives one console line
    // (once per setting) and is left in the file.
    std::int64_t getInt(std::string_view name) const;
    double getNumber(std::string_view name) const;
    bool getBool(std::string_view name) const;
    std::string getText(std::string_view name) const;

private:
    template <class T>
    T typed(std::string_view name) const;

    comm::DataSaver& store_;
    std::map<std::string, nlohmann::json, std::less<>> defaults_;
    mutable std::set<std::string, std::less<>> warned_;
};
