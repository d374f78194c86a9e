#pragma once
// A generator of complete, self-consistent data folders for Orlenta with a large traffic file:
// timetable.ini, airports.txt, gmttime.dat, aircraft.txt, an AIRCRAFT folder with aircraft.cfg
// files, and flightplans.txt with weekly and period plans mixed, a fixed share of them touching the
// home airport. The same seed always gives the same bytes. Used by the benchmark and the tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// What to generate.
struct TrafficDataSetOptions {
  size_t m_nPlanLines = 200000;    // plan lines of flightplans.txt
  unsigned m_nHomeInterval = 100;  // every this-many-th line touches the home airport (100: 1%)
  uint32_t m_nSeed = 1;            // the same seed gives the same files
  std::string m_strHome = "UUEE";  // the home airport
  int m_nAirports = 400;           // airports besides the home airport
  bool m_bZonesForAll = true;      // false: every fifth airport has no time zone
};

// A small, fast, portable random source (xorshift32), so that files are the same everywhere.
class CTrafficRandom {
 public:
  // A source started from the seed (0 is replaced, xorshift needs a non-zero state).
  explicit CTrafficRandom(uint32_t seed) : m_nState(seed ? seed : 0x9E3779B9u) {}
  // The next value.
  uint32_t Next() {
    m_nState ^= m_nState << 13;
    m_nState ^= m_nState >> 17;
    m_nState ^= m_nState << 5;
    return m_nState;
  }
  // A value from low to high, both included.
  int Between(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<uint32_t>(high - low + 1));
  }

 private:
  uint32_t m_nState;
};

namespace traffic_generator {

// Two digits of a value 0..99.
inline void AppendTwo(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

// The generated airport codes: four letters, none of them the home airport nor holding it.
inline std::vector<std::string> AirportCodes(const TrafficDataSetOptions& options) {
  std::vector<std::string> codes;
  CTrafficRandom random(options.m_nSeed * 7919u + 1u);
  while (static_cast<int>(codes.size()) < options.m_nAirports) {
    std::string code;
    for (int i = 0; i < 4; ++i) code += static_cast<char>('A' + random.Between(0, 25));
    if (code == options.m_strHome) continue;
    bool seen = false;
    for (const std::string& other : codes) seen = seen || other == code;
    if (!seen) codes.push_back(code);
  }
  return codes;
}

// The aircraft: type folder, type name, and the variations with their titles.
struct GeneratedType {
  std::string m_strName;
  int m_nCruiseSpeed;
  std::vector<std::string> m_variations;
};

inline std::vector<GeneratedType> AircraftTypes() {
  return {{"Airbus A320", 450, {"Aeroflot", "S7", "Lufthansa"}},
          {"Airbus A321", 450, {"Aeroflot"}},
          {"Antonov An-24RV", 250, {"UTair", "Polar"}},
          {"Boeing 737-400", 430, {"Transaero", "UTair", "Aeroflot Nord", "KLM"}},
          {"Boeing 757-200", 460, {"Transaero"}},
          {"Boeing 767-300", 470, {"Aeroflot", "Transaero"}},
          {"Ilyushin Il-62M", 460, {"Aeroflot", "Domodedovo"}},
          {"Ilyushin Il-86", 450, {"Aeroflot", "Atlant-Soyuz"}},
          {"Ilyushin Il-96-300", 470, {"Aeroflot"}},
          {"Tupolev Tu-134A", 430, {"Aeroflot", "UTair", "Kavminvody"}},
          {"Tupolev Tu-154M", 470, {"Aeroflot", "Sibir", "Pulkovo", "Ural"}},
          {"Yakovlev Yak-42D", 400, {"Saratov", "Izhavia"}}};
}

// One time HH:MM.
inline void AppendTime(std::string& out, int minutes) {
  AppendTwo(out, (minutes / 60) % 24);
  out += ':';
  AppendTwo(out, minutes % 60);
}

// One leg of a period plan (times HH:MM:00) or of a weekly plan (times 0d/HH:MM).
inline void AppendLeg(std::string& out, bool weekly, int depDay, int dep, int arrDay, int arr, int altitude,
                      int flight, const std::string& airport) {
  out += ',';
  if (weekly) {
    out += '0';
    out += static_cast<char>('0' + depDay);
    out += '/';
  }
  AppendTime(out, dep);
  if (!weekly) out += ":00";
  out += ',';
  if (weekly) {
    out += '0';
    out += static_cast<char>('0' + arrDay);
    out += '/';
  }
  AppendTime(out, arr);
  if (!weekly) out += ":00";
  out += ',';
  out += std::to_string(altitude);
  out += ",F,";
  out += std::to_string(flight);
  out += ',';
  out += airport;
}

// One plan line between the two airports (leg 1 arrives at a, leg 2 at b), CR LF included.
inline std::string PlanLine(CTrafficRandom& random, int aircraftCount, const std::string& a,
                            const std::string& b) {
  static const char* const kPeriods[] = {"24Hr", "24Hr", "12Hr", "8Hr", "6Hr", "4Hr"};
  std::string line = "AC#";
  line += std::to_string(random.Between(1, aircraftCount));
  line += ",RA-";
  line += std::to_string(random.Between(10000, 99999));
  line += ',';
  line += std::to_string(random.Between(1, 20) * 5);
  line += "%,";
  const bool weekly = random.Between(0, 99) < 60;
  line += weekly ? "WEEK" : kPeriods[random.Between(0, 5)];
  line += ",IFR";
  const int dep1 = random.Between(0, 24 * 60 - 1);
  const int arr1 = (dep1 + random.Between(40, 300)) % (24 * 60);
  const int dep2 = (arr1 + random.Between(40, 180)) % (24 * 60);
  const int arr2 = (dep2 + random.Between(40, 300)) % (24 * 60);
  const int alt1 = random.Between(10, 39) * 10;
  const int alt2 = random.Between(10, 39) * 10;
  const int flight1 = random.Between(1, 9998);
  const int flight2 = flight1 + 1;
  if (!weekly) {
    AppendLeg(line, false, 0, dep1, 0, arr1, alt1, flight1, a);
    AppendLeg(line, false, 0, dep2, 0, arr2, alt2, flight2, b);
  } else {
    // One to seven different days, ascending; each day's round trip as one leg pair.
    const int days = random.Between(1, 127);
    for (int day = 0; day <= 6; ++day) {
      if (!(days & (1 << day))) continue;
      const int arrDay1 = arr1 < dep1 ? (day + 1) % 7 : day;
      const int depDay2 = dep2 < arr1 ? (arrDay1 + 1) % 7 : arrDay1;
      const int arrDay2 = arr2 < dep2 ? (depDay2 + 1) % 7 : depDay2;
      AppendLeg(line, true, day, dep1, arrDay1, arr1, alt1, flight1, a);
      AppendLeg(line, true, depDay2, dep2, arrDay2, arr2, alt2, flight2, b);
    }
  }
  line += "\r\n";
  return line;
}

}  // namespace traffic_generator

// Writes the whole data folder (created if needed; its files are replaced). Returns the number of
// plan lines that touch the home airport.
inline size_t WriteTrafficDataSet(const std::filesystem::path& dir, const TrafficDataSetOptions& options) {
  namespace tg = traffic_generator;
  std::filesystem::create_directories(dir);
  const std::vector<std::string> codes = tg::AirportCodes(options);
  const std::vector<tg::GeneratedType> types = tg::AircraftTypes();
  auto open = [&dir](const std::string& name) {
    return std::ofstream(dir / name, std::ios::binary | std::ios::trunc);
  };

  open("timetable.ini")
      << "[begin]\r\nfullpath=Aircraft\r\naircfg=aircraft.cfg\r\nairports=airports.txt\r\n"
         "aircraft=aircraft.txt\r\nflightplan=flightplans.txt\r\ngmttime=gmttime.dat\r\n[end]\r\n";
  {
    std::ofstream airports = open("airports.txt");
    std::ofstream zones = open("gmttime.dat");
    airports << options.m_strHome << ",55.97,37.41,622\r\n";
    zones << options.m_strHome << ",3\r\n";
    for (size_t i = 0; i < codes.size(); ++i) {
      airports << codes[i] << ",50.00,30.00,100\r\n";
      if (options.m_bZonesForAll || i % 5 != 0)
        zones << codes[i] << ',' << static_cast<int>(i % 25) - 12 << "\r\n";
    }
  }
  int aircraftCount = 0;
  {
    std::ofstream list = open("aircraft.txt");
    for (const tg::GeneratedType& type : types) {
      const std::filesystem::path folder = dir / "Aircraft" / type.m_strName;
      std::filesystem::create_directories(folder);
      std::ofstream cfg(folder / "aircraft.cfg", std::ios::binary | std::ios::trunc);
      for (size_t v = 0; v < type.m_variations.size(); ++v) {
        const std::string title = type.m_strName + " " + type.m_variations[v];
        cfg << "[fltsim." << v << "]\r\ntitle=" << title << "\r\nui_type=" << type.m_strName
            << "\r\nui_variation=" << type.m_variations[v] << "\r\n\r\n";
        list << "AC#" << ++aircraftCount << ',' << type.m_nCruiseSpeed << ",\"" << title << "\"\r\n";
      }
      cfg << "[General]\r\natc_type=AIRLINER\r\n\r\n[flight_tuning]\r\ncruise_speed=" << type.m_nCruiseSpeed
          << "\r\n";
    }
  }

  std::ofstream plans = open("flightplans.txt");
  std::string chunk;
  CTrafficRandom random(options.m_nSeed);
  size_t homeLines = 0;
  for (size_t i = 0; i < options.m_nPlanLines; ++i) {
    const std::string& a = codes[static_cast<size_t>(random.Between(0, options.m_nAirports - 1))];
    std::string b = codes[static_cast<size_t>(random.Between(0, options.m_nAirports - 1))];
    std::string first = a;
    if (options.m_nHomeInterval && i % options.m_nHomeInterval == options.m_nHomeInterval / 2) {
      // Half of the home airport's plans start there, half end there.
      ++homeLines;
      if (random.Between(0, 1)) {
        b = options.m_strHome;
      } else {
        first = options.m_strHome;
      }
    }
    chunk += tg::PlanLine(random, aircraftCount, first, b);
    if (chunk.size() >= (1u << 20)) {
      plans.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      chunk.clear();
    }
  }
  plans.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  return homeLines;
}
