#pragma once
// Every test begins from the state of a program that has not started yet: the process-wide tables
// empty, no file fault armed and no view left behind by the test before. The test programs install
// this once in their main; no test resets anything by hand.

// Empties the reference tables and disarms the file faults.
void ResetProcessState();

// Has every test of the program begin and end with ResetProcessState, and fail when a view of an
// earlier test is still alive (it would answer for g_pTimetableView). Call once, after
// InitGoogleTest.
void InstallCleanState();
