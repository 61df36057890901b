/*
 * Notes each rating moment on the debug console and asks nothing.
 */
#include "platform/rating_prompt.h"

#include "engine/base/console.h"

namespace platform {

void ConsoleRatingPrompt::ratingMomentHappened() {
    engine::debug("rating: would consider asking for a rating");
}

}  // namespace platform
