// The bytes of a small real PNG picture, for tests that serve or write pictures.
#pragma once

#include <string>

namespace testing_support {

// A width × height PNG of one colour.
std::string pngBytes(int width = 4, int height = 3);

}  // namespace testing_support
