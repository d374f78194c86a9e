// The main of the test programs that need no Qt: GoogleTest with the clean state around every test.

#include <gtest/gtest.h>

#include "tests/support/CleanState.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  InstallCleanState();
  return RUN_ALL_TESTS();
}
