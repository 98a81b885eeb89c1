#pragma once
// An editor on a headless platform, driven by a script string, with its text screen and
// errors captured: the usual stage of the editor's tests.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "history/picture_history.h"
#include "platform/headless/headless_platform.h"

namespace pondra::testing {

class EditorStage {
 public:
  explicit EditorStage(const std::string& script = "", std::vector<std::string> arguments = {},
                       bool mouse = true, std::string programPath = "/nonexistent/pondra")
      : script_(script) {
    HeadlessConfig config;
    config.script = &script_;
    config.mouseAttached = mouse;
    config.text = TextStreams{&textIn, &textOut};
    config.errors = &errors;
    platform = std::make_unique<HeadlessPlatform>(std::move(config));
    editor = std::make_unique<Editor>(*platform, std::move(arguments), std::move(programPath));
  }

  std::istringstream textIn;
  std::ostringstream textOut;
  std::ostringstream errors;
  std::unique_ptr<HeadlessPlatform> platform;
  std::unique_ptr<Editor> editor;

 private:
  std::istringstream script_;
};

// The picture becomes the editor's, with a history of its own; the objects at the
// indices given are picked, in a step of their own.
inline void PlacePicture(Editor& editor, Picture picture, const std::vector<std::size_t>& picked = {}) {
  ReplacePicture(editor, std::move(picture));
  if (picked.empty()) return;
  const StepScope step(editor, "Pick");
  for (const std::size_t index : picked) SetPicked(editor, index, true);
}

}  // namespace pondra::testing
