#pragma once
// Byte-level text helpers shared by every loader: all data stays 8-bit.

#include <cstdint>
#include <string>
#include <string_view>

// Reads a number like C atoi: leading white space, an optional sign, decimal digits up to the
// first other byte; no digits give 0. Clamps to the int range instead of overflowing.
int AtoI(std::string_view text);

// Upper-cases the ASCII letters of the text in place; other bytes stay as they are.
void MakeUpperAscii(std::string& text);

// Returns an upper-cased copy (ASCII letters only).
std::string ToUpperAscii(std::string_view text);

// Compares two texts with ASCII letter case ignored.
bool EqualsNoCase(std::string_view a, std::string_view b);

// Writes a signed integer in decimal (the "%i" form).
std::string IntToText(long long value);
