#pragma once
// The switch that rewrites the checked-in goldens (expected screens and files) from what
// the program makes, instead of comparing: PONDRA_UPDATE_GOLDEN=1. Under CI (CI=true) it
// is an error, so that it can never turn a check green there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace pondra::testing {

inline bool UpdatingGolden() {
  const char* update = std::getenv("PONDRA_UPDATE_GOLDEN");
  if (update == nullptr || std::string_view(update) != "1") return false;
  const char* ci = std::getenv("CI");
  if (ci != nullptr && std::string_view(ci) == "true") {
    ADD_FAILURE() << "PONDRA_UPDATE_GOLDEN=1 under CI=true: goldens are compared there, never rewritten";
    return false;
  }
  return true;
}

}  // namespace pondra::testing
