#pragma once
// Test seam: makes a chosen file operation fail, so that every write path can be tested for what it
// leaves behind. Installed into the file layer's hooks by the first call; the program never has it.

#include <cstdint>

#include "core/base/FileError.h"

// Process-wide fault plan for the file operations.
class CFileFaults {
 public:
  // Makes the n-th (1-based) operation of the given kind from now on fail.
  static void FailNth(FileOp op, int n);
  // Makes writes fail once more than the given number of bytes were written from now on.
  static void FailAfterBytes(uint64_t bytes);
  // Makes the n-th (1-based) write from now on write only half of its bytes and then fail, as a
  // write that the system cut short.
  static void ShortWrite(int n);
  // Disarms every fault and resets the counters.
  static void Reset();
  // How many operations of the kind ran since the last Reset (for tests that enumerate them).
  static int Count(FileOp op);
};
