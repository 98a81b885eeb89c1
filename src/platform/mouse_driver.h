#pragma once
// The mouse driver: the position in mouse units (eight to a pointer cell), kept within
// the set ranges, motion converted from mickeys at the set speed, and release counts
// per button with the place of the last release. Both backends feed it raw events.

#include <array>

namespace pondra {

enum class MouseButton { Left = 0, Right = 1 };

struct MousePoint {
  int x = 0;
  int y = 0;
};

struct MouseReleaseCount {
  int count = 0;
  MousePoint lastRelease;  // where the button was last released
};

class MouseDriver {
 public:
  static constexpr int kUnitsPerCell = 8;

  MouseDriver() { Reset(); }

  // Back to the start state: the pointer on cell (1, 1), no ranges, default speed,
  // no releases counted.
  void Reset();

  MousePoint Position() const { return position_; }
  // Puts the mouse exactly there, even outside the ranges: the first motion brings it in.
  void SetPosition(int x, int y);
  // Moves the mouse there as a hand would, held within the ranges.
  void MoveTo(int x, int y);
  // Ranges in mouse units; the position is held inside them from now on.
  void SetRanges(int minX, int minY, int maxX, int maxY);
  // h mickeys move the mouse one pointer cell horizontally, v mickeys vertically.
  void SetSpeed(int h, int v);
  int SpeedX() const { return speedX_; }
  int SpeedY() const { return speedY_; }
  // Returns and clears the count of releases of the button since the previous call.
  MouseReleaseCount TakeReleases(MouseButton button);
  // Whether a release of either button waits to be taken.
  bool ReleasesWaiting() const { return releases_[0].count > 0 || releases_[1].count > 0; }

  // Raw events from a backend.
  void Motion(int mickeysX, int mickeysY);
  void Press(MouseButton button);
  void Release(MouseButton button);

 private:
  int Clamp(int value, int low, int high) const;

  MousePoint position_;
  MousePoint rangeMin_;
  MousePoint rangeMax_;
  int speedX_ = 8;
  int speedY_ = 16;
  long remainderX_ = 0;  // motion not yet worth a whole mouse unit, in mickeys·8
  long remainderY_ = 0;
  std::array<bool, 2> down_{};
  std::array<MouseReleaseCount, 2> releases_{};
};

}  // namespace pondra
