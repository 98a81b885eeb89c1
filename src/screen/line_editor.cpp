/*
 * Edits a string in place on the graphics screen. A LineEditor holds the text by reference, a
 * 1-based position and the pixel cell of the cursor, and keeps all three in step as keys move or
 * change them. A change redraws only the text from the cursor on, first in colour 0 over the old
 * characters, then in the draw colour. The cursor underline is toggled off before each key and on
 * after it.
 */
#include "screen/line_editor.h"

#include "editor/editor.h"
#include "platform/keys.h"
#include "screen/pointer.h"

namespace pondra {
namespace {

constexpr int kCell = Raster::kCharSize;
constexpr int kRow = 12;

class LineEditor {
 public:
  LineEditor(Editor& editor, int row, std::string& text, std::size_t maxLength)
      : editor_(editor), screen_(editor.platform.Graphics()), text_(text), maxLength_(maxLength), cy_(row) {
    const Viewport& viewport = screen_.GetViewport();
    // This is the x of the last whole cell in the viewport: a viewport 640 pixels wide (x2 - x1 =
    // 639) gives (79 - 1) * 8 = 624.
    lastCell_ = ((viewport.x2 - viewport.x1) / kCell - 1) * kCell;
  }

  // Returns whether the user cancelled.
  bool Run() {
    screen_.SetColour(editor_.layout.drawColor);
    DrawTail(editor_.layout.drawColor);
    ToggleCursor();
    // From here on the cursor line is drawn in XOR mode, so every second ToggleCursor takes it
    // away again.
    screen_.SetWriteMode(WriteMode::Xor);
    bool cancelled = false;
    for (bool done = false; !done;) {
      if (editor_.platform.KeyPressed()) {
        const std::uint8_t key = editor_.platform.ReadKey();
        ToggleCursor();
        if (key == kEnterKey) {
          done = true;
        } else if (key == kEscapeKey) {
          done = cancelled = true;
        } else {
          Edit(key);
        }
        ToggleCursor();
      } else if (editor_.pointer.mousePresent) {
        // A click confirms or cancels; it changes no text.
        if (MouseReleases(editor_, MouseButton::Left) > 0) {
          done = true;
        } else if (MouseReleases(editor_, MouseButton::Right) > 0) {
          done = cancelled = true;
        }
      }
    }
    // Takes the cursor away before the write mode goes back to copy.
    ToggleCursor();
    screen_.SetWriteMode(WriteMode::Copy);
    return cancelled;
  }

 private:
  void Edit(std::uint8_t key) {
    if (IsEditableCharacter(key)) {
      Type(static_cast<char>(key));
    } else if (key == kBackspaceKey) {
      if (pos_ > 1) {
        Left();
        DeleteAtCursor();
      }
    } else if (key == kClearLineKey) {
      // Clear line moves the cursor to the start and draws the whole text over in colour 0 before
      // emptying it.
      ToStart();
      DrawTail(0);
      text_.clear();
    } else if (key == kExtendedKey) {
      switch (editor_.platform.ReadKey()) {
        case kLeftKey:
          if (pos_ > 1) Left();
          break;
        case kRightKey:
          // The cursor can move at most to pos size()+1, just behind the last character.
          if (pos_ <= text_.size()) Advance();
          break;
        case kInsertKey:
          insert_ = !insert_;
          break;
        case kDeleteKey:
          if (pos_ <= text_.size()) DeleteAtCursor();
          break;
        case kHomeKey:
          ToStart();
          break;
        case kEndKey:
          while (pos_ <= text_.size()) Advance();
          break;
        default:
          break;
      }
    }
  }

  void Type(char c) {
    const bool behindText = pos_ > text_.size();
    // At the maximum length the text takes nothing more: typing would lose a character.
    if ((insert_ || behindText) && text_.size() >= maxLength_) return;
    if (insert_) {
      DrawTail(0);
      text_.insert(pos_ - 1, 1, c);
      DrawTail(editor_.layout.drawColor);
    } else {
      if (behindText) {
        text_.push_back(c);
      } else {
        // The old character is drawn over in colour 0 before the new one takes its cell.
        WriteCell(cx_, cy_, text_[pos_ - 1], 0);
        text_[pos_ - 1] = c;
      }
      WriteCell(cx_, cy_, c, editor_.layout.drawColor);
    }
    Advance();
  }

  void DeleteAtCursor() {
    DrawTail(0);
    text_.erase(pos_ - 1, 1);
    DrawTail(editor_.layout.drawColor);
  }

  void Advance() {
    cx_ += kCell;
    ++pos_;
    // Passing lastCell_ wraps to x 0 on the next row, as DrawTail does; Left undoes this.
    if (cx_ > lastCell_) {
      cx_ = 0;
      cy_ += kRow;
    }
  }

  void ToStart() {
    while (pos_ > 1) Left();
  }

  void Left() {
    --pos_;
    cx_ -= kCell;
    if (cx_ < 0) {
      cx_ = lastCell_;
      cy_ -= kRow;
    }
  }

  // The text from the cursor on, wrapping like the cursor; the cursor stays.
  void DrawTail(int colour) {
    int x = cx_;
    int y = cy_;
    for (std::size_t i = pos_ - 1; i < text_.size(); ++i) {
      WriteCell(x, y, text_[i], colour);
      x += kCell;
      if (x > lastCell_) {
        x = 0;
        y += kRow;
      }
    }
  }

  void WriteCell(int x, int y, char c, int colour) {
    screen_.SetColour(colour);
    screen_.OutText(x, y, std::string(1, c));
    // The draw colour is restored so that the cursor line and other drawing keep using it.
    screen_.SetColour(editor_.layout.drawColor);
  }

  // The cursor is a line under its cell, drawn in XOR mode after the start.
  void ToggleCursor() { screen_.Line(cx_, cy_ + kCell, cx_ + kCell, cy_ + kCell); }

  Editor& editor_;
  Raster& screen_;
  std::string& text_;
  std::size_t maxLength_;
  std::size_t pos_ = 1;  // 1 is before the first character
  int cx_ = 0;
  int cy_;
  int lastCell_ = 0;
  bool insert_ = true;
};

}  // namespace

bool IsEditableCharacter(std::uint8_t code) {
  switch (code) {
    case 132:  // ä
    case 148:  // ö
    case 129:  // ü
    case 142:  // Ä
    case 153:  // Ö
    case 154:  // Ü
    case 225:  // ß
      return true;
    default:
      return code >= 32 && code <= 126;
  }
}

void EditLine(Editor& editor, int row, std::string& text, std::size_t maxLength, bool& cancelled) {
  // Cutting the text first means the editor starts within its limit.
  if (text.size() > maxLength) text.resize(maxLength);
  cancelled = LineEditor(editor, row, text, maxLength).Run();
}

}  // namespace pondra
