/*
 * Builds a failure's user message from a system error number, and turns any failure back into a
 * short cause: Pondra's own cause first, then fixed words for a few error numbers, else the
 * system's text.
 */
#include "platform/result.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace pondra {

Failure SystemFailure(const std::string& action, const std::string& what, int systemError) {
  return Failure{systemError, "cannot " + action + " " + what + ": " + std::strerror(systemError)};
}

std::string CauseOf(const Failure& failure) {
  if (!failure.cause.empty()) return failure.cause;
  switch (failure.systemError) {
    case EROFS: return "read-only";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "no space left";
    case EISDIR: return "is a folder";
    case ENOENT:
    case ENOTDIR: return "not found";
    case EACCES:
    case EPERM: return "no permission";
    default: break;
  }
  std::string words = std::strerror(failure.systemError);
  // Lowered so the system's words read like the fixed causes above; an empty text is left as it
  // is.
  if (!words.empty()) words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
  return words;
}

}  // namespace pondra
