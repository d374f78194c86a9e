#pragma once
// Test seam: makes a chosen file operation fail, so that every write path can be tested for what it
// leaves behind. Inactive unless a test arms it; the program never does.

#include <cstdint>
#include <optional>

#include "core/base/FileError.h"

// Process-wide fault plan for CFile operations.
class CFileFaults {
 public:
  // Makes the n-th (1-based) operation of the given kind from now on fail.
  static void FailNth(FileOp op, int n);
  // Makes writes fail once more than the given number of bytes were written from now on.
  static void FailAfterBytes(uint64_t bytes);
  // Disarms every fault and resets the counters.
  static void Reset();
  // How many operations of the kind ran since the last Reset (for tests that enumerate them).
  static int Count(FileOp op);

  // Called by CFile before an operation: true when it must fail now.
  static bool ShouldFail(FileOp op);
  // Called by CFile before writing n bytes: how many of them may still be written (n when no
  // byte limit is armed).
  static uint64_t WritableBytes(uint64_t n);
};
