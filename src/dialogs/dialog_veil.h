// The dimmed screen behind a dialog: it covers the whole content area and takes every touch and
// tap while the dialog wants them, so nothing underneath answers.
#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/rect.h"

namespace dialogs {

// `swallowing` is read at each touch; it must outlive the veil (a member of the dialog's scene).
engine::Rect& addVeil(engine::Group& view, float width, float height, const std::string& name,
                      float alpha, const bool& swallowing);

}  // namespace dialogs
