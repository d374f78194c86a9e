/*
 * Runs the reset around the body of each test through a gtest listener, on both sides.
 */
#include "tests/support/CleanState.h"

#include <gtest/gtest.h>

#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"
#include "tests/support/FileFaults.h"

namespace {
class CCleanStateListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    // ADD_FAILURE does not return, so the reset below runs even when a view was left over.
    if (g_pTimetableView) ADD_FAILURE() << "a view of an earlier test is still alive";
    ResetProcessState();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { ResetProcessState(); }
};
}  // namespace

void ResetProcessState() {
  ResetReferenceTables();
  CFileFaults::Reset();
}

void InstallCleanState() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new CCleanStateListener);
}
