#pragma once

#include <string>

namespace engine {

// The calls that led here, innermost first, one a line. For the log.
std::string CallStack();

} // namespace engine
