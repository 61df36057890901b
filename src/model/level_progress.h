// The rules that open levels and packs and move the progress markers of the settings as
// levels earn stars: the board scene runs `updateProgress` every time it is about to show, the
// packs scene `openNextPack` every time it shows.
#pragma once

#include "config/app_configuration.h"
#include "model/coins_manager.h"
#include "model/crossword.h"
#include "model/crossword_db.h"
#include "model/level_stars.h"
#include "storage/app_settings.h"

struct StarsProgress {
    int oldStars = 0;
    int newStars = 0;
    bool openedNewPack = false;
    bool gained() const { return newStars > oldStars; }
};

class LevelProgress {
public:
    // Coins earned by a level reaching three stars.
    static constexpr int threeStarsCoins = 5;

    LevelProgress(AppSettings& settings, const AppConfiguration& configuration,
                  const CrosswordDb& crosswordDB, LevelStars& levelStars, CoinsManager& coinsManager);

    // Recounts the board and takes its stars; on a gain, raises the highest solved level on a
    // first star, counts the gain in `newGratedStars`, pays three stars (`Ach_3Stars` and
    // coins) and opens the next pack when it has become open.
    StarsProgress updateProgress(int level, Crossword& board);

    // Moves `maxOpenedPack` one pack on when the next pack exists and is open.
    bool openNextPack();

    bool isOpen(const PackInfo& pack) const;
    // The same, with the total of the player's stars already counted (a list of every pack).
    bool isOpen(const PackInfo& pack, int totalStars) const;
    bool isLevelOpen(int level) const;

private:
    int maxSolvedLevel() const;
    void addToSetting(std::string_view name, int amount);

    AppSettings& settings_;
    const AppConfiguration& configuration_;
    const CrosswordDb& crosswordDB_;
    LevelStars& levelStars_;
    CoinsManager& coinsManager_;
};
