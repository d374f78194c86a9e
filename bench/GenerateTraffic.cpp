// Writes a data folder with a large traffic file for the benchmark:
//   orlenta-bench-generate DIR [PLAN_LINES [SEED]]
// and prints the number of plan lines that touch the home airport UUEE.

#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/TrafficGenerator.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: orlenta-bench-generate DIR [PLAN_LINES [SEED]]\n";
    return 2;
  }
  TrafficDataSetOptions options;
  if (argc > 2) options.m_nPlanLines = std::strtoull(argv[2], nullptr, 10);
  if (argc > 3) options.m_nSeed = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
  std::cout << WriteTrafficDataSet(argv[1], options) << '\n';
  return 0;
}
