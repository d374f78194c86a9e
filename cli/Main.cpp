// orlenta-cli: the command line of Orlenta. It runs the window program's start-up in the working
// folder and then one subcommand; this file picks the subcommand and is the boundary where file
// errors are reported.

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h: its shellapi.h needs the types that one declares.
#include <shellapi.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "cli/CliTexts.h"
#include "cli/EscapingOutput.h"
#include "core/base/FileError.h"
#include "core/base/NativePath.h"
#include "core/base/Texts.h"

// Each subcommand lives in a file of its own and is listed once below.
extern const CliCommand g_InfoCommand;       // InfoCommand.cpp
extern const CliCommand g_CatalogueCommand;  // CatalogueCommand.cpp
extern const CliCommand g_ExportCommand;     // ExportCommand.cpp
extern const CliCommand g_PlansCommand;      // PlansCommand.cpp
extern const CliCommand g_UpdateCommand;     // UpdateCommand.cpp
extern const CliCommand g_ImportCommand;     // ImportCommand.cpp
extern const CliCommand g_CheckCommand;      // CheckCommand.cpp
extern const CliCommand g_WeekCommand;       // WeekCommand.cpp
extern const CliCommand g_ResaveCommand;     // ResaveCommand.cpp

namespace {
// The subcommands, in the order --help lists them.
const CliCommand* const kCommands[] = {
    &g_InfoCommand,   &g_CatalogueCommand, &g_ExportCommand, &g_PlansCommand,  &g_UpdateCommand,
    &g_ImportCommand, &g_CheckCommand,     &g_WeekCommand,   &g_ResaveCommand,
};

void PrintUsage(std::ostream& out) {
  out << CliTxt("Main",
                "usage: %1 COMMAND [OPTIONS]\n"
                "       %1 --help\n"
                "       %1 --version\n"
                "       %1 COMMAND --help\n"
                "\n"
                "Runs the start-up of Orlenta in the working folder (timetable.ini, then the airport list,\n"
                "the time zones and the aircraft list; nothing is asked, the decompile question is answered\n"
                "No), then the command. \"--\" ends the options: the arguments after it are file names,\n"
                "even those that begin with \"-\". Control characters from files are printed as \\xHH.\n"
                "\n"
                "commands:\n")
             .Arg(CLI_NAME)
             .Str();
  for (const CliCommand* command : kCommands) {
    out << "  " << command->m_pszName;
    if (*command->m_pszOptions) out << " " << command->m_pszOptions;
    out << "\n      " << CliTranslate("Commands", command->m_pszSummary) << "\n";
  }
  out << "\n"
      << CliTranslate(
             "Main",
             "exit status: 0 done; 1 a file could not be opened or created, an import was refused, or a\n"
             "file operation failed; 2 usage error, start-up failed, airport not in the airport list, or\n"
             "no AIRCRAFT folder set; 3 check found something\n");
}

#ifdef _WIN32
// Windows hands a program its arguments in the system code page and puts '?' for each character
// the code page cannot write: a file name so mangled would name no file, or the wrong one. Finds
// the first such argument from the command line as typed; empty when there is none.
std::wstring FirstArgumentNotInCodePage() {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return {};
  std::wstring bad;
  for (int i = 1; i < count && bad.empty(); ++i) {
    std::string narrow;
    if (!NarrowPath(std::filesystem::path(wide[i]), narrow)) bad = wide[i];
  }
  LocalFree(wide);
  return bad;
}
#endif

const CliCommand* FindCommand(const std::string& name) {
  for (const CliCommand* command : kCommands) {
    if (name == command->m_pszName) return command;
  }
  return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // The standard streams of a Windows program translate LF to CR LF; ours carry bytes (CSV with
  // LF line ends, 8-bit paths), the same as on Linux.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if (const std::wstring bad = FirstArgumentNotInCodePage(); !bad.empty()) {
    std::cerr << CLI_NAME << ": "
              << CliTxt("Main",
                        "an argument has characters that the system code page (%1) cannot write; rename the "
                        "file or folder, or change the system's language for non-Unicode programs")
                     .Arg(static_cast<unsigned>(GetACP()))
                     .Str()
              << "\n";
    return CLI_EXIT_USAGE;
  }
#endif
  // Findings, the load message and the other texts of the core in the language the environment
  // asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); the CSV headers stay as they are.
  const Language language = LanguageOfEnvironment();
  if (language == Language::English) SetTextTranslator(EnglishTextTable());
  SetCliLanguage(language);
  SetReasonTranslator(SystemReasonText);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (args.empty()) {
    std::cerr << CLI_NAME << ": " << CliTranslate("Main", "no command given") << "\n";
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
    std::cerr << CLI_NAME << ": " << CliTxt("Main", "unknown command '%1'").Arg(args.front()).Str() << "\n";
    PrintUsage(std::cerr);
    return CLI_EXIT_USAGE;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  for (const std::string& arg : rest) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      std::cout << CommandUsage(*command) << "\n  " << CliTranslate("Commands", command->m_pszSummary)
                << "\n";
      return CLI_EXIT_OK;
    }
  }
  // What a command prints may hold a file's bytes: no control character reaches the terminal.
  CEscapedStream out(std::cout);
  CEscapedStream err(std::cerr);
  int status = CLI_EXIT_FILE_ERROR;
  try {
    status = command->m_pfnRun(*command, rest);
  } catch (const CFileError& error) {
    std::cerr << CLI_NAME << ": " << FileErrorText(error) << '\n';
  } catch (const std::exception& error) {
    std::cerr << CLI_NAME << ": " << error.what() << '\n';
  }
  // A full disk or a closed pipe behind standard output is a failed command, and said so.
  std::cout.flush();
  if (out.Failed() || !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << CLI_NAME << ": "
              << CliTxt("Main", "cannot write to standard output (%1)")
                     .Arg(errno ? SystemReasonText(std::strerror(errno))
                                : CliTranslate("Main", "write failed"))
                     .Str()
              << "\n";
    return CLI_EXIT_FILE_ERROR;
  }
  return status;
}
