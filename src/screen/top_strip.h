#pragma once
// The strip across the top of the screen, over the drawing area, the frame and the
// message area, where the text dialogue and the report of a syntax error stand.

#include "platform/raster.h"

namespace pondra {

struct Editor;

// While it lives the strip is the viewport, cleared and ruled off below; afterwards the
// screen beneath is back as it was, and the strip is the viewport still.
class TopStrip {
 public:
  explicit TopStrip(Editor& editor);
  ~TopStrip();
  TopStrip(const TopStrip&) = delete;
  TopStrip& operator=(const TopStrip&) = delete;

  // The strip as the viewport again, after a message shown beside it.
  void Select() const;

 private:
  Editor& editor_;
  Image covered_;
};

}  // namespace pondra
