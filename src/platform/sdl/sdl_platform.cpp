#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string_view>
#include <vector>

#include "platform/palette.h"
#include "platform/sdl/key_map.h"

namespace pondra {
namespace {

// An idle poll of the keyboard sleeps this long at most in the event queue: short
// enough that time-based behaviour (the idle redraw) keeps running, long enough that
// a program waiting for a key costs next to no processor time.
constexpr int kIdleWaitMilliseconds = 10;
// Frames are presented at most this often, about the rate of a display.
constexpr std::uint32_t kFrameMilliseconds = 16;
// Host pixels of relative motion give this many mickeys at a window scale of one, so
// that the drawing area's two mickeys a pixel follow the hand about one to one.
constexpr double kMickeysPerHostPixel = 2.0;
// The status line below the screen: one row of the 8x8 font with a margin, in screen
// pixels.
constexpr int kStatusHeight = 12;

// Copies a raster into a streaming texture of its size.
void CopyToTexture(const Raster& raster, SDL_Texture* texture) {
  void* texturePixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &texturePixels, &pitch) != 0) return;
  std::uint32_t colours[16];
  for (int i = 0; i <= raster.MaxColour() && i < 16; ++i) {
    const Rgb rgb = PaletteColour(raster.MaxColour(), i);
    colours[i] = 0xFF000000u | (std::uint32_t{rgb.red} << 16) | (std::uint32_t{rgb.green} << 8) | rgb.blue;
  }
  const std::uint8_t* source = raster.Pixels().data();
  for (int y = 0; y < raster.Height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(texturePixels) +
                                                 static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < raster.Width(); ++x) row[x] = colours[*source++ & 15];
  }
  SDL_UnlockTexture(texture);
}

// Without a window system SDL falls back to drivers that draw nowhere; a window nobody
// can see would leave the program waiting for input that cannot come. They count only
// when asked for by name.
bool ShowsWindows() {
  const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const bool invisible = driver == "offscreen" || driver == "dummy";
  return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

MouseButton ButtonOf(Uint8 button) { return button == SDL_BUTTON_RIGHT ? MouseButton::Right : MouseButton::Left; }

}  // namespace

SdlPlatform::SdlPlatform(TextStreams text, bool mouseAttached) : Platform(text, mouseAttached) {}

SdlPlatform::~SdlPlatform() {
  DestroyWindow();
  if (videoStarted_) SDL_Quit();
}

std::uint32_t SdlPlatform::TimeOfDayHundredths() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto hundredths =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  return static_cast<std::uint32_t>((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 100 + hundredths);
}

std::uint64_t SdlPlatform::Milliseconds() const { return SDL_GetTicks64(); }

void SdlPlatform::Delay(int milliseconds) {
  Present(true);
  SDL_Delay(static_cast<Uint32>(std::max(milliseconds, 0)));
}

bool SdlPlatform::OpenDisplay(const GraphicsMode& mode) {
  if (!videoStarted_) {
    // Warping gives relative motion from ordinary pointer events, which every X server
    // (also a virtual one) delivers.
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "1");
    // The editor answers the signals that end it; SDL would turn them into a close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    videoStarted_ = true;
  }
  if (!ShowsWindows()) return false;
  // Non-square pixels are stretched so that the picture looks as on its own display.
  shownHeight_ = mode.height * static_cast<double>(mode.yAspect) / mode.xAspect;
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  const double contentHeight = shownHeight_ + kStatusHeight;
  const double fits = std::min(usable.w * 0.95 / mode.width, usable.h * 0.95 / contentHeight);
  const int scale = std::max(1, static_cast<int>(fits));
  window_ = SDL_CreateWindow("Pondra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.width * scale,
                             static_cast<int>(std::lround(contentHeight * scale)), SDL_WINDOW_RESIZABLE);
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ == nullptr && window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, mode.width,
                                 mode.height);
    statusTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, mode.width,
                                       kStatusHeight);
  }
  if (texture_ == nullptr || statusTexture_ == nullptr) {
    DestroyWindow();
    return false;
  }
  statusLine_ = std::make_unique<Raster>(mode.width, kStatusHeight, mode.maxColour, 1, 1);
  statusShown_ = false;
  screenRect_ = SDL_Rect{};
  PlaceScreen();
  if (MousePresent() && !DesktopPointer()) SDL_SetRelativeMouseMode(SDL_TRUE);
  SDL_StartTextInput();
  presentedVersion_ = 0;
  return true;
}

void SdlPlatform::DestroyWindow() {
  if (statusTexture_ != nullptr) SDL_DestroyTexture(statusTexture_);
  statusTexture_ = nullptr;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

void SdlPlatform::CloseDisplay() {
  SDL_SetRelativeMouseMode(SDL_FALSE);
  SDL_StopTextInput();
  DestroyWindow();
}

int SdlPlatform::Finish(int code) {
  DestroyWindow();
  if (videoStarted_) SDL_Quit();
  videoStarted_ = false;
  return code;
}

void SdlPlatform::Present(bool force) {
  if (texture_ == nullptr || !GraphicsEverStarted()) return;
  const Raster& screen = *Screen();
  const std::uint32_t now = SDL_GetTicks();
  if (screen.Version() == presentedVersion_ && statusShown_) return;
  if (!force && now - lastPresentTicks_ < kFrameMilliseconds) return;
  if (screen.Version() != presentedVersion_) CopyToTexture(screen, texture_);
  if (!statusShown_) {
    statusLine_->ClearViewport();
    statusLine_->OutText(4, 2, Status());
    CopyToTexture(*statusLine_, statusTexture_);
    statusShown_ = true;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &screenRect_);
  SDL_RenderCopy(renderer_, statusTexture_, nullptr, &statusRect_);
  SDL_RenderPresent(renderer_);
  presentedVersion_ = screen.Version();
  lastPresentTicks_ = now;
}

void SdlPlatform::PlaceScreen() {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  width = std::max(width, 1);  // a window shrunk to nothing still has a scale
  height = std::max(height, 1);
  const int screenWidth = statusLine_->Width();
  const double contentHeight = shownHeight_ + kStatusHeight;
  // The largest whole scale at which the screen and its status line fit; below one,
  // the largest that fits, the screen's look kept.
  const double fits = std::min(width / static_cast<double>(screenWidth), height / contentHeight);
  scale_ = fits >= 1 ? std::floor(fits) : fits;
  const int shownWidth = static_cast<int>(std::lround(screenWidth * scale_));
  const int shownScreen = static_cast<int>(std::lround(shownHeight_ * scale_));
  const int shownStatus = static_cast<int>(std::lround(kStatusHeight * scale_));
  const SDL_Rect placed{(width - shownWidth) / 2, (height - shownScreen - shownStatus) / 2, shownWidth, shownScreen};
  statusRect_ = SDL_Rect{placed.x, placed.y + shownScreen, shownWidth, shownStatus};
  presentedVersion_ = 0;
  const bool same = placed.x == screenRect_.x && placed.y == screenRect_.y && placed.w == screenRect_.w &&
                    placed.h == screenRect_.h;
  if (same) return;
  screenRect_ = placed;
  LogLine("view " + std::to_string(placed.x) + " " + std::to_string(placed.y) + " " + std::to_string(placed.w) + " " +
          std::to_string(placed.h));
}

std::pair<int, int> SdlPlatform::ScreenPixelAt(int windowX, int windowY) const {
  const Raster& screen = *Screen();
  const auto pixel = [](int at, int start, int extent, int screenExtent) {
    return static_cast<int>(std::floor(static_cast<double>(at - start) * screenExtent / std::max(1, extent)));
  };
  return {pixel(windowX, screenRect_.x, screenRect_.w, screen.Width()),
          pixel(windowY, screenRect_.y, screenRect_.h, screen.Height())};
}

void SdlPlatform::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      RequestClose();
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F11) {
        if (event.key.repeat != 0) break;
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
      }
      if (const std::optional<MappedKey> key = MapKeyDown(event.key.keysym.sym, event.key.keysym.mod)) {
        if (key->extended) {
          QueueExtendedKey(key->code);
        } else {
          QueueKey(key->code);
        }
      }
      break;
    case SDL_TEXTINPUT:
      for (const char code : MapTextInput(event.text.text)) QueueKey(static_cast<std::uint8_t>(code));
      break;
    case SDL_MOUSEMOTION:
      if (DesktopPointer() && GraphicsEverStarted()) {
        const auto [x, y] = ScreenPixelAt(event.motion.x, event.motion.y);
        PointerAt(x, y);
      } else if (MousePresent()) {
        // The speeds differ across and up (two and three mickeys a pixel while drawing):
        // the vertical motion is scaled by their ratio, so that the hand moves the
        // pointer alike both ways.
        const double upward = static_cast<double>(Mouse().SpeedY()) / std::max(1, Mouse().SpeedX());
        mickeyRemainderX_ += event.motion.xrel * kMickeysPerHostPixel / scale_;
        mickeyRemainderY_ += event.motion.yrel * kMickeysPerHostPixel * upward / scale_;
        const double wholeX = std::trunc(mickeyRemainderX_);
        const double wholeY = std::trunc(mickeyRemainderY_);
        mickeyRemainderX_ -= wholeX;
        mickeyRemainderY_ -= wholeY;
        MoveMouse(static_cast<int>(wholeX), static_cast<int>(wholeY));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_MIDDLE) break;
      if (DesktopPointer() && GraphicsEverStarted()) {
        const auto [x, y] = ScreenPixelAt(event.button.x, event.button.y);
        PointerAt(x, y);
      }
      PressButton(ButtonOf(event.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_MIDDLE) ReleaseButton(ButtonOf(event.button.button));
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) presentedVersion_ = 0;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) PlaceScreen();
      break;
    default:
      break;
  }
}

void SdlPlatform::Pump(InputRead read) {
  if (!videoStarted_) {
    // Before the window opens the keyboard is the terminal's; nothing arrives here.
    if (read == InputRead::KeyWait) SDL_Delay(kIdleWaitMilliseconds);
    return;
  }
  SDL_Event event;
  bool any = false;
  while (SDL_PollEvent(&event)) {
    Handle(event);
    any = true;
  }
  const bool waiting = (read == InputRead::KeyTest || read == InputRead::KeyWait) && !any && !KeysWaiting();
  Present(waiting);
  if (waiting && SDL_WaitEventTimeout(&event, read == InputRead::KeyWait ? 100 : kIdleWaitMilliseconds)) {
    Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
  }
}

}  // namespace pondra
