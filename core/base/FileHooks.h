#pragma once
// The one place where a test can make a file operation fail: the file object and the file
// replacement ask the installed hooks before every operation. The program installs none, so for it
// every operation simply runs.

#include <cstdint>

#include "core/base/FileError.h"

// What a test decides about the file operations; installed by the test support library only.
class CFileHooks {
 public:
  virtual ~CFileHooks() = default;
  // Called before an operation of the kind: true when it must fail now.
  virtual bool ShouldFail(FileOp op) = 0;
  // Called before writing n bytes: how many of them may still be written (fewer than n makes the
  // write fail as on a full disk).
  virtual uint64_t WritableBytes(uint64_t n) = 0;
};

// Installs the hooks every file operation asks from now on (null: none).
void InstallFileHooks(CFileHooks* hooks);

// True when installed hooks make the operation about to run fail.
bool FileFaultInjected(FileOp op);

// How many of n bytes a write may write: n unless installed hooks say fewer.
uint64_t FileWritableBytes(uint64_t n);
