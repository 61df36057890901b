// A remote configuration value is any text: reading it gives a value or the fallback.
#include <cstdint>
#include <string>
#include <string_view>

#include "config/remote_config_source.h"
#include "storage/json_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const nlohmann::json value = comm::readRemoteValue(text, 7, &problem);
    (void)comm::encodeJson(value);
    (void)comm::intOf(value);
    (void)comm::numberOf(value);
    return 0;
}
