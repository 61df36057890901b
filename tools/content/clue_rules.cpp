/*
 * Judges one clue at a time and puts what is wrong with it into words; comparing clues with each
 * other is not done here. The letter checks work on characters rather than bytes: stringUtils
 * splits a text, codePoint decodes each piece and isAnswerLetter decides on the number.
 * answerProblem and extraLettersProblem return at most one line, and nothing when the text passes.
 * clueProblems runs the checks for one record and gathers their lines, so one clue can yield
 * several; the kind of the clue decides which optional fields it may carry.
 */
#include "content/clue_rules.h"

#include <algorithm>
#include <cstdio>

#include "model/clue_kind.h"
#include "model/string_utils.h"

namespace content {
namespace {

// The code point of a well-formed one- to three-byte character; none for anything else.
std::optional<char32_t> codePoint(std::string_view letter) {
    // Plain char may be signed, and a byte such as 0xD8 would then be negative and pass the test
    // for being below 0x80, so the bytes are read as unsigned.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(letter[i]); };
    if (letter.size() == 1 && byte(0) < 0x80) return byte(0);
    if (letter.size() == 2 && (byte(0) & 0xE0) == 0xC0 && (byte(1) & 0xC0) == 0x80) {
        // The lead byte gives five bits and the second byte six: 0xD8 0xA7 becomes (0x18 << 6) |
        // 0x27 = 0x0627, which lies in a range isAnswerLetter accepts.
        return static_cast<char32_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
    }
    if (letter.size() == 3 && (byte(0) & 0xF0) == 0xE0) {
        return static_cast<char32_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
    }
    return std::nullopt;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a short literal plus a temporary string.
std::string quoted(std::string_view text) {
    std::string result = "\"";
    result += text;
    result += '"';
    return result;
}

std::string describeCharacter(std::string_view letter) {
    const auto point = codePoint(letter);
    if (!point) return "a byte that is not UTF-8";
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*point));
    std::string what = quoted(letter) + " (" + code;
    if (*point == 0x0640) {
        what += ", tatweel";
    } else if (*point >= 0x064B && *point <= 0x065F) {
        what += ", a diacritic";
    } else if (*point == 0x0671) {
        what += ", alif wasla";
    }
    return what + ")";
}

std::string field(std::string_view name, std::string_view problem) {
    return "field \"" + std::string(name) + "\" " + std::string(problem);
}

// With %g the trailing zeros go, so 6.0 reads as 6 and 2.5 stays 2.5; std::to_string would write
// 6.000000.
std::string numberText(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

// Limits how many odd characters the message about one answer describes, so an answer in another
// script still gives a line of readable length. Those past the third are left out.
constexpr int kMaxCharacterReports = 3;

// The usable range of each picture parameter: a map starts zoomed in by `p` and needs room to
// zoom out; a camera starts open by `p` degrees and is fully open at 60.
constexpr double kMaxMapZoom = 6;
constexpr double kCameraFullyOpen = 60;

}  // namespace

bool isAnswerLetter(std::string_view letter) {
    const auto point = codePoint(letter);
    // The gap between the two ranges leaves out tatweel, 0x0640, and the second range stops just
    // before the diacritics, which begin at 0x064B. A piece that codePoint cannot decode is no
    // letter either.
    return point && ((*point >= 0x0621 && *point <= 0x063A) || (*point >= 0x0641 && *point <= 0x064A));
}

std::optional<std::string> answerProblem(std::string_view answer) {
    const auto letters = stringUtils::strToArr(answer);
    if (stringUtils::strLen(answer) == 0) return field("a", "holds no letters");
    const int characters = static_cast<int>(letters.size());
    if (characters > kKeyboardSize) {
        return field("a", quoted(answer) + " has " + std::to_string(characters) + " characters, at most " +
                              std::to_string(kKeyboardSize) + " fit the keyboard");
    }
    // This also guards the loop below: once the last piece is known not to be a blank, letters[i +
    // 1] after a blank is always within the vector.
    if (letters.front() == " " || letters.back() == " ") {
        return field("a", quoted(answer) + " starts or ends with a blank");
    }
    std::vector<std::string> strange;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] == " ") {
            if (letters[i + 1] == " ") return field("a", quoted(answer) + " has two blanks in a row");
            continue;
        }
        // A full list does not end the loop: a double blank further on is still found, and its
        // message is then returned instead of the one about strange characters.
        if (!isAnswerLetter(letters[i]) && static_cast<int>(strange.size()) < kMaxCharacterReports) {
            strange.push_back(describeCharacter(letters[i]));
        }
    }
    if (!strange.empty()) {
        std::string list;
        for (const auto& s : strange) list += (list.empty() ? "" : ", ") + s;
        return field("a", quoted(answer) + " holds " + list + ": only Arabic letters and blanks");
    }
    return std::nullopt;
}

std::optional<std::string> extraLettersProblem(std::string_view answer, std::string_view extra,
                                               bool mustFill) {
    for (const auto& letter : stringUtils::strToArr(extra)) {
        if (!isAnswerLetter(letter)) {
            return field("e",
                         "holds " + describeCharacter(letter) + ": extra letters are Arabic letters only");
        }
    }
    // An answer counted as 5 characters leaves 12 - 5 = 7 places. One longer than the keyboard,
    // which answerProblem reports, would give a negative number, so the room is held at 0.
    const int room = std::max(0, kKeyboardSize - stringUtils::charCount(answer));
    const int count = stringUtils::charCount(extra);
    if (count > room) {
        return field("e", "has " + std::to_string(count) + " letters, only " + std::to_string(room) +
                              " fit on the keyboard beside the answer (the rest would be cut)");
    }
    // Too many letters have already returned above, so with mustFill only an exact fit gets past
    // this test.
    if (mustFill && count < room) {
        return field("e", "has " + std::to_string(count) + " letters, the keyboard needs " +
                              std::to_string(room) + " beside the answer");
    }
    return std::nullopt;
}

std::vector<std::string> splitParts(std::string_view question) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The test includes start == size so that the run after the last mark is looked at too. For
    // "a$b" the runs are 0 to 1 and 2 to 3; start then becomes 4 and the loop ends. Runs of
    // nothing but blanks, tabs or line breaks are dropped, but a kept run is not trimmed.
    while (start <= question.size()) {
        const std::size_t end = std::min(question.find('$', start), question.size());
        const std::string_view part = question.substr(start, end - start);
        if (part.find_first_not_of(" \t\n") != std::string_view::npos) parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> clueProblems(const ClueRecord& clue) {
    std::vector<std::string> problems;
    if (auto problem = answerProblem(clue.a)) problems.push_back(*problem);

    const ClueKind kind = clueKind(clue);
    if (isPictureKind(kind)) {
        if (auto problem = picturePathProblem(clue.q)) problems.push_back(field("q", *problem));
    }
    if (clue.q2) {
        if (!isPictureKind(kind)) {
            problems.push_back(field("q2", "is set on a text clue, which never shows a second picture"));
        } else if (auto problem = picturePathProblem(*clue.q2)) {
            problems.push_back(field("q2", *problem));
        }
    }

    if (clue.p) {
        const double p = *clue.p;
        if (kind == ClueKind::map) {
            // Written as a negated range so that a value that is not a number, for which both
            // comparisons are false, is reported too. Exactly 1 is refused, the maximum itself is
            // allowed.
            if (!(p > 1 && p <= kMaxMapZoom)) {
                problems.push_back(field("p", "is " + numberText(p) +
                                                  ": a map starts zoomed in by more than 1 and at most " +
                                                  numberText(kMaxMapZoom)));
            }
        } else if (kind == ClueKind::camera) {
            // Both ends are excluded here, 0 as well as 60. The message spells out 60, so it has
            // to change together with kCameraFullyOpen.
            if (!(p > 0 && p < kCameraFullyOpen)) {
                problems.push_back(
                    field("p", "is " + numberText(p) +
                                   ": a camera starts open by more than 0 and less than 60 degrees"));
            }
        } else {
            problems.push_back(field("p", "is set on a " + std::string(clueKindName(kind)) +
                                              " clue; only map and camera pictures use it"));
        }
    }

    // A missing sp and an explicit false mean the same here. A split text needs two parts that are
    // not blank, so "a$" fails with one; an unsplit text must not hold the mark at all.
    if (clue.sp.value_or(false)) {
        if (isPictureKind(kind)) {
            problems.push_back(field("sp", "is set on a picture clue; only text questions are split"));
        } else if (splitParts(clue.q).size() < 2) {
            problems.push_back(field("q", "is a split question with fewer than two parts between \"$\""));
        }
    } else if (!isPictureKind(kind) && clue.q.find('$') != std::string::npos) {
        problems.push_back(
            field("q", "holds \"$\" but the clue is not split (\"sp\"), so the mark would show"));
    }
    return problems;
}

}  // namespace content
