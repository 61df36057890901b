// Asks the player, at the rating moments the levels raise, to rate the game in the store: a
// popup with a "like" button that opens the store's review page and a "later" button. A player
// who liked it once, or said later three times, is not asked again.
#pragma once

#include <cstdint>

#include "platform/rating_prompt.h"

class AppConfiguration;

namespace comm {
class EventRecorder;
}

namespace engine {
class SceneManager;
class UrlOpener;
}  // namespace engine

namespace dialogs {

// A rating moment comes when the highest solved level is a multiple of 5 above the level of the
// last one.
bool isRatingMoment(std::int64_t maxSolvedLevel, std::int64_t askedOn);
// Still willing to be asked: never liked it, and said later fewer than three times.
bool isStillEligible(std::int64_t accepted, std::int64_t rejected);

class AppRater final : public platform::RatingPrompt {
public:
    AppRater(engine::SceneManager& scenes, comm::EventRecorder& recorder, const AppConfiguration& configuration,
             engine::UrlOpener& urls)
        : scenes_(scenes), recorder_(recorder), configuration_(configuration), urls_(urls) {}

    bool ratingMomentHappened() override;

private:
    engine::SceneManager& scenes_;
    comm::EventRecorder& recorder_;
    const AppConfiguration& configuration_;
    engine::UrlOpener& urls_;
};

}  // namespace dialogs
