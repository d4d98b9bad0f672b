#pragma once

#include "engine/Strings.h"

#include <cstdlib>

// The tests of this folder run a small share of their work, unless an environment variable asks for more.
inline int Share(const char* variable, int usual) {
    const char* asked = std::getenv(variable);
    return asked ? engine::ParseInt(asked).value() : usual;
}
