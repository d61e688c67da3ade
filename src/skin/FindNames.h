#pragma once

#include "Layout.h"

// The object names of the find box and its controls.
namespace FindNames {

inline constexpr ControlName frmFind{"frmFind"};
inline constexpr ControlName txtFind{"TxtFind"};
inline constexpr ControlName listFind{"ListFind"};
inline constexpr ControlName labFindNote{"LabFindNote"};

} // namespace FindNames
