#include "platform/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace pondra {
namespace {

constexpr int kLargestUnit = 32767;

std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }

}  // namespace

void MouseDriver::Reset() {
  rangeMin_ = {0, 0};
  rangeMax_ = {kLargestUnit, kLargestUnit};
  position_ = {kUnitsPerCell, kUnitsPerCell};
  speedX_ = 8;
  speedY_ = 16;
  remainderX_ = 0;
  remainderY_ = 0;
  down_ = {};
  releases_ = {};
}

int MouseDriver::Clamp(int value, int low, int high) const { return std::clamp(value, low, high); }

void MouseDriver::SetPosition(int x, int y) {
  position_ = {x, y};
  remainderX_ = 0;
  remainderY_ = 0;
}

void MouseDriver::MoveTo(int x, int y) {
  position_ = {Clamp(x, rangeMin_.x, rangeMax_.x), Clamp(y, rangeMin_.y, rangeMax_.y)};
}

void MouseDriver::SetRanges(int minX, int minY, int maxX, int maxY) {
  if (minX > maxX) std::swap(minX, maxX);
  if (minY > maxY) std::swap(minY, maxY);
  rangeMin_ = {minX, minY};
  rangeMax_ = {maxX, maxY};
  position_ = {Clamp(position_.x, minX, maxX), Clamp(position_.y, minY, maxY)};
}

void MouseDriver::SetSpeed(int h, int v) {
  // A speed below one mickey would divide by zero; the slowest real speed is one.
  speedX_ = std::max(h, 1);
  speedY_ = std::max(v, 1);
  remainderX_ = 0;
  remainderY_ = 0;
}

MouseReleaseCount MouseDriver::TakeReleases(MouseButton button) {
  MouseReleaseCount& releases = releases_[Index(button)];
  const MouseReleaseCount taken = releases;
  releases.count = 0;
  return taken;
}

void MouseDriver::Motion(int mickeysX, int mickeysY) {
  // Mickeys times eight over the speed gives mouse units; what does not make a whole
  // unit is kept, so slow motion adds up instead of getting lost.
  remainderX_ += static_cast<long>(mickeysX) * kUnitsPerCell;
  remainderY_ += static_cast<long>(mickeysY) * kUnitsPerCell;
  const long unitsX = remainderX_ / speedX_;
  const long unitsY = remainderY_ / speedY_;
  remainderX_ -= unitsX * speedX_;
  remainderY_ -= unitsY * speedY_;
  const long x = std::clamp(position_.x + unitsX, long{rangeMin_.x}, long{rangeMax_.x});
  const long y = std::clamp(position_.y + unitsY, long{rangeMin_.y}, long{rangeMax_.y});
  position_ = {static_cast<int>(x), static_cast<int>(y)};
}

void MouseDriver::Press(MouseButton button) { down_[Index(button)] = true; }

void MouseDriver::Release(MouseButton button) {
  // A release whose press went elsewhere (before the window had the mouse) is no click.
  if (!std::exchange(down_[Index(button)], false)) return;
  MouseReleaseCount& releases = releases_[Index(button)];
  ++releases.count;
  releases.lastRelease = position_;
}

}  // namespace pondra
