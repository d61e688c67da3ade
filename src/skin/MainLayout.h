#pragma once

#include "Layout.h"

// The main window's layout from the skin's picture sizes, every rule in the order the
// window is dressed, so later rules read the places of earlier ones.
namespace MainLayout {

constexpr int windowWidth = 5925;
constexpr int windowHeight = 5450;
// The status line (LabMsg) starts this far left of the bottom bar's middle piece, under its
// left piece; MainWindow indents its text by as much.
constexpr int statusLineOverlap = 160;

Layout of(const SkinSizes& pictures);

} // namespace MainLayout
