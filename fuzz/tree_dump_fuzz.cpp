// The tree dump carries names, texts and image paths that come from content and remote
// configuration: any bytes there must still give one line of JSON.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/automation/tree_dump.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input is a list of nodes separated by '\n': the first byte of each picks its kind (and
    // whether the next ones go inside it), the rest is its name, text or path.
    engine::Group root;
    engine::Group* parent = &root;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (int count = 0; !rest.empty() && count < 64; ++count) {
        const std::string_view node = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), node.size() + 1));
        if (node.empty()) continue;
        const std::string body(node.substr(1));
        engine::DisplayObject* added = nullptr;
        switch (static_cast<unsigned char>(node[0]) % 4) {
            case 0: added = &parent->add<engine::Rect>(float(body.size()), 10.f); break;
            case 1: added = &parent->add<engine::Image>(body, 10.f, 10.f); break;
            case 2: added = &parent->add<engine::Text>(body); break;
            case 3: parent = &parent->add<engine::Group>(); added = parent; break;
        }
        added->name = body;
        added->alpha = float(node.size() % 7) / 3;
    }
    const std::string line = engine::dumpText(engine::dumpObject(root));
    if (line.find('\n') != std::string::npos) __builtin_trap();
    return 0;
}
