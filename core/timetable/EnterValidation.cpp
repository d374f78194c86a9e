/*
 * Turns the typed percent, airport code and zone offset into values, reporting the first failed
 * check as an enum value that a companion function maps to its message. Both numbers take the same
 * path: blanks are trimmed, IsDigitsText decides whether the text is a number, and only then is it
 * converted, so a failed conversion counts as out of range. The airport check reads the shared
 * g_AirportTable, which must be filled beforehand.
 */
#include "core/timetable/EnterValidation.h"

#include <charconv>

#include "core/base/TextUtil.h"
#include "core/base/Texts.h"
#include "core/refdata/ReferenceTables.h"
#include "core/timetable/RowEditing.h"

namespace {
// The text without the blanks and tabs around it, as the dialogs' number fields take it.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Text of blanks alone ends here, since substr would throw on npos.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Reads decimal digits into value; false when the number does not fit (it is then surely outside
// every range the dialogs allow).
bool DigitsToValue(std::string_view digits, long long& value) {
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first non-digit without an error, so the end pointer must also be
  // compared.
  return result.ec == std::errc() && result.ptr == digits.data() + digits.size();
}
}  // namespace

EnterCheck ValidateEnterDialog(bool bLocalSelected, std::string_view code, std::string_view percentText,
                               EnterDialogValues& values) {
  // Stored before any check: a refused percent leaves the new mode and the code as typed, with the
  // old percent.
  values.m_bGmtMode = !bLocalSelected;
  values.m_strCode = std::string(code);

  const std::string_view digits = TrimBlanks(percentText);
  if (!IsDigitsText(digits)) return EnterCheck::PercentNotNumber;
  long long percent = 0;
  if (!DigitsToValue(digits, percent) || percent > 100) return EnterCheck::PercentOutOfRange;
  values.m_nPercent = static_cast<unsigned>(percent);

  MakeUpperAscii(values.m_strCode);
  if (!g_AirportTable.Find(values.m_strCode)) return EnterCheck::AirportNotFound;
  return EnterCheck::Ok;
}

std::string EnterCheckMessage(EnterCheck check) {
  switch (check) {
    case EnterCheck::PercentNotNumber:
      return Txt("EnterDialog", "Введите целое неотрицательное число от 0 до 100.");
    case EnterCheck::PercentOutOfRange:
      return Txt("EnterDialog", "Трафик должен лежать в пределах от 0 до 100.");
    case EnterCheck::AirportNotFound:
      return Txt("EnterDialog", "Введенный аэропорт не найден!");
    case EnterCheck::Ok:
      break;
  }
  return {};
}

ZoneCheck ValidateZoneOffset(std::string_view text, int& offset) {
  std::string_view number = TrimBlanks(text);
  bool bNegative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    bNegative = number.front() == '-';
    // from_chars takes no plus sign, so the sign is removed and applied later: "-03" becomes "03",
    // then 3, then -3.
    number.remove_prefix(1);
  }
  if (!IsDigitsText(number)) return ZoneCheck::NotNumber;
  long long value = 0;
  if (!DigitsToValue(number, value)) return ZoneCheck::OutOfRange;
  if (bNegative) value = -value;
  if (value < MIN_ZONE_OFFSET || value > MAX_ZONE_OFFSET) return ZoneCheck::OutOfRange;
  offset = static_cast<int>(value);
  return ZoneCheck::Ok;
}

std::string ZoneCheckMessage(ZoneCheck check) {
  switch (check) {
    case ZoneCheck::NotNumber:
      return Txt("GmtTimeDialog", "Введите целое число от -13 до 13 (например +03 или -12).");
    case ZoneCheck::OutOfRange:
      return Txt("GmtTimeDialog", "Часовой пояс должен лежать в пределах -13 ... 13.");
    case ZoneCheck::Ok:
      break;
  }
  // Reached for Ok; without a default case, compilers can warn about an enumerator that has no
  // message.
  return {};
}
