/*
 * Builds one text record per call, ended by CR LF: number 12, speed 450 and title X give
 * AC#12,450,"X"; code ABC with 3 gives ABC,3.
 */
#include "core/refdata/Loaders.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/base/TextUtil.h"

std::string FormatAircraftLine(int number, int cruiseSpeed, const std::string& title) {
  return "AC#" + IntToText(number) + "," + IntToText(cruiseSpeed) + ",\"" + title + "\"\r\n";
}

std::string FormatTimeZoneRecord(const std::string& code, int offset) {
  return code + "," + IntToText(offset) + "\r\n";
}
