/*
 * Converts a written length into TeX points. It reads the number with the shared TeX number
 * reader, then matches the rest against a fixed table of points per unit.
 */
#include "latex/tex_units.h"

#include <array>

#include "latex/tex_number.h"

namespace pondra {
namespace {

struct Unit {
  std::string_view name;
  Extended points;
};

// The TeXbook's table; em and ex as Computer Modern at 10pt sets them.
constexpr std::array<Unit, 11> kUnits = {{
    {"pt", 1},
    {"bp", 72.27L / 72},
    {"mm", 72.27L / 25.4L},
    {"cm", 72.27L / 2.54L},
    {"in", 72.27L},
    {"pc", 12},
    {"dd", 1238.0L / 1157},
    {"cc", 12 * 1238.0L / 1157},
    {"sp", 1.0L / 65536},
    {"em", 10},
    {"ex", 4.30554L},
}};

}  // namespace

std::optional<Extended> PointsOf(std::string_view length) {
  const std::optional<TexNumber> number = ReadTexNumber(length);
  if (!number || !number->digits) return std::nullopt;
  const Extended value = number->value;
  // Only spaces are trimmed around the unit, and the match is exact and case-sensitive. For
  // example, "2.5 mm" gives 2.5 × 72.27 / 25.4 ≈ 7.113 pt.
  std::string_view unit = length.substr(number->length);
  while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
  while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
  for (const Unit& known : kUnits) {
    if (unit == known.name) return value * known.points;
  }
  return std::nullopt;
}

}  // namespace pondra
