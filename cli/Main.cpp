// orlenta-cli: the command line of Orlenta. It runs the window program's start-up in the working
// folder and then one subcommand; this file picks the subcommand and is the boundary where file
// errors are reported.

#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "core/base/FileError.h"

// Each subcommand lives in a file of its own and is listed once below.
extern const CliCommand g_InfoCommand;       // InfoCommand.cpp
extern const CliCommand g_CatalogueCommand;  // CatalogueCommand.cpp
extern const CliCommand g_ExportCommand;     // ExportCommand.cpp
extern const CliCommand g_ImportCommand;     // ImportCommand.cpp
extern const CliCommand g_CheckCommand;      // CheckCommand.cpp
extern const CliCommand g_WeekCommand;       // WeekCommand.cpp
extern const CliCommand g_ResaveCommand;     // ResaveCommand.cpp

namespace {
// The subcommands, in the order --help lists them.
const CliCommand* const kCommands[] = {
    &g_InfoCommand,  &g_CatalogueCommand, &g_ExportCommand, &g_ImportCommand,
    &g_CheckCommand, &g_WeekCommand,      &g_ResaveCommand,
};

void PrintUsage(std::ostream& out) {
  out << "usage: " << CLI_NAME << " COMMAND [OPTIONS]\n"
      << "       " << CLI_NAME << " --help\n"
      << "       " << CLI_NAME << " --version\n"
      << "       " << CLI_NAME << " COMMAND --help\n"
      << "\n"
      << "Runs the start-up of Orlenta in the working folder (timetable.ini, then the airport list,\n"
      << "the time zones and the aircraft list; nothing is asked, the decompile question is answered\n"
      << "No), then the command.\n"
      << "\n"
      << "commands:\n";
  for (const CliCommand* command : kCommands) {
    out << "  " << command->m_pszName;
    if (*command->m_pszOptions) out << " " << command->m_pszOptions;
    out << "\n      " << command->m_pszSummary << "\n";
  }
  out << "\n"
      << "exit status: 0 done; 1 a file could not be opened or created, an import was refused, or a\n"
      << "file operation failed; 2 usage error, start-up failed, airport not in the airport list, or\n"
      << "no AIRCRAFT folder set; 3 check found something\n";
}

const CliCommand* FindCommand(const std::string& name) {
  for (const CliCommand* command : kCommands) {
    if (name == command->m_pszName) return command;
  }
  return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (args.empty()) {
    std::cerr << CLI_NAME << ": no command given\n";
    PrintUsage(std::cerr);
    return CLI_EXIT_USAGE;
  }
  if (args.front() == "--version") {
    std::cout << CLI_NAME << " " << ORLENTA_VERSION << "\n";
    return CLI_EXIT_OK;
  }
  if (args.front() == "--help" || args.front() == "-h") {
    PrintUsage(std::cout);
    return CLI_EXIT_OK;
  }
  const CliCommand* command = FindCommand(args.front());
  if (!command) {
    std::cerr << CLI_NAME << ": unknown command '" << args.front() << "'\n";
    PrintUsage(std::cerr);
    return CLI_EXIT_USAGE;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  for (const std::string& arg : rest) {
    if (arg == "--help" || arg == "-h") {
      std::cout << CommandUsage(*command) << "\n  " << command->m_pszSummary << "\n";
      return CLI_EXIT_OK;
    }
  }
  try {
    return command->m_pfnRun(*command, rest);
  } catch (const CFileError& error) {
    std::cerr << CLI_NAME << ": " << error.what() << '\n';
    return CLI_EXIT_FILE_ERROR;
  } catch (const std::exception& error) {
    std::cerr << CLI_NAME << ": " << error.what() << '\n';
    return CLI_EXIT_FILE_ERROR;
  }
}
