// The kinds of clue and the one rule that tells them from a clue's question, second picture and
// split flag: the puzzle screen shows a clue by it, the content tools count and check by it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

struct ClueRecord;

enum class ClueKind { text, split, picture, camera, doubled, equation, flag, map, shadow, zoom };

inline constexpr std::array<ClueKind, 10> allClueKinds{
    ClueKind::text,     ClueKind::split, ClueKind::picture, ClueKind::camera, ClueKind::doubled,
    ClueKind::equation, ClueKind::flag,  ClueKind::map,     ClueKind::shadow, ClueKind::zoom};

// The names the clue bank uses: "text", "split", "picture", "camera", "double", "equation",
// "flag", "map", "shadow", "zoom".
std::string_view clueKindName(ClueKind kind);
std::optional<ClueKind> clueKindNamed(std::string_view name);

bool isPictureKind(ClueKind kind);

// The picture folders that give a picture clue its kind, named in its path ("cam/12.png").
enum class PictureFolder { camera, flag, map, shadow, equation, zoom };
bool inPictureFolder(std::string_view question, PictureFolder folder);
// A question that is a picture path (".png" or ".jpg") rather than a text.
bool isPictureQuestion(std::string_view question);

// A text is split or plain. A picture is, first match wins: camera; with a second picture an
// equation (in the equation folder) or else doubled; map, flag, shadow, zoom by its folder;
// else a plain picture.
ClueKind clueKind(std::string_view question, bool hasSecondPicture, bool split);
ClueKind clueKind(const ClueRecord& record);
