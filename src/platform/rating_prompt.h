// The rating prompt: told of each moment worth asking the player for a rating.
#pragma once

namespace platform {

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    // True when the question is on screen now (the player was still willing to be asked).
    virtual bool ratingMomentHappened() = 0;
};

}  // namespace platform
