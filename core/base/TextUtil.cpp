/*
 * Parses and prints integers and folds letter case with fixed ASCII rules, independent of the C
 * locale, so bytes above 127 are never changed or taken for white space.
 */
#include "core/base/TextUtil.h"

#include <climits>

namespace {
bool IsAtoiSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
unsigned char UpperAscii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}
}  // namespace

int AtoI(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsAtoiSpace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Held at 2147483648, one above INT_MAX, so that further digits cannot overflow: "-2147483648"
    // still gives INT_MIN, while "99999999999" ends as INT_MAX.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

void MakeUpperAscii(std::string& text) {
  for (char& c : text) c = static_cast<char>(UpperAscii(static_cast<unsigned char>(c)));
}

std::string ToUpperAscii(std::string_view text) {
  std::string copy(text);
  MakeUpperAscii(copy);
  return copy;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Folding works byte for byte and never changes a length, so texts of different sizes cannot be
  // equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(static_cast<unsigned char>(a[i])) != UpperAscii(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::string IntToText(long long value) {
  return std::to_string(value);
}
