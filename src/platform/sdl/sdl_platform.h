#pragma once
// The platform in a window: the framebuffer and the status line below it shown at the
// largest integer scale the window holds, centred, whatever its size (F11 switches full
// screen); keys and mouse buttons from the window, the pointer's place over the screen
// (or, with the mouse captured, its motion as mickeys in relative mode). Waiting for
// input sleeps in the event queue instead of spinning.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/platform.h"

namespace pondra {

class SdlPlatform : public Platform {
 public:
  SdlPlatform(TextStreams text, bool mouseAttached);
  ~SdlPlatform() override;

  std::uint32_t TimeOfDayHundredths() override;
  void Delay(int milliseconds) override;
  std::uint64_t Milliseconds() const override;

 protected:
  void Pump(InputRead read) override;
  void PumpWhileBusy() override { Pump(InputRead::MouseOther); }
  bool OpenDisplay(const GraphicsMode& mode) override;
  void CloseDisplay() override;
  int Finish(int code) override;
  void StatusChanged() override { statusShown_ = false; }

 private:
  void Handle(const SDL_Event& event);
  // The screen's place in the window for the window's size now, logged when it changes.
  void PlaceScreen();
  // The screen pixel under a point of the window.
  std::pair<int, int> ScreenPixelAt(int windowX, int windowY) const;
  void Present(bool force);
  void DestroyWindow();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* statusTexture_ = nullptr;
  std::unique_ptr<Raster> statusLine_;
  std::uint64_t presentedVersion_ = 0;
  bool statusShown_ = false;  // the status line's texture shows the status
  std::uint32_t lastPresentTicks_ = 0;
  double shownHeight_ = 0;  // the screen's height as shown at scale one, non-square pixels stretched
  SDL_Rect screenRect_{};   // where the screen sits in the window
  SDL_Rect statusRect_{};
  double scale_ = 1;
  double mickeyRemainderX_ = 0.0;
  double mickeyRemainderY_ = 0.0;
  bool videoStarted_ = false;
};

}  // namespace pondra
