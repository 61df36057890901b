/*
 * Tells the kind of a clue from its question text by looking for picture extensions and folder
 * names, and converts kinds to and from their names. The record overload only unpacks its fields
 * for the main rule. Both name tables are indexed by enum value.
 */
#include "model/clue_kind.h"

#include "model/puzzle_database.h"

namespace {

// The order must match ClueKind, since a kind's number is its index here; ClueKind::doubled is 4
// and gives "double".
constexpr std::array<std::string_view, 10> kindNames{"text",     "split", "picture", "camera", "double",
                                                     "equation", "flag",  "map",     "shadow", "zoom"};

// Same order as PictureFolder, for the same reason.
constexpr std::array<std::string_view, 6> folderNames{"cam/", "flg/", "map/", "thel/", "equ/", "clz/"};

}  // namespace

std::string_view clueKindName(ClueKind kind) { return kindNames[static_cast<std::size_t>(kind)]; }

std::optional<ClueKind> clueKindNamed(std::string_view name) {
    for (const ClueKind kind : allClueKinds) {
        if (clueKindName(kind) == name) return kind;
    }
    // Names match exactly, so "Map" gives nullopt.
    return std::nullopt;
}

bool isPictureKind(ClueKind kind) { return kind != ClueKind::text && kind != ClueKind::split; }

bool inPictureFolder(std::string_view question, PictureFolder folder) {
    // The folder may stand anywhere in the path, not just at its start.
    return question.find(folderNames[static_cast<std::size_t>(folder)]) != std::string_view::npos;
}

bool isPictureQuestion(std::string_view question) {
    return question.find(".png") != std::string_view::npos || question.find(".jpg") != std::string_view::npos;
}

ClueKind clueKind(std::string_view question, bool hasSecondPicture, bool split) {
    // For a text question a second picture plays no part, and for a picture the split flag plays
    // none.
    if (!isPictureQuestion(question)) return split ? ClueKind::split : ClueKind::text;
    const auto in = [question](PictureFolder folder) { return inPictureFolder(question, folder); };
    if (in(PictureFolder::camera)) return ClueKind::camera;
    // An equation needs both pictures; "equ/3.png" alone falls through to a plain picture.
    if (hasSecondPicture) return in(PictureFolder::equation) ? ClueKind::equation : ClueKind::doubled;
    if (in(PictureFolder::map)) return ClueKind::map;
    if (in(PictureFolder::flag)) return ClueKind::flag;
    if (in(PictureFolder::shadow)) return ClueKind::shadow;
    if (in(PictureFolder::zoom)) return ClueKind::zoom;
    return ClueKind::picture;
}

ClueKind clueKind(const ClueRecord& record) {
    return clueKind(record.q, record.q2.has_value(), record.sp.value_or(false));
}
