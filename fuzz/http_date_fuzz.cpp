// A clock server's Date header and a configured date are any text; a date that parses must
// convert to local time without overflow.
#include <chrono>
#include <cstdint>
#include <string_view>

#include "config/comm_datetime_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto utc = comm::DateTimeUtils::parseHttpDate(text))
        (void)comm::DateTimeUtils::toLocal(date::floor<std::chrono::milliseconds>(*utc));
    (void)comm::DateTimeUtils::parseConfigDate(text);
    return 0;
}
