/*
 * Copies a database record into a clue and then lets the store override its extra letters, the one
 * part that changes during play. Removing letters writes the remainder back under the clue's id,
 * and the next load picks it up from there.
 */
#include "model/clue.h"

#include <algorithm>

#include "engine/base/console.h"
#include "model/string_utils.h"
#include "storage/json_values.h"

// The id is built from start_ and direction_, so those two must stay declared before clueId_ in
// the class.
Clue::Clue(std::string_view puzzleId, const ClueRecord& record, comm::DataSaver& cluesStats)
    : cluesStats_(cluesStats),
      start_{record.r, record.c},
      direction_(record.d),
      clueId_(makeClueId(puzzleId, start_, direction_)),
      title_(record.t),
      question_(record.q),
      q2_(record.q2),
      sp_(record.sp),
      tSize_(record.tSize),
      answer_(record.a),
      extra_(record.e),
      param_(record.p) {
    // Runs after extra_ holds the record's letters, so that a saved text can replace them.
    loadStatus();
}

std::string Clue::makeClueId(std::string_view puzzleId, Cell start, Direction direction) {
    return std::string(puzzleId) + ":" + std::to_string(start.row) +
           (direction == Direction::across ? "-" : "|") + std::to_string(start.col);
}

std::vector<Cell> Clue::getPositions() const { return wordPositions(start_, direction_, answerLen()); }

int Clue::answerLen() const { return stringUtils::strLen(answer_); }

std::string Clue::getAnswer(bool noBlanks) const {
    return noBlanks ? stringUtils::removeBlanks(answer_) : answer_;
}

void Clue::removeExtra(const std::vector<std::string>& letters) {
    std::vector<std::string> remaining = stringUtils::strToArr(extra_);
    for (const std::string& letter : letters) {
        const auto found = std::find(remaining.begin(), remaining.end(), letter);
        // Erases a single occurrence: taking "ب" once from "ببت" leaves "بت".
        if (found != remaining.end()) remaining.erase(found);
    }
    extra_.clear();
    for (const std::string& letter : remaining) extra_ += letter;
    // With nothing left this stores an empty text, not null, which loadStatus would take as
    // nothing saved.
    cluesStats_.set(clueId_, extra_);
}

void Clue::loadStatus() {
    const nlohmann::json saved = cluesStats_.get(clueId_);
    if (saved.is_null()) return;
    if (const auto text = comm::textOf(saved)) {
        extra_ = *text;
        return;
    }
    // An entry of another type is only logged; extra_ is left as it was.
    engine::console(cluesStats_.fileName() + ": " + clueId_ +
                    " is not a text, keeping the extra letters of the database");
}
