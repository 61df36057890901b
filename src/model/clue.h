// One word of a board: its question, answer, extra letters, first cell and direction, and the id
// under which its remaining extra letters are kept in the store "clues_stats_file".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/board_geometry.h"
#include "model/clue_kind.h"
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

    // How the clue shows and counts; the tests below are what it is told from.
    ClueKind kind() const { return clueKind(question_, isDoubled(), isSplit()); }
    // The folder named in the picture path.
    bool isCam() const { return inPictureFolder(question_, PictureFolder::camera); }
    bool isFlag() const { return inPictureFolder(question_, PictureFolder::flag); }
    bool isMap() const { return inPictureFolder(question_, PictureFolder::map); }
    bool isThel() const { return inPictureFolder(question_, PictureFolder::shadow); }
    bool isEqu() const { return inPictureFolder(question_, PictureFolder::equation); }
    bool isZoom() const { return inPictureFolder(question_, PictureFolder::zoom); }
    bool isImage() const { return isPictureQuestion(question_); }
    bool isSplit() const { return sp_.value_or(false); }
    bool isDoubled() const { return q2_.has_value(); }

    // Takes one occurrence of each of `letters` off the extra letters (repeats take repeats;
    // letters not among them are skipped) and saves what is left.
    void removeExtra(const std::vector<std::string>& letters);
    // Replaces the extra letters by the saved ones, when there are any.
    void loadStatus();

private:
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
