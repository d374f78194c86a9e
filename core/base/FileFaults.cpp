/*
 * Counts file operations by kind and compares the counts with an armed plan, all held in one
 * process-wide state.
 */
#include "core/base/FileFaults.h"

#include <array>

namespace {
constexpr size_t kOps = static_cast<size_t>(FileOp::Close) + 1;
struct FaultState {
  std::array<int, kOps> counts{};
  std::array<int, kOps> failAt{};
  std::optional<uint64_t> bytesLeft;
};
FaultState& State() {
  static FaultState state;
  return state;
}
}  // namespace

// Counted from now: with 3 operations done and n = 2, the fifth fails and the sixth passes again.
void CFileFaults::FailNth(FileOp op, int n) {
  State().failAt[static_cast<size_t>(op)] = State().counts[static_cast<size_t>(op)] + n;
}

void CFileFaults::FailAfterBytes(uint64_t bytes) { State().bytesLeft = bytes; }

void CFileFaults::Reset() { State() = FaultState{}; }

int CFileFaults::Count(FileOp op) { return State().counts[static_cast<size_t>(op)]; }

bool CFileFaults::ShouldFail(FileOp op) {
  auto& s = State();
  const size_t i = static_cast<size_t>(op);
  ++s.counts[i];
  return s.failAt[i] != 0 && s.counts[i] == s.failAt[i];
}

uint64_t CFileFaults::WritableBytes(uint64_t n) {
  auto& s = State();
  // An unset limit means unlimited, while a limit of 0 lets nothing through.
  if (!s.bytesLeft) return n;
  const uint64_t allowed = n < *s.bytesLeft ? n : *s.bytesLeft;
  *s.bytesLeft -= allowed;
  return allowed;
}
