/*
 * Runs one preview job in two stages that the caller advances by polling: the TeX engine first,
 * then the rendering of the PDF's first page on a single renderer thread shared by all jobs. Once
 * typesetting gives a PDF path, Poll posts a task that fills outcome_ and then sets rendered_. A
 * later Poll hands outcome_ over, cancels the engine and drops the exit guard. The destructor
 * waits for a posted render, because the task writes into the job.
 */
#include "typesetting/page_job.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace pondra {
namespace {

// One thread renders every page, one after another, for the program's whole run: it is
// never joined, as the PDF library's state for it must stay with it.
class PageRenderer {
 public:
  static PageRenderer& Instance() {
    static PageRenderer* const renderer = new PageRenderer;
    return *renderer;
  }

  void Post(std::function<void()> task) {
    {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
  }

 private:
  PageRenderer() { std::thread([this] { Run(); }).detach(); }

  [[noreturn]] void Run() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wakeups. The task runs after the lock is released, so Post
        // never waits behind a render.
        wake_.wait(lock, [this] { return !tasks_.empty(); });
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace

PageJob::~PageJob() {
  // The render under way writes into this job.
  if (rendering_) rendered_.wait(false);
  typesetting_.Cancel();
}

Result PageJob::Start(const PreviewSource& source, const std::string& pictureFolder, int width, int height) {
  width_ = width;
  height_ = height;
  // The guard is kept only while the job runs, and is reset on every path where running_ becomes
  // false.
  guard_.emplace(platform_, [this] { typesetting_.Cancel(); });
  Result started = typesetting_.Start(source, pictureFolder);
  running_ = static_cast<bool>(started);
  if (!running_) guard_.reset();
  return started;
}

std::optional<PageOutcome> PageJob::Poll() {
  if (!running_) return std::nullopt;
  if (!rendering_) {
    std::optional<TypesetOutcome> typeset = typesetting_.Outcome();
    if (!typeset) return std::nullopt;
    if (!typeset->error.empty()) {
      running_ = false;
      typesetting_.Cancel();
      guard_.reset();
      return PageOutcome{.error = std::move(typeset->error)};
    }
    rendering_ = true;
    // The PDF lives in typesetting_'s folder, which is removed only once rendered_ is true or the
    // destructor's wait ends.
    PageRenderer::Instance().Post([this, pdf = std::move(typeset->pdf)] {
      if (const Result rendered = RenderFirstPage(pdf, width_, height_, outcome_.page); !rendered) {
        outcome_ = PageOutcome{.error = "page not shown: " + CauseOf(rendered.failure())};
      }
      // This is set only after outcome_ is written, so a Poll that sees true reads a finished
      // outcome.
      rendered_.store(true);
      rendered_.notify_all();
    });
    return std::nullopt;
  }
  if (!rendered_.load()) return std::nullopt;
  running_ = false;
  typesetting_.Cancel();
  guard_.reset();
  return std::move(outcome_);
}

}  // namespace pondra
