#pragma once

#include "skin/Layout.h"

#include <ostream>

// Control names in test messages and traces.
inline std::ostream& operator<<(std::ostream& out, ControlName name) {
    return out << name.latin1();
}
