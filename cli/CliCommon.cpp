// The parts of orlenta-cli that every subcommand uses.

#include "cli/CliCommon.h"

#include <iostream>

#include "cli/CliTexts.h"
#include "core/base/FileError.h"

// Builds usage and error text, starts a session and writes CSV lines. Errors go to standard error,
// while CSV goes to the stream the caller passes. A session hands its platform one stream and
// swaps the buffer behind it, so start-up messages can be held back and then shown or dropped.
const char* const CLI_NAME = "orlenta-cli";

namespace {
// A message printed as one line: line breaks inside it become blanks.
std::string OneLine(std::string text) {
  // CR LF becomes two blanks, since each character is replaced on its own.
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}
}  // namespace

std::string CommandUsage(const CliCommand& command) {
  std::string line = std::string(CLI_NAME) + " " + command.m_pszName;
  if (command.m_pszOptions && *command.m_pszOptions) line += std::string(" ") + command.m_pszOptions;
  return CliTxt("Common", "usage: %1").Arg(line);
}

int UsageError(const CliCommand& command, const std::string& problem) {
  std::cerr << CLI_NAME << " " << command.m_pszName << ": " << OneLine(problem) << '\n'
            << CommandUsage(command) << '\n'
            << CliTxt("Common", "(%1 --help lists every command)").Arg(CLI_NAME).Str() << "\n";
  return CLI_EXIT_USAGE;
}

// Members are built in their header order, which must stay: the platform needs the stream and the
// view needs the platform.
CCliSession::CCliSession() : m_messages(std::cerr.rdbuf()), m_platform(m_messages), m_view(m_platform) {}

bool CCliSession::Start() {
  // During start-up the platform's words are held back, so that a failure prints its one line.
  m_messages.rdbuf(m_startupMessages.rdbuf());
  bool started = false;
  std::string failure;
  try {
    started = m_view.OnCreate();
    if (!started) failure = m_view.m_strStartupError;
  } catch (const CFileError& error) {
    failure = FileErrorText(error);
  }
  // Restored on success and on a caught file error alike, as the platform keeps this stream after
  // start-up.
  m_messages.rdbuf(std::cerr.rdbuf());
  if (!started) {
    if (failure.empty()) failure = CliTranslate("Common", "reason unknown");
    std::cerr << CLI_NAME << ": " << CliTxt("Common", "start-up failed: %1").Arg(OneLine(failure)).Str()
              << '\n';
    return false;
  }
  // Reached only on success; a failed start drops the held messages.
  std::cerr << m_startupMessages.str();
  return true;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // For example, a"b is written as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void WriteCsvLine(std::ostream& out, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out << ',';
    out << CsvField(fields[i]);
  }
  out << '\n';
}
