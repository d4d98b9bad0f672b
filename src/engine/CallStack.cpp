/*
 * Captures up to 32 return addresses and writes their symbols as lines of text.
 */
#include "engine/CallStack.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace engine {

std::string CallStack() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The names share one allocation, so freeing the array frees them too.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string text;
    // Frame 0 is this function.
    for (int i = 1; names && i < count; ++i)
        text.append(names[i]).append("\n");
    return text;
}

} // namespace engine
