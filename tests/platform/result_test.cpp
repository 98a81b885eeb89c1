#include "platform/result.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace pondra {
namespace {

// The row under "Error, ENTER !": the cause in a few words, from the system's error
// number, or Pondra's own where it refused on its own account.
TEST(ResultTest, TheCauseOfAFailureInAFewWords) {
  const std::pair<Failure, const char*> cases[] = {
      {SystemFailure("write", "a.pic", EROFS), "read-only"},
      {Failure{EROFS, "cannot write a.pic: the file is read-only"}, "read-only"},
      {SystemFailure("write", "a.pic", ENOSPC), "no space left"},
      {SystemFailure("write", "a.pic", EDQUOT), "no space left"},
      {SystemFailure("write", "a.pic", EFBIG), "no space left"},
      {SystemFailure("open", "a", EISDIR), "is a folder"},
      {SystemFailure("open", "a.pic", ENOENT), "not found"},
      {SystemFailure("open", "x/a.pic", ENOTDIR), "not found"},
      {SystemFailure("open", "a.pic", EACCES), "no permission"},
      {SystemFailure("delete", "a.pbk", EPERM), "no permission"},
      {Failure{EINVAL, "cannot write *.pic: a file name cannot hold * or ?", "* or ? in the name"}, "* or ? in the name"},
      {SystemFailure("write", "a.pic", EIO), "input/output error"},
  };
  for (const auto& [failure, cause] : cases) EXPECT_EQ(CauseOf(failure), cause) << failure.message;
}

}  // namespace
}  // namespace pondra
