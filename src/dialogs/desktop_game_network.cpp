/*
 * Acts as a game network on top of a local store, holding scores, achievements, other players and
 * the remembered sign-in, with popups for its views. Every successful login passes through
 * answered, which sets connected_; score and achievement updates are ignored before that, the
 * views only log, and a score request is answered with an error. Scores, achievements and players
 * are read through helpers that take a value of the wrong type as empty. seed fills the same store
 * from JSON and needs no sign-in.
 */
#include "dialogs/desktop_game_network.h"

#include <algorithm>
#include <vector>

#include "config/achievement_ids.h"
#include "dialogs/popup.h"
#include "engine/base/console.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/ui_texts.h"
#include "storage/comm_datasavers.h"
#include "storage/comm_event_recorder.h"

namespace dialogs {
namespace {

constexpr const char* scoresKey = "scores";
constexpr const char* achievementsKey = "achievements";
constexpr const char* playersKey = "players";
constexpr const char* signedInBeforeKey = "signedInBefore";
constexpr int neighbours = 2;  // rows shown above and below the player
// The achievements view grows with its list, from the popup's own height to the screen's.
constexpr float viewHeight = 436, viewLineHeight = 62, viewMargin = 120;

struct Entry {
    std::string name;
    int score = 0;
    bool you = false;
};

// The result is an object whatever the store holds, so callers can use value() and [] on it, which
// throw on other JSON types such as a list or text.
nlohmann::json objectAt(const comm::DataSaver& store, const char* key) {
    nlohmann::json value = store.get(key, nlohmann::json::object());
    return value.is_object() ? value : nlohmann::json::object();
}

std::vector<Entry> othersOf(const comm::DataSaver& store) {
    std::vector<Entry> out;
    const nlohmann::json players = store.get(playersKey, nlohmann::json::array());
    if (!players.is_array()) return out;
    for (const auto& player : players) {
        // A missing field becomes null and fails its type test, so a malformed row is skipped and
        // the others are kept.
        if (player.is_object() && player.value("name", nlohmann::json()).is_string() &&
            player.value("score", nlohmann::json()).is_number_integer())
            out.push_back({player["name"].get<std::string>(), player["score"].get<int>()});
    }
    return out;
}

}  // namespace

DesktopGameNetwork::DesktopGameNetwork(engine::SceneManager& scenes, engine::Scope& appScope,
                                       comm::DataSavers& stores, comm::EventRecorder& recorder, bool ios)
    : scenes_(scenes), appScope_(appScope), store_(stores.open(gameNetworkStore)), recorder_(recorder), ios_(ios) {}

std::string DesktopGameNetwork::serviceName() const { return uiTexts::gameNetworkTitle; }

// onSignedIn runs at once for a player already signed in or remembered, after a yes in the popup
// otherwise, and not at all on a refusal.
void DesktopGameNetwork::login(bool startedByUser, std::function<void()> onSignedIn) {
    // A player who signed in once is signed in again without a question, as a device remembers
    // its account; an automatic sign-in of anyone else waits for the player to ask.
    if (connected_ || store_.get(signedInBeforeKey, false) == true) {
        answered(true, std::move(onSignedIn));
        return;
    }
    if (!startedByUser) return;
    // One prompt at a time: a second request while it shows has the one outcome.
    if (!prompt_.expired()) return;
    // Only the popup's callback keeps the token alive, while prompt_ merely watches it. If the
    // popup is dropped without an answer, prompt_ expires by itself and login can ask again.
    auto token = std::make_shared<int>(0);
    prompt_ = token;
    PopupOptions prompt;
    prompt.title = uiTexts::gameNetworkTitle;
    prompt.text = uiTexts::signInBody(serviceName());
    prompt.positiveText = uiTexts::signIn;
    prompt.negativeText = uiTexts::cancel;
    prompt.closeable = false;
    prompt.onComplete = appScope_.guard(
        [this, onSignedIn, token](const std::string& button, const engine::TouchEvent&) {
            answered(button == "positive", onSignedIn);
        });
    popup::show(scenes_, std::move(prompt));
}

void DesktopGameNetwork::answered(bool accepted, std::function<void()> onSignedIn) {
    // The running callback still holds the token, so without this reset a login started from one
    // of the listeners would be taken for a second request.
    prompt_.reset();
    if (!accepted) {
        engine::console("game network: fail to login, cancelled by user");
        recorder_.record("gcWasRefused");
        // The refusal is recorded first, so the count passed on includes this one.
        if (refuseListener_) refuseListener_(static_cast<int>(recorder_.timesOccured("gcWasRefused")));
        return;
    }
    connected_ = true;
    // Remembered across runs, which is what lets a later automatic login skip the question;
    // written only when it is not already true.
    if (store_.get(signedInBeforeKey, false) != true) store_.set(signedInBeforeKey, true);
    if (loginListener_) loginListener_();
    if (onSignedIn) onSignedIn();
}

// A leaderboard without an entry, or with one that is not a whole number, counts as 0.
int DesktopGameNetwork::scoreOf(const std::string& leaderboardId) const {
    const nlohmann::json score = objectAt(store_, scoresKey).value(leaderboardId, nlohmann::json(0));
    return score.is_number_integer() ? score.get<int>() : 0;
}

// Only strictly better scores push the player down: with 70 against 90, 70 and 50 the rank is 2.
// showLeaderboards sorts ties the same way, so both give the same place.
int DesktopGameNetwork::rankOf(const std::string& leaderboardId) const {
    const int mine = scoreOf(leaderboardId);
    const std::vector<Entry> others = othersOf(store_);
    return 1 + static_cast<int>(std::count_if(others.begin(), others.end(),
                                              [mine](const Entry& other) { return other.score > mine; }));
}

void DesktopGameNetwork::setHighScore(const std::string& leaderboardId, int score) {
    // A missing score reads as 0, so a first score of 0 or less is not stored either.
    if (!connected_ || score <= scoreOf(leaderboardId)) return;
    nlohmann::json scores = objectAt(store_, scoresKey);
    scores[leaderboardId] = score;
    store_.set(scoresKey, scores);
}

// The store keeps true for an earned achievement and a number for one in progress; percentOf in
// showAchievements depends on that difference.
void DesktopGameNetwork::unlockAchievement(const std::string& identifier, std::optional<double> amount) {
    if (!connected_) return;
    nlohmann::json earned = objectAt(store_, achievementsKey);
    const nlohmann::json before = earned.value(identifier, nlohmann::json());
    // Earned is final: a later, smaller amount must not turn it back into progress.
    if (before == true) return;
    // iOS reports a percentage reached, Android steps to add.
    double progress = amount.value_or(completeAt(identifier));
    // Steps accumulate: 3 stored and 2 reported give 5. A call without an amount is left out, as
    // it completes the achievement outright.
    if (!ios_ && amount && before.is_number()) progress += before.get<double>();
    // A percentage is the total so far, so the higher one stands: 40 reported after 60 leaves 60.
    if (ios_ && before.is_number()) progress = std::max(progress, before.get<double>());
    earned[identifier] = progress >= completeAt(identifier) || !amount ? nlohmann::json(true) : nlohmann::json(progress);
    store_.set(achievementsKey, earned);
}

void DesktopGameNetwork::loadLocalPlayerScore(const std::string& leaderboardId,
                                              std::function<void(const platform::PlayerScore&)> onLoaded) {
    // Filled in now and delivered later, so a score set during the delay is not in this answer.
    // The signed-out error takes the same delayed path.
    platform::PlayerScore answer;
    if (!connected_) {
        answer.errorType = uiTexts::signedOutError(serviceName());
    } else {
        answer.leaderboardId = leaderboardId;
        answer.score = scoreOf(leaderboardId);
        answer.rank = rankOf(leaderboardId);
    }
    // Answered later, as a network would.
    appScope_.performWithDelay(300, [onLoaded, answer] { onLoaded(answer); });
}

void DesktopGameNetwork::showLeaderboards(const std::string& leaderboardId) {
    if (!connected_) {
        engine::console("game network: not signed in, no leaderboard to show");
        return;
    }
    std::vector<Entry> board = othersOf(store_);
    board.push_back({uiTexts::you, scoreOf(leaderboardId), true});
    // The player goes ahead of others with an equal score, in agreement with rankOf; the stable
    // sort leaves tied others in their stored order.
    std::stable_sort(board.begin(), board.end(), [](const Entry& a, const Entry& b) {
        return a.score > b.score || (a.score == b.score && a.you && !b.you);
    });
    const auto me = std::find_if(board.begin(), board.end(), [](const Entry& e) { return e.you; });
    const int at = static_cast<int>(me - board.begin());
    std::string text;
    // Cuts the window at the ends of the board without refilling it: index 5 of 10 shows places 4
    // to 8, while index 0 shows only places 1 to 3.
    for (int i = std::max(0, at - neighbours); i < std::min<int>(board.size(), at + neighbours + 1); ++i) {
        if (!text.empty()) text += "\n";
        text += uiTexts::leaderboardLine(i + 1, board[i].name, board[i].score);
    }
    popup::show(scenes_, okDialog(uiTexts::leaderboardTitle, text, uiTexts::ok));
}

// The amount that counts as finished, in the unit unlockAchievement stores: a percentage on iOS,
// otherwise the definition's steps, or 100 for an identifier without a definition.
double DesktopGameNetwork::completeAt(const std::string& identifier) const {
    if (ios_) return 100;
    const comm::AchievementDefinition* definition = comm::achievementWithId(identifier, false);
    return definition ? definition->steps : 100;
}

// The key under which showAchievements looks for a defined achievement in the store, so it has to
// equal the identifier given to unlockAchievement.
std::string DesktopGameNetwork::identifierOf(const char* name) const {
    if (ios_) return std::string(comm::iosAchievementPrefix) + name;
    const comm::AchievementDefinition* definition = comm::findAchievement(name);
    return definition ? definition->androidId : name;
}

void DesktopGameNetwork::showAchievements() {
    if (!connected_) {
        engine::console("game network: not signed in, no achievements to show");
        return;
    }
    struct Begun {
        std::string title;
        double percent;  // 100: earned
    };
    nlohmann::json earned = objectAt(store_, achievementsKey);
    std::vector<Begun> begun;
    std::vector<std::string> notBegun;
    // Anything but a number means earned. Progress is capped at 99 so that rounding or a high
    // stored value cannot make an unfinished one look earned: 5 of 20 steps give 25, 199 of 200
    // give 99.
    const auto percentOf = [this](const std::string& id, const nlohmann::json& state) {
        if (!state.is_number()) return 100.0;
        return std::clamp(state.get<double>() * 100 / completeAt(id), 0.0, 99.0);
    };
    for (const comm::AchievementDefinition& definition : comm::achievementDefinitions) {
        const std::string id = identifierOf(definition.name);
        const auto found = earned.find(id);
        if (found == earned.end()) {
            notBegun.push_back(uiTexts::achievementTitle(definition.name));
            continue;
        }
        begun.push_back({uiTexts::achievementTitle(definition.name), percentOf(id, *found)});
        // Taking out each defined entry leaves only identifiers without a definition for the loop
        // below. It comes after the percentage is computed, because erasing invalidates found.
        earned.erase(found);
    }
    // Whatever else the store holds is the network's too: listed under its identifier.
    for (const auto& [id, state] : earned.items()) begun.push_back({id, percentOf(id, state)});
    // Earned ones come first, then the furthest along; equal percentages keep the order in which
    // they were added.
    std::stable_sort(begun.begin(), begun.end(), [](const Begun& a, const Begun& b) { return a.percent > b.percent; });

    std::string text;
    for (const Begun& entry : begun) {
        text += (text.empty() ? "" : "\n") +
                uiTexts::achievementLine(entry.title, entry.percent >= 100 ? std::nullopt
                                                                           : std::optional<double>(entry.percent));
    }
    if (!notBegun.empty()) text += (text.empty() ? "" : "\n") + uiTexts::notBegunLine(notBegun);
    PopupOptions view = okDialog(uiTexts::achievementsTitle, text, uiTexts::ok);
    // About three titles share a line of the list of those not begun.
    const int lines = static_cast<int>(begun.size() + (notBegun.size() + 2) / 3);
    const float screen = scenes_.stage().contentHeight();
    // With 5 begun and 7 not begun there are 5 + 3 = 8 lines, so the height is 436 + 5 × 62 = 746
    // if the screen allows it. std::clamp needs its lower bound not above the upper, so the
    // content height must be at least 556.
    view.newHeight = std::clamp(viewHeight + (lines - 3) * viewLineHeight, viewHeight, screen - viewMargin);
    popup::show(scenes_, std::move(view));
}

// Returns what was expected, worded to follow "it wants", or nothing when the seed is usable. Each
// key is optional, so an empty object passes, but an unknown key is refused.
std::optional<std::string> DesktopGameNetwork::seedError(const nlohmann::json& seed) {
    if (!seed.is_object()) return "a JSON object";
    for (const auto& [key, value] : seed.items()) {
        if (key == "score") {
            // The type test comes first because get throws on a value that is not a number.
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 1000000)
                return "\"score\" as a whole number from 0 to 1000000";
        } else if (key == "signedIn") {
            if (!value.is_boolean()) return "\"signedIn\" as true or false";
        } else if (key == "players") {
            if (!value.is_array()) return "\"players\" as a list";
            for (const auto& player : value) {
                if (!player.is_object() || !player.value("name", nlohmann::json()).is_string() ||
                    !player.value("score", nlohmann::json()).is_number_integer())
                    return "each player as {\"name\": text, \"score\": a whole number}";
            }
        } else {
            return "only \"score\", \"players\" and \"signedIn\", not \"" + key + "\"";
        }
    }
    return std::nullopt;
}

void DesktopGameNetwork::seed(const nlohmann::json& seed, const std::string& leaderboardId) {
    // The whole seed is checked before the first write, so a refused one leaves the store as it
    // was.
    if (const auto error = seedError(seed)) {
        engine::console("game network: the seed is not used: it wants " + *error);
        return;
    }
    if (seed.contains("score")) {
        nlohmann::json scores = objectAt(store_, scoresKey);
        // Replaces the stored score even when that one is higher, unlike setHighScore.
        scores[leaderboardId] = seed["score"];
        store_.set(scoresKey, scores, true);
    }
    if (seed.contains("players")) store_.set(playersKey, seed["players"], true);
    // Changes only what the next login finds: true lets it succeed without a prompt, while
    // connected_ stays as it is.
    if (seed.contains("signedIn")) store_.set(signedInBeforeKey, seed["signedIn"], true);
    store_.save();
}

}  // namespace dialogs
