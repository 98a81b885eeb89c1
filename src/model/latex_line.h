#pragma once
// The members of a LaTeX \line or \vector that must agree with its end points: the end
// lies on the slope pair, and the length is LaTeX's length argument.

#include "model/picture_object.h"

namespace pondra {

// LaTeX's length argument: the horizontal extent, or the vertical one for a vertical
// line.
Extended LatexLength(const Line& line);

// Ends the line, going from (x, y) toward (towardX, towardY), on its slope pair: in that
// point's column, or in its row for slopes steeper than 45 degrees; a line without a
// slope pair stays level. Sets the length to match.
void EndOnSlope(Line& line, Point toward);

}  // namespace pondra
