// The rating prompt: told of each moment worth asking the player for a rating.
#pragma once

namespace platform {

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual void ratingMomentHappened() = 0;
};

// Desktop stand-in until the rating prompt is built: says on the console that it would ask.
class ConsoleRatingPrompt final : public RatingPrompt {
public:
    void ratingMomentHappened() override;
};

}  // namespace platform
