#pragma once
// What every orlenta-cli subcommand shares: the subcommand record, usage errors, the start-up
// sequence in the working directory, CSV output and the exit statuses.

#include <iosfwd>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliTexts.h"
#include "core/platform/ConsolePlatform.h"
#include "core/view/OrlentaView.h"

// The program's name as its messages begin.
extern const char* const CLI_NAME;

// Exit statuses: success, a file operation failed during the command, a usage error or a failed
// start-up.
enum : int { CLI_EXIT_OK = 0, CLI_EXIT_FILE_ERROR = 1, CLI_EXIT_USAGE = 2, CLI_EXIT_STARTUP = 2 };

// One subcommand of the command line.
struct CliCommand {
  const char* m_pszName;     // the word that selects it
  const char* m_pszOptions;  // its options as the usage shows them (may be empty)
  const char* m_pszSummary;  // what it does, for --help (lines after the first begin with blanks)
  // Runs it with the arguments that follow its name; returns the exit status. A CFileError that
  // leaves it is reported by the command line's boundary.
  int (*m_pfnRun)(const CliCommand& command, const std::vector<std::string>& args);
};

// The usage line of one subcommand ("usage: orlenta-cli NAME OPTIONS").
std::string CommandUsage(const CliCommand& command);

// Prints the problem and the subcommand's usage on standard error; returns CLI_EXIT_USAGE.
int UsageError(const CliCommand& command, const std::string& problem);

// The start-up sequence of the window program, run in the working directory with a platform that
// asks nothing (the decompile question is answered No) and writes its messages to standard error.
class CCliSession {
 public:
  // A view with its initial values; nothing is read yet.
  CCliSession();
  CCliSession(const CCliSession&) = delete;
  CCliSession& operator=(const CCliSession&) = delete;
  // Reads timetable.ini and the reference data. On failure prints one line naming the file and the
  // reason on standard error (nothing else) and returns false.
  bool Start();
  // The view, once started.
  COrlentaView& View() { return m_view; }
  // The platform the view talks through.
  CConsolePlatform& Platform() { return m_platform; }

 private:
  std::ostringstream m_startupMessages;  // what the platform said during start-up
  std::ostream m_messages;               // the platform's stream: start-up buffer, then stderr
  CConsolePlatform m_platform;
  COrlentaView m_view;
};

// One CSV field of UTF-8 text, quoted when it holds a comma, a quote, CR or LF (quotes doubled).
std::string CsvField(const std::string& text);

// Writes the fields as one CSV line ended by LF.
void WriteCsvLine(std::ostream& out, const std::vector<std::string>& fields);
