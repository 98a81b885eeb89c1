#pragma once
// A drawing of many mixed objects, the same on every machine for the same seed: 40 %
// free-slope lines 5 to 100 units long, 15 % each framed boxes with a text, texts,
// circles 4 to 60 units across and Bezier curves spanning up to 20 units, over an area
// of 200 x 200 units (in emTeX mode, 20 000 objects take some 109 000 \emline lines). Its
// coordinates have two decimals, so that the file gives them back exactly. The tests
// and the benchmarks measure how large a picture TeX can take with it.

#include <cmath>
#include <random>

#include "model/picture_object.h"

namespace pondra::testing {

inline void AppendMixedDrawing(ObjectList& objects, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> hundredths(0, 20000);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto coordinate = [&] { return hundredths(random) / 100.0L; };
  const auto twoDecimals = [](long double value) { return std::nearbyint(value * 100) / 100; };
  for (int i = 0; i < count; ++i) {
    PictureObject object;
    const int kind = percent(random);
    object.x = coordinate();
    object.y = coordinate();
    if (kind < 40) {
      const long double length = 5 + 95 * unit(random);
      const long double angle = 2 * 3.14159265358979323846L * unit(random);
      object.kind = ObjectKind::Line;
      object.anySlope = true;
      object.x2 = twoDecimals(object.x + length * std::cos(angle));
      object.y2 = twoDecimals(object.y + length * std::sin(angle));
    } else if (kind < 55) {
      object.kind = ObjectKind::Box;
      object.x2 = twoDecimals(5 + 25 * unit(random));
      object.y2 = twoDecimals(5 + 10 * unit(random));
      object.SetText("box");
      object.justification = "cc";
    } else if (kind < 70) {
      object.kind = ObjectKind::Text;
      object.SetText("label");
      object.justification = "lb";
    } else if (kind < 85) {
      object.kind = ObjectKind::Circle;
      object.radius = twoDecimals((4 + 56 * unit(random)) / 2);
    } else {
      const auto near = [&](long double from) { return twoDecimals(from - 10 + 20 * unit(random)); };
      object.kind = ObjectKind::Bezier;
      object.x2 = near(object.x);
      object.y2 = near(object.y);
      object.x3 = near(object.x);
      object.y3 = near(object.y);
      object.pointCount = BezierPointCount(object);
    }
    objects.push_back(std::move(object));
  }
}

}  // namespace pondra::testing
