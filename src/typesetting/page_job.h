#pragma once
// The typeset page made in the background: the engine runs as a child process and the
// page is rendered on the renderer's own thread, which lives as long as the program (the
// PDF library keeps state for each thread that renders), so that the editor answers the
// user while either works. A job sets one picture at one view; it is looked at until its page or its
// error comes, or dropped. A job dropped while its page renders lets the render finish
// unseen before it goes.

#include <atomic>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/result.h"
#include "typesetting/pdf_page.h"
#include "typesetting/preview_cache.h"
#include "typesetting/preview_typesetting.h"

namespace pondra {

struct PageOutcome {
  GreyImage page{};     // no pixels where it failed
  std::string error{};  // why: TeX's first error, a render's failure
};

class PageJob {
 public:
  explicit PageJob(Platform& platform) : platform_(platform) {}
  ~PageJob();
  PageJob(const PageJob&) = delete;
  PageJob& operator=(const PageJob&) = delete;

  // Starts the engine on the source; the page is rendered at width x height pixels.
  Result Start(const PreviewSource& source, const std::string& pictureFolder, int width, int height);
  // Nothing while the job runs; then its outcome, once.
  std::optional<PageOutcome> Poll();
  // Whether its page is being rendered: a job dropped then is kept until the render ends.
  bool Rendering() const { return running_ && rendering_ && !rendered_.load(); }

 private:
  Platform& platform_;
  PreviewTypesetting typesetting_;
  std::optional<ExitStepGuard> guard_;  // the engine and its folder go on every way out
  int width_ = 0;
  int height_ = 0;
  bool running_ = false;
  bool rendering_ = false;
  std::atomic<bool> rendered_ = false;
  PageOutcome outcome_;
};

}  // namespace pondra
