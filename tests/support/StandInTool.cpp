// A stand-in for the outside traffic tools (TCompiler.exe, TDecompiler.exe) in tests: a Windows
// program built by the same compilers as Orlenta. After a pause (a caller that does not wait finds
// nothing yet) it appends to stand-in.log in its working folder the name it was started by, its
// working folder and each argument, one per line.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  std::string log = "tool=" + std::filesystem::path(argc > 0 ? argv[0] : "").filename().string() + "\n";
  log += "folder=" + std::filesystem::current_path().string() + "\n";
  for (int i = 1; i < argc; ++i) log += std::string("argument=") + argv[i] + "\n";
  std::FILE* file = std::fopen("stand-in.log", "ab");
  if (!file) return 1;
  const bool written = std::fwrite(log.data(), 1, log.size(), file) == log.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
