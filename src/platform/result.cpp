#include "platform/result.h"

#include <cstring>

namespace pondra {

Failure SystemFailure(const std::string& action, const std::string& what, int systemError) {
  return Failure{systemError, "cannot " + action + " " + what + ": " + std::strerror(systemError)};
}

}  // namespace pondra
