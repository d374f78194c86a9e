#pragma once
// Runs the built orlenta-cli as a program in the current working folder and collects its status,
// standard output and standard error. ORLENTA_CLI_PATH names the program (set by the build).

#ifdef _WIN32
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestFiles.h"

// What one run of orlenta-cli gave.
struct CliResult {
  int status = -1;  // exit status, -1 when it did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

// Quotes one argument for the shell.
inline std::string ShellQuote(const std::string& text) {
#ifdef _WIN32
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  return quoted + "\"";
#else
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
#endif
}

// True once a locale for orlenta-cli's runs has been set.
inline bool& CliLocaleChosen() {
  static bool chosen = false;
  return chosen;
}

// Sets the environment orlenta-cli takes its language from, for the runs that follow: LANG is the
// locale name, LANGUAGE, LC_ALL and LC_MESSAGES are cleared.
inline void SetCliLocale(const std::string& locale) {
  CliLocaleChosen() = true;
#ifdef _WIN32
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::_putenv_s(name, "");
  ::_putenv_s("LANG", locale.c_str());
#else
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
  ::setenv("LANG", locale.c_str(), 1);
#endif
}

// Runs orlenta-cli with the arguments in the current working folder, with no standard input, in
// the Russian locale (the language most tests read) unless SetCliLocale chose another since.
inline CliResult RunCli(const std::vector<std::string>& args) {
  if (!CliLocaleChosen()) SetCliLocale("ru_RU.UTF-8");
  namespace fs = std::filesystem;
  // A name of its own for every run: under wine a program that has ended may still hold its
  // redirected output for a moment, and the next run's redirection would find it in use.
  static int runs = 0;
#ifdef _WIN32
  const int pid = ::_getpid();
#else
  const int pid = static_cast<int>(::getpid());
#endif
  const std::string tag = std::to_string(pid) + "-" + std::to_string(++runs);
  const fs::path outFile = fs::temp_directory_path() / ("orlenta-cli-out-" + tag);
  const fs::path errFile = fs::temp_directory_path() / ("orlenta-cli-err-" + tag);
  std::string command = ShellQuote(ORLENTA_CLI_PATH);
  for (const std::string& arg : args) command += " " + ShellQuote(arg);
#ifdef _WIN32
  command += " <NUL >" + ShellQuote(outFile.string()) + " 2>" + ShellQuote(errFile.string());
  command = "\"" + command + "\"";  // cmd /c strips one outer pair of quotes
#else
  command += " </dev/null >" + ShellQuote(outFile.string()) + " 2>" + ShellQuote(errFile.string());
#endif
#ifdef _WIN32
  // -1: the command processor could not be started at all; 9009: it could not start the program
  // (under wine, now and then, while other tests start theirs; orlenta-cli never ends with 9009).
  // Either way the program never ran, so starting it again is no second try of it.
  constexpr int kCmdCouldNotStart = 9009;
  int raw = -1;
  for (int attempt = 0; attempt < 3 && (raw == -1 || raw == kCmdCouldNotStart); ++attempt)
    raw = std::system(command.c_str());
#else
  const int raw = std::system(command.c_str());
#endif
  CliResult result;
#ifdef _WIN32
  result.status = raw;  // the command processor hands back the program's exit code
#else
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
  result.out = ReadFileBytes(outFile.string());
  result.err = ReadFileBytes(errFile.string());
  // Left behind when still held: the names are not used again.
  std::error_code ignored;
  fs::remove(outFile, ignored);
  fs::remove(errFile, ignored);
  return result;
}
