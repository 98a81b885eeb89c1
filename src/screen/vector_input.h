#pragma once
// A vector given by two points: the title, then "First point:" and "Second point:",
// as the dash length of a box, Copy, Move and Load Macro ask for it.

#include <optional>

#include "model/view_state.h"

namespace pondra {

struct Editor;

// From the first point to the second; empty when either was cancelled.
std::optional<WorldPoint> AskVector(Editor& editor, const char* title);

}  // namespace pondra
