/*
 * Keeps one process-wide pointer to the installed hooks and asks them about file operations; with
 * none installed, nothing fails and byte counts pass unchanged.
 */
#include "core/base/FileHooks.h"

#include <atomic>

namespace {
std::atomic<CFileHooks*> g_pFileHooks{nullptr};
}  // namespace

void InstallFileHooks(CFileHooks* hooks) {
  g_pFileHooks.store(hooks);
}

bool FileFaultInjected(FileOp op) {
  CFileHooks* hooks = g_pFileHooks.load(std::memory_order_relaxed);
  return hooks && hooks->ShouldFail(op);
}

uint64_t FileWritableBytes(uint64_t n) {
  CFileHooks* hooks = g_pFileHooks.load(std::memory_order_relaxed);
  return hooks ? hooks->WritableBytes(n) : n;
}
