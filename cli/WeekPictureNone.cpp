// The week picture of an orlenta-cli built without Qt: there is none.

#include "cli/CliTexts.h"
#include "cli/WeekPicture.h"

bool WeekPictureAvailable() {
  return false;
}

bool WriteWeekPicturePng(const WeekCounts& /*counts*/, const std::string& /*title*/,
                         const std::string& /*path*/, std::string& problem) {
  problem = CliTranslate("Week", "this orlenta-cli was built without Qt and cannot draw pictures");
  return false;
}
