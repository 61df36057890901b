/*
 * Serves the settings from one document store, backing reads with a table of defaults built in the
 * constructor. An untyped read hands the store the default as its fallback. The four typed reads
 * share one template, which fetches the raw value and lets a JSON helper choose between it and the
 * default. Defaults are not written to the store here, so changing one changes what players
 * without a stored value see.
 */
#include "storage/app_settings.h"

#include "engine/base/console.h"
#include "storage/json_values.h"

AppSettings::AppSettings(comm::DataSavers& stores, comm::DevicePlatform platform)
    : store_(stores.open(std::string(storeName))) {
    using nlohmann::json;
    const char* baseFont = "CoconNextArabic-Light";
    // Entries are keyed by the stored key text, so the coin balance sits under "coins". Settings
    // left out of the table, such as `sceneCurrentPackKey` and `configUrl`, have null as their
    // default.
    defaults_ = {
        {std::string(maxSolvedLevelKey), 100},
        {std::string(maxOpenedPack), 1},
        {std::string(coinsKey), 10},
        {std::string(fontKey), baseFont},
        {std::string(lettersFont), "AdobeArabic-Bold"},
        {std::string(numbersFont), platform.isiOS ? "Mesmerize" : "Mesmerize Rg"},
        {std::string(lightNumbersFont), baseFont},
        {std::string(sceneCurrentLevelKey), 1},
        {std::string(backFromQuesCountKey), 0},
        {std::string(soundOn), true},
        {std::string(starsShared), 0},
        {std::string(starsSharedAwarded), 0},
        {std::string(Ach_3Stars), 0},
        {std::string(Ach_GainedStars), 0},
        {std::string(promosShown), 0},
        {std::string(headersShown), 0},
        {std::string(popHintsForStars), false},
        {std::string(popedShouldLogin), false},
        {std::string(lastOpenedDay), 0},
        {std::string(aggregateOpens), 0},
        {std::string(appRatingAskedOn), 0},
        {std::string(followUsCount), 0},
        {std::string(followSuggested), 0},
        {std::string(shareTimes), 0},
        {std::string(shareSuggested), 0},
        {std::string(newGratedStars), 0},
        {std::string(rankNum), 0},
        {std::string(rankOnLevel), -10},
        {std::string(extraInfoOn), false},
        {std::string(configSrc), "firebase"},
        {std::string(googleServiceCheckCount), 0},
        {std::string(appOpens), 1},
        {std::string(raseedKey), 10},
        {std::string(rateTimes), 0},
        {std::string(rateSuggested), 0},
        {std::string(madFailCount), 0},
        {std::string(upgraeAlerted), false},
        {std::string(upgraeContAlerted), false},
        {std::string(installedApps), "facebook,twitter,instagram,whatsapp"},
    };
}

nlohmann::json AppSettings::defaultValue(std::string_view name) const {
    // The map's std::less<> comparator allows this search by string_view without building a
    // std::string.
    const auto found = defaults_.find(name);
    return found == defaults_.end() ? nlohmann::json() : found->second;
}

nlohmann::json AppSettings::get(std::string_view name) const { return store_.get(name, defaultValue(name)); }

void AppSettings::set(std::string_view name, nlohmann::json value) { store_.set(name, std::move(value)); }

// Private and defined here, so the four getters below are its instantiations; a new type needs a
// getter in this file.
template <class T>
T AppSettings::typed(std::string_view name) const {
    // Read without the default, so an absent setting arrives as null and is distinct from a stored
    // value of the wrong kind.
    const nlohmann::json stored = store_.get(name);
    return comm::readOrDefault<T>(stored, defaultValue(name), [&](const char* kind) {
        // `insert` answers true only when the name is new to the set, which keeps a setting read
        // over and over from flooding the console.
        if (warned_.insert(std::string(name)).second)
            engine::console("settings: " + std::string(name) + " holds " + comm::encodeJson(stored) +
                            ", not a " + kind + "; using its default");
    });
}

std::int64_t AppSettings::getInt(std::string_view name) const { return typed<std::int64_t>(name); }
double AppSettings::getNumber(std::string_view name) const { return typed<double>(name); }
bool AppSettings::getBool(std::string_view name) const { return typed<bool>(name); }
std::string AppSettings::getText(std::string_view name) const { return typed<std::string>(name); }
