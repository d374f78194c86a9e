#pragma once
// Plan lines of the home airport UUEE as authors write them, for tests over many generated lines:
// any number of legs, weekly or with a period, each field in one of the spellings the reader takes,
// the last leg always ending at UUEE.

#include <initializer_list>
#include <random>
#include <string>

// The lines of one seed.
class CPlanLineGenerator {
 public:
  explicit CPlanLineGenerator(unsigned seed) : m_random(seed) {}

  std::string Line() {
    const bool weekly = Chance(2);
    const int legs = 2 + Below(5);
    std::string line = Blanks() + "AC#12" + Blanks() + "," + Blanks() + "RA-" +
                       std::to_string(10000 + Below(89999)) + "," + std::to_string(1 + Below(100)) +
                       (Chance(3) ? "" : "%") + "," +
                       (weekly ? Pick({"WEEK", "week", "Week"}) : Pick({"24Hr", "24hr", "12Hr", "8Hr"})) +
                       "," + Pick({"IFR", "VFR"});
    const bool seconds = Chance(2);
    const bool shortHours = Chance(3);
    const bool shortDays = Chance(3);
    for (int leg = 0; leg < legs; ++leg) {
      const std::string dest = leg == legs - 1 ? "UUEE" : Pick({"UUDD", "ULLI", "UWWW", "URSS", "UUEE"});
      line += "," + Time(weekly, seconds, shortHours, shortDays) + "," +
              Time(weekly, seconds, shortHours, shortDays);
      line += "," + Blanks() + std::to_string(10 + Below(390)) + Blanks() + "," + Pick({"F", "R"}) + "," +
              std::to_string(1 + Below(9999)) + "," + Blanks() + dest + Blanks();
    }
    if (Chance(4)) line += ",";
    if (Chance(3)) line += " // comment, with a comma";
    return line;
  }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
  bool Chance(int oneIn) { return Below(oneIn) == 0; }

 private:
  std::string Pick(std::initializer_list<const char*> items) {
    return *(items.begin() + Below(int(items.size())));
  }
  std::string Blanks() { return Chance(5) ? " " : ""; }
  std::string Time(bool weekly, bool seconds, bool shortHours, bool shortDays) {
    const int hour = Below(24);
    const int minute = Below(60);
    std::string text = Chance(8) ? "@" : "";
    if (weekly) text += (shortDays ? "" : "0") + std::to_string(Below(7)) + "/";
    text += (hour < 10 && !shortHours ? "0" : "") + std::to_string(hour) + ":" + (minute < 10 ? "0" : "") +
            std::to_string(minute) + (seconds ? ":00" : "");
    return text;
  }
  std::mt19937 m_random;
};
