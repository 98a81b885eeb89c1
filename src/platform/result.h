#pragma once
// The result of an operation that can fail: success, or the failure with its cause, kept
// as the system reported it so that the user can be told why. It must be looked at:
// a failure dropped unseen is a file the user believes written.

#include <optional>
#include <string>
#include <utility>

namespace pondra {

// Why an operation failed: the system's error number (0 where Pondra refused on its own
// account, without asking the system), and what failed, as a sentence for the user:
// "cannot write /home/ann/house.pic: No space left on device".
struct Failure {
  int systemError = 0;
  std::string message;
  // The cause in a few words where the error number does not tell it (Pondra's own
  // refusals); otherwise empty.
  std::string cause{};
};

class [[nodiscard]] Result {
 public:
  Result() = default;  // success
  Result(Failure failure) : failure_(std::move(failure)) {}  // NOLINT: a failure is a result

  bool ok() const { return !failure_.has_value(); }
  explicit operator bool() const { return ok(); }
  // The failure; only when !ok().
  const Failure& failure() const { return *failure_; }
  // The failure's message; empty on success.
  const std::string& message() const {
    static const std::string kNone;
    return failure_ ? failure_->message : kNone;
  }

 private:
  std::optional<Failure> failure_;
};

// "cannot ACTION WHAT: " and the system's words for the error number.
Failure SystemFailure(const std::string& action, const std::string& what, int systemError);

// Why it failed in a few words, for the row under "Error, ENTER !": "read-only", "no
// space left", "is a folder", "not found", "no permission", else the system's words.
std::string CauseOf(const Failure& failure);

}  // namespace pondra
