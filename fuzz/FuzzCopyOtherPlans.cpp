// Feeds arbitrary bytes, as an old traffic file, to the copy of the other airports' lines that a
// Save writes before the timetable. Whatever the bytes, the copy ends, every line it writes ends
// with CR LF, holds no home airport code and is a stretch of the old file, and there are never
// more of them than the old file has lines.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/File.h"
#include "core/timetable/TrafficWriter.h"
#include "core/view/OrlentaView.h"
#include "fuzz/FuzzPlatform.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The two files of one run, beside the other fuzz targets' files in the temporary folder.
std::string TempPath(const char* what) {
  return (std::filesystem::temp_directory_path() /
          ("orlenta_fuzz_copy_" + std::to_string(::getpid()) + "_" + what))
      .string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CCancellingPlatform platform;
  static COrlentaView view(platform);
  static const std::string source = TempPath("old.txt");
  static const std::string copy = TempPath("new.txt");
  static const int cleanup = std::atexit([] {
    std::error_code ec;
    std::filesystem::remove(TempPath("old.txt"), ec);
    std::filesystem::remove(TempPath("new.txt"), ec);
  });
  (void)cleanup;
  if (size < 1) return 0;
  // Now and then a home code that the inputs can hit more easily.
  view.m_strAirport = (data[0] & 1) ? "UUEE" : "U";
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  std::ofstream(source, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::filesystem::remove(copy);

  CFile out;
  out.CreateNew(copy, copy);
  Check(CopyOtherAirportPlans(view, source, out));
  out.Close();

  CFile in;
  Check(in.OpenRead(copy));
  std::string written(static_cast<size_t>(in.GetLength()), '\0');
  Check(in.Read(written.data(), written.size()) == written.size());
  in.Close();

  size_t lines = 0;
  size_t start = 0;
  while (start < written.size()) {
    const size_t end = written.find("\r\n", start);
    Check(end != std::string::npos);
    const std::string line = written.substr(start, end - start);
    Check(line.find('\r') == std::string::npos);
    Check(line.find(view.m_strAirport) == std::string::npos);
    Check(bytes.find(line) != std::string::npos);
    ++lines;
    start = end + 2;
  }
  size_t oldLines = 1;
  for (char c : bytes) oldLines += c == '\r' || c == '\n' || c == '/' ? 1 : 0;
  Check(lines <= oldLines);
  return 0;
}
