// Reading an airport's position from the rest of its airports.txt record.

#include "core/refdata/AirportPosition.h"

#include "core/base/TextUtil.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads one coordinate at pos: a hemisphere letter (positive, negative), degrees up to limit,
// '*', blanks, minutes, '''. Advances pos behind the ''' on success.
bool ReadCoordinate(std::string_view text, size_t& pos, char positive, char negative, int limit,
                    double& value) {
  if (pos >= text.size() || (text[pos] != positive && text[pos] != negative)) return false;
  const double sign = text[pos] == positive ? 1.0 : -1.0;
  size_t i = pos + 1;
  int degrees = 0;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i]) && digits < 3) {
    degrees = degrees * 10 + (text[i] - '0');
    ++i;
    ++digits;
  }
  if (digits == 0 || degrees > limit || i >= text.size() || text[i] != '*') return false;
  ++i;
  while (i < text.size() && text[i] == ' ') ++i;
  double minutes = 0;
  digits = 0;
  while (i < text.size() && IsDigit(text[i]) && digits < 2) {
    minutes = minutes * 10 + (text[i] - '0');
    ++i;
    ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && IsDigit(text[i]); ++i, scale /= 10) minutes += (text[i] - '0') * scale;
  }
  if (minutes >= 60 || i >= text.size() || text[i] != '\'') return false;
  value = sign * (degrees + minutes / 60.0);
  // A pole or the date line cannot be passed by more minutes.
  if (value > limit || value < -limit) return false;
  pos = i + 1;
  return true;
}

}  // namespace

bool ReadAirportPosition(std::string_view fields, AirportPosition& position) {
  size_t pos = 0;
  AirportPosition read;
  if (!ReadCoordinate(fields, pos, 'N', 'S', 90, read.m_dLatitude)) return false;
  if (pos >= fields.size() || fields[pos] != ',') return false;
  ++pos;
  if (!ReadCoordinate(fields, pos, 'E', 'W', 180, read.m_dLongitude)) return false;
  if (pos < fields.size() && fields[pos] == ',') read.m_nElevation = AtoI(fields.substr(pos + 1));
  position = read;
  return true;
}
