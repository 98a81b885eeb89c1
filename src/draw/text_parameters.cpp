#include "draw/text_parameters.h"

#include <optional>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "latex/picture_reader.h"
#include "model/text_argument.h"
#include "screen/line_editor.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/screen_layout.h"
#include "screen/top_strip.h"

namespace pondra {
namespace {

constexpr int kEditRow = 12;
// The first row of the message area below the strip, and a row's height.
constexpr int kRefusalRow = 60;
constexpr int kRowHeight = 12;

const char* Prompt(const PictureObject& object) {
  if (object.Is<Text>()) return "Text:";
  if (object.Is<Put>()) return "Parameter f\x81r das PUT-Kommando:";  // code page 437: 0x81 is the u-umlaut
  if (object.Is<Box>()) return "BoxText:";
  return "";
}

// The object's text and, where it has one, its justification.
std::string& TextField(PictureObject& object) {
  if (Text* text = std::get_if<Text>(&object.shape)) return text->text;
  if (Box* box = std::get_if<Box>(&object.shape)) return box->text;
  return object.As<Put>().text;
}
std::string* JustificationField(PictureObject& object) {
  if (Text* text = std::get_if<Text>(&object.shape)) return &text->justification;
  if (Box* box = std::get_if<Box>(&object.shape)) return &box->justification;
  return nullptr;
}

constexpr Adjustment kHorizontal[] = {{"Left", 'l'}, {"Right", 'r'}, {"Center", 'c'}};
constexpr Adjustment kVertical[] = {{"Top", 't'}, {"Bottom", 'b'}, {"Center", 'c'}};

// One adjustment menu, for the letter at position index of the justification. False
// when the menu was cancelled; the letter is then as it was.
bool ChooseAdjustment(Editor& editor, std::string_view title, std::span<const Adjustment> adjustments,
                      std::string& justification, std::size_t index) {
  const char current = index < justification.size() ? justification[index] : '\0';
  // A letter of none of the three (only a file can hold one) starts on the first entry.
  int selection = 1;
  for (std::size_t entry = 0; entry < adjustments.size(); ++entry) {
    if (current == adjustments[entry].letter) selection = static_cast<int>(entry + 1);
  }
  const int chosen = ShowMenu(editor, title, LabelsOf(adjustments), selection);
  if (chosen == 0) return false;
  if (justification.size() <= index) justification.resize(index + 1, 'c');
  justification[index] = adjustments[static_cast<std::size_t>(chosen - 1)].letter;
  return true;
}

// Why the text is refused, in the message area below the strip, where the strip does not
// cover it; the strip is the viewport again afterwards.
void ShowRefusal(Editor& editor, const TopStrip& strip, std::string_view cause) {
  Raster& screen = editor.platform.Graphics();
  SelectMessageViewport(screen, editor.layout);
  const Viewport area = screen.GetViewport();
  screen.SetFillStyle(FillPattern::Solid, 0);
  screen.Bar(0, kRefusalRow, area.x2 - area.x1, kRefusalRow + kRowHeight - 1);
  screen.SetFillStyle(FillPattern::Solid, editor.layout.drawColor);
  const std::int16_t row = editor.messageRow;
  editor.messageRow = kRefusalRow;
  ShowMessage(editor, cause);
  editor.messageRow = row;
  strip.Select();
}

// The text, typed until TeX would read it back as one argument; one read from a file
// and left as it was is taken as it stands.
void EditText(Editor& editor, const TopStrip& strip, PictureObject& object, bool& cancelled) {
  Raster& screen = editor.platform.Graphics();
  screen.OutText(0, 0, Prompt(object));
  std::string& stored = TextField(object);
  std::string text = stored;
  for (;;) {
    EditLine(editor, kEditRow, text, kTextLength, cancelled);
    if (cancelled) return;
    const std::optional<std::string_view> refusal = text == stored ? std::nullopt : TextRefusal(text);
    if (!refusal) break;
    ShowRefusal(editor, strip, *refusal);
  }
  if (text.empty()) {
    if (object.Is<Text>()) cancelled = true;
    stored.clear();
    return;
  }
  // Stored at once: a later cancel in the adjustment menus does not take it back.
  stored = EditableText(text);
  if (const Put* put = std::get_if<Put>(&object.shape)) {
    // A parameter that draws an object the editor knows is that object, as it will be
    // when the file is read.
    if (std::optional<PictureObject> drawn = ObjectOfPutText(*put)) object = std::move(*drawn);
    return;
  }
  std::string& justification = *JustificationField(object);
  if (!ChooseAdjustment(editor, "HORIZONTAL ADJ.", kHorizontal, justification, 0) ||
      !ChooseAdjustment(editor, "VERTICAL. ADJ.", kVertical, justification, 1)) {
    cancelled = true;
  }
}

}  // namespace

std::span<const Adjustment> HorizontalAdjustments() { return kHorizontal; }
std::span<const Adjustment> VerticalAdjustments() { return kVertical; }

void EditTextParameters(Editor& editor, PictureObject& object, bool& cancelled) {
  {
    const TopStrip strip(editor);
    EditText(editor, strip, object, cancelled);
  }
  SelectDrawingArea(editor);
}

}  // namespace pondra
