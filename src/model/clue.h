// One word of a board: its question, answer, extra letters, first cell and direction, and the id
// under which its remaining extra letters are kept in the store "clues_stats_file".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/board_geometry.h"
#include "model/puzzle_database.h"
#include "storage/comm_datasaver.h"

class Clue {
public:
    // Takes the saved extra letters of the clue from `cluesStats`, which must outlive it.
    Clue(std::string_view puzzleId, const ClueRecord& record, comm::DataSaver& cluesStats);

    // puzzleId ":" row, then "-" across or "|" down, then column: "c_1:2-7", "c_1:2|7".
    static std::string makeClueId(std::string_view puzzleId, Cell start, Direction direction);

    const std::string& clueId() const { return clueId_; }
    Direction direction() const { return direction_; }
    bool isCross() const { return direction_ == Direction::across; }
    const std::string& title() const { return title_; }
    const std::optional<std::string>& q2() const { return q2_; }
    const std::optional<double>& tSize() const { return tSize_; }

    Cell getPlacement() const { return start_; }
    // The answer's cells, first letter first.
    std::vector<Cell> getPositions() const;
    int answerLen() const;
    // With `noBlanks`, the answer without its white space.
    std::string getAnswer(bool noBlanks = false) const;
    const std::string& getQueston() const { return question_; }
    const std::string& getAnswerExtra() const { return extra_; }
    const std::optional<double>& getParam() const { return param_; }

    // Picture kinds, told by the folder that starts the picture path.
    bool isCam() const;
    bool isFlag() const;
    bool isMap() const;
    bool isThel() const;
    bool isEqu() const;
    bool isZoom() const;
    bool isImage() const;
    bool isSplit() const { return sp_.value_or(false); }
    bool isDoubled() const { return q2_.has_value(); }

    // Takes one occurrence of each of `letters` off the extra letters (repeats take repeats;
    // letters not among them are skipped) and saves what is left.
    void removeExtra(const std::vector<std::string>& letters);
    // Replaces the extra letters by the saved ones, when there are any.
    void loadStatus();

private:
    bool questionHas(std::string_view part) const;

    comm::DataSaver& cluesStats_;
    Cell start_;
    Direction direction_;
    std::string clueId_;
    std::string title_;
    std::string question_;
    std::optional<std::string> q2_;
    std::optional<bool> sp_;
    std::optional<double> tSize_;
    std::string answer_;
    std::string extra_;
    std::optional<double> param_;
};
