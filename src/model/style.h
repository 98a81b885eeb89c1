#pragma once
// How an object is drawn besides its shape: its colour, line thickness and dash. The
// file of today states none of them for a single object, so a style is empty and every
// object draws in the picture's document's.

namespace pondra {

struct Style {
  bool operator==(const Style&) const = default;
};

}  // namespace pondra
