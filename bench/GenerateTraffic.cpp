// Writes a data folder with a large traffic file for the benchmark:
//   orlenta-bench-generate DIR [PLAN_LINES [SEED [HOME_INTERVAL]]]
// (HOME_INTERVAL: every this-many-th line touches the home airport, default 100) and prints the number of
// plan lines that touch the home airport UUEE.

#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/TrafficGenerator.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 5) {
    std::cerr << "usage: orlenta-bench-generate DIR [PLAN_LINES [SEED [HOME_INTERVAL]]]\n";
    return 2;
  }
  TrafficDataSetOptions options;
  if (argc > 2) options.m_nPlanLines = std::strtoull(argv[2], nullptr, 10);
  if (argc > 3) options.m_nSeed = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
  if (argc > 4) options.m_nHomeInterval = static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10));
  std::cout << WriteTrafficDataSet(argv[1], options) << '\n';
  return 0;
}
