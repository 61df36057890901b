// The ten kinds of clue the puzzle screen tells apart, by the names the clue bank uses, and the
// kind the game sees in a clue record.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/puzzle_database.h"

namespace content {

enum class ClueKind { text, split, picture, camera, doubled, equation, flag, map, shadow, zoom };

inline constexpr std::array<ClueKind, 10> kAllKinds{
    ClueKind::text,     ClueKind::split, ClueKind::picture, ClueKind::camera, ClueKind::doubled,
    ClueKind::equation, ClueKind::flag,  ClueKind::map,     ClueKind::shadow, ClueKind::zoom};

// "text", "split", "picture", "camera", "double", "equation", "flag", "map", "shadow", "zoom".
std::string_view kindName(ClueKind kind);
std::optional<ClueKind> kindNamed(std::string_view name);

bool isPictureKind(ClueKind kind);

// Read with the game's own clue predicates (picture folder, second picture, split flag) in the
// order the puzzle screen tries them: camera, equation, doubled, map, flag, shadow, zoom.
ClueKind kindOf(const ClueRecord& clue);

}  // namespace content
