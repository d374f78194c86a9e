#pragma once
// Checks of the timetable that must hold before a Save or an Append writes a single byte.

class COrlentaView;
struct TimetableRow;

// True when the row's outbound and return day lists (day digits, not a period code) differ in
// length: a weekly plan pairs them day by day, so the days beyond the shorter list would be lost.
bool HasUnequalDayLists(const TimetableRow& row);

// True when one day column holds a repeat period ("1234567", "12Hr", "8Hr", "6Hr", "4Hr") and the
// other does not hold the same: the plan's period would come from one column alone and what the
// other holds would be lost.
bool HasMismatchedPeriods(const TimetableRow& row);

// Shows the message naming the first row that cannot be written and answers false; true when
// every row can be written.
bool CheckRowsBeforeWriting(COrlentaView& view);
