/*
 * Counts file operations by kind and decides for each one whether it fails or how many of its
 * bytes may go through. The static functions of CFileFaults forward to one plan object, which the
 * file layer asks through the CFileHooks interface.
 */
#include "tests/support/FileFaults.h"

#include <array>
#include <mutex>
#include <optional>

#include "core/base/FileHooks.h"

namespace {
// Lock has to stay the last FileOp, or the arrays below are too short for the kinds after it.
constexpr size_t kOps = static_cast<size_t>(FileOp::Lock) + 1;

// The plan and the counters; file operations of several threads may ask at once.
class CFaultPlan : public CFileHooks {
 public:
  bool ShouldFail(FileOp op) override {
    const std::lock_guard<std::mutex> hold(m_mutex);
    const size_t i = static_cast<size_t>(op);
    ++m_counts[i];
    // A short write is only noted here; the next WritableBytes call uses up the note, so
    // ShouldFail has to be asked first.
    if (op == FileOp::Write && m_nShortAt != 0 && m_counts[i] == m_nShortAt) m_bShortNow = true;
    // Equality makes the fault fire once: with 3 operations counted, FailNth(op, 2) stores 5,
    // which the second one from then on matches and the third does not.
    return m_failAt[i] != 0 && m_counts[i] == m_failAt[i];
  }
  uint64_t WritableBytes(uint64_t n) override {
    const std::lock_guard<std::mutex> hold(m_mutex);
    if (m_bShortNow) {
      m_bShortNow = false;
      return n / 2;
    }
    if (!m_bytesLeft) return n;
    // With 10 bytes left, a request for 8 gets 8, the next one for 8 gets 2, and later ones get 0.
    const uint64_t allowed = n < *m_bytesLeft ? n : *m_bytesLeft;
    *m_bytesLeft -= allowed;
    return allowed;
  }

  void FailNth(FileOp op, int n) {
    const std::lock_guard<std::mutex> hold(m_mutex);
    m_failAt[static_cast<size_t>(op)] = m_counts[static_cast<size_t>(op)] + n;
  }
  void FailAfterBytes(uint64_t bytes) {
    const std::lock_guard<std::mutex> hold(m_mutex);
    m_bytesLeft = bytes;
  }
  void ShortWrite(int n) {
    const std::lock_guard<std::mutex> hold(m_mutex);
    m_nShortAt = m_counts[static_cast<size_t>(FileOp::Write)] + n;
  }
  void Reset() {
    const std::lock_guard<std::mutex> hold(m_mutex);
    m_counts = {};
    m_failAt = {};
    m_bytesLeft.reset();
    m_nShortAt = 0;
    m_bShortNow = false;
  }
  int Count(FileOp op) {
    const std::lock_guard<std::mutex> hold(m_mutex);
    return m_counts[static_cast<size_t>(op)];
  }

 private:
  std::mutex m_mutex;
  std::array<int, kOps> m_counts{};
  std::array<int, kOps> m_failAt{};
  std::optional<uint64_t> m_bytesLeft;
  int m_nShortAt = 0;
  bool m_bShortNow = false;
};

// The plan, installed into the file layer the first time a test touches it.
CFaultPlan& Plan() {
  static CFaultPlan plan;
  static const bool installed = (InstallFileHooks(&plan), true);
  (void)installed;
  return plan;
}
}  // namespace

void CFileFaults::FailNth(FileOp op, int n) {
  Plan().FailNth(op, n);
}
void CFileFaults::FailAfterBytes(uint64_t bytes) {
  Plan().FailAfterBytes(bytes);
}
void CFileFaults::ShortWrite(int n) {
  Plan().ShortWrite(n);
}
void CFileFaults::Reset() {
  Plan().Reset();
}
int CFileFaults::Count(FileOp op) {
  return Plan().Count(op);
}
