#pragma once
// Copy and Move in the Edit menu: the picked objects, a moving vector from two points and,
// for Copy, the number of copies.

namespace pondra {

struct Editor;

// A copy result that would make the picture larger than this many objects is refused:
// a large pick times a count of up to 32 767 could ask for billions.
inline constexpr long kMostObjects = 1'000'000;

// Copy (copy) or Move. A cancel at any prompt unpicks and changes nothing; a count that is
// no whole number, is below 1, or asks for more than kMostObjects is reported with
// "Error, ENTER !" and makes no copies.
void CopyMoveCommand(Editor& editor, bool copy);

}  // namespace pondra
