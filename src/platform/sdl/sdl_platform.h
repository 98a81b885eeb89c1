#pragma once
// The platform in a window: the framebuffer shown at an integer scale, keys and mouse
// buttons from the window, the pointer's place over the screen (or, with the mouse
// captured, its motion as mickeys in relative mode). Waiting for input sleeps in the
// event queue instead of spinning.

#include <SDL.h>

#include <cstdint>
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
  bool OpenDisplay(const GraphicsMode& mode) override;
  void CloseDisplay() override;
  int Finish(int code) override;

 private:
  void Handle(const SDL_Event& event);
  // The screen pixel under a point of the window.
  std::pair<int, int> ScreenPixelAt(int windowX, int windowY) const;
  void Present(bool force);
  void DestroyWindow();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::uint64_t presentedVersion_ = 0;
  std::uint32_t lastPresentTicks_ = 0;
  int scale_ = 1;
  double mickeyRemainderX_ = 0.0;
  double mickeyRemainderY_ = 0.0;
  bool videoStarted_ = false;
};

}  // namespace pondra
