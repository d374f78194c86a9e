#pragma once
// Runs the built orlenta-cli as a program in the current working folder and collects its status,
// standard output and standard error. ORLENTA_CLI_PATH names the program (set by the build).

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestFiles.h"

// What one run of orlenta-cli gave.
struct CliResult {
  int status = -1;   // exit status, -1 when it did not exit normally
  std::string out;   // standard output
  std::string err;   // standard error
};

// Quotes one argument for the shell.
inline std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs orlenta-cli with the arguments in the current working folder, with no standard input.
inline CliResult RunCli(const std::vector<std::string>& args) {
  namespace fs = std::filesystem;
  const std::string tag = std::to_string(::getpid());
  const fs::path outFile = fs::temp_directory_path() / ("orlenta-cli-out-" + tag);
  const fs::path errFile = fs::temp_directory_path() / ("orlenta-cli-err-" + tag);
  std::string command = ShellQuote(ORLENTA_CLI_PATH);
  for (const std::string& arg : args) command += " " + ShellQuote(arg);
  command += " </dev/null >" + ShellQuote(outFile.string()) + " 2>" + ShellQuote(errFile.string());
  const int raw = std::system(command.c_str());
  CliResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadFileBytes(outFile.string());
  result.err = ReadFileBytes(errFile.string());
  fs::remove(outFile);
  fs::remove(errFile);
  return result;
}
