// An automation script is any text: every line is a command, nothing or an error.
#include <cstdint>
#include <string_view>

#include "engine/automation/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::parseScriptLine(text, 1);
    const auto source = engine::ScriptSource::fromText(text);
    while (source->next()) {
    }
    if (source->error()) (void)source->error()->describe();
    return 0;
}
