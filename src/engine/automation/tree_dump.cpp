/*
 * Builds the JSON from the live display tree. The stage function gathers the facts that hold for
 * the whole screen, then hands the root to the object function, which calls itself for the
 * children of a group, so the JSON nests as the tree does. Turning the result into text is a
 * separate last step, so a caller can still change the document before that.
 */
#include "engine/automation/tree_dump.h"

#include <cmath>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// A tenth of a unit is finer than any layout needs, and keeps the lines short.
double rounded(float value) { return std::round(static_cast<double>(value) * 10) / 10; }

}  // namespace

nlohmann::json dumpObject(const DisplayObject& object) {
    nlohmann::json node;
    node["type"] = nodeTypeName(object.type());
    if (!object.name.empty()) node["name"] = object.name;
    if (object.type() == NodeType::text) node["text"] = static_cast<const Text&>(object).text();
    if (object.type() == NodeType::image) node["image"] = static_cast<const Image&>(object).path();
    const Bounds bounds = object.contentBounds();
    // An object with empty bounds gets no "bounds" key, so readers must allow for its absence.
    if (!bounds.empty()) {
        node["bounds"] = {{"x", rounded(bounds.xMin)},
                          {"y", rounded(bounds.yMin)},
                          {"width", rounded(bounds.width())},
                          {"height", rounded(bounds.height())}};
    }
    // Visibility takes the parents into account but alpha is the object's own: a child at 1 inside
    // a group at 0.5 is still written as 1. Rounding to tenths also writes an alpha of 0.04 as 0.
    node["visible"] = object.worldVisible();
    node["alpha"] = rounded(object.alpha);
    if (object.type() == NodeType::group) {
        auto& children = node["children"] = nlohmann::json::array();
        for (const auto& child : static_cast<const Group&>(object).children()) {
            // Objects removed during the current step stay in the tree until it ends, so they are
            // left out here.
            if (!child->isRemoved()) children.push_back(dumpObject(*child));
        }
    }
    return node;
}

std::string dumpText(const nlohmann::json& dump) {
    // An indent of -1 keeps everything on one line, and the false leaves non-ASCII characters
    // unescaped.
    return dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json dumpStage(Stage& stage) {
    nlohmann::json document;
    const std::string scene = stage.scenes().currentSceneName();
    const std::string overlay = stage.scenes().overlayName();
    document["scene"] = scene.empty() ? nlohmann::json(nullptr) : nlohmann::json(scene);
    document["overlay"] = overlay.empty() ? nlohmann::json(nullptr) : nlohmann::json(overlay);
    document["content"] = {{"width", rounded(stage.contentWidth())},
                           {"height", rounded(stage.contentHeight())}};
    document["time"] = stage.clock().now();
    document["tree"] = dumpObject(stage.root());
    return document;
}

}  // namespace engine
