#include "cli/CliTexts.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <unordered_map>

#include "core/base/FileError.h"

namespace {
Language g_language = Language::English;

// The Russian translations, context and English source text to text, built from
// translations/orlenta_cli_ru.ts.
struct RussianEntry {
  const char* m_pszContext;
  const char* m_pszSource;
  const char* m_pszText;
};
const RussianEntry kRussian[] = {
#include "cli/RussianTexts.inc"
};

const std::unordered_map<std::string, const char*>& RussianTable() {
  static const auto* table = [] {
    auto* map = new std::unordered_map<std::string, const char*>;
    for (const RussianEntry& entry : kRussian)
      (*map)[std::string(entry.m_pszContext) + '\x04' + entry.m_pszSource] = entry.m_pszText;
    return map;
  }();
  return *table;
}
}  // namespace

void SetCliLanguage(Language language) {
  g_language = language;
}

Language CliLanguage() {
  return g_language;
}

std::string CliTranslate(const char* context, const char* source) {
  if (g_language != Language::Russian) return source;
  const auto& table = RussianTable();
  const auto it = table.find(std::string(context) + '\x04' + source);
  return it == table.end() ? std::string(source) : std::string(it->second);
}

std::string SystemReasonText(const std::string& reason) {
  if (g_language != Language::Russian) return reason;
  // The system's texts of the common errors, as the C library and the file-system library word
  // them; what follows them (a note of their own) is kept.
  static const struct {
    int m_nCode;
    const char* m_pszText;
  } kSystem[] = {
      {ENOENT, CLI_NOOP("Reasons", "no such file or folder")},
      {EACCES, CLI_NOOP("Reasons", "access denied")},
      {ENOSPC, CLI_NOOP("Reasons", "no space left on the disk")},
      {EROFS, CLI_NOOP("Reasons", "the file system is read-only")},
      {EEXIST, CLI_NOOP("Reasons", "the file already exists")},
      {EISDIR, CLI_NOOP("Reasons", "it is a folder, not a file")},
      {EMFILE, CLI_NOOP("Reasons", "too many open files")},
      {ENOTDIR, CLI_NOOP("Reasons", "a part of the path is not a folder")},
      {ENAMETOOLONG, CLI_NOOP("Reasons", "the file name is too long")},
      {EINVAL, CLI_NOOP("Reasons", "invalid name or value")},
  };
  for (const auto& entry : kSystem) {
    for (const std::string& system :
         {std::string(std::strerror(entry.m_nCode)), std::generic_category().message(entry.m_nCode)}) {
      if (!system.empty() && reason.compare(0, system.size(), system) == 0)
        return CliTranslate("Reasons", entry.m_pszText) + reason.substr(system.size());
    }
  }
  static const struct {
    const char* m_pszReason;
    const char* m_pszText;
  } kOwn[] = {
      {REASON_WRITE_PROTECTED, CLI_NOOP("Reasons", "the file is write-protected")},
      {REASON_FOLDER_WRITE_PROTECTED, CLI_NOOP("Reasons", "its folder is write-protected")},
      {REASON_NOT_A_PLAIN_FILE, CLI_NOOP("Reasons", "not a plain file")},
      {REASON_WRITER_BUSY,
       CLI_NOOP("Reasons",
                "another Orlenta program is writing this file at this moment; nothing was "
                "written, try again when it has finished")},
      {REASON_WIDE_TEXT,
       CLI_NOOP("Reasons",
                "the file is text in a wide Unicode encoding, which the program does not read; "
                "save it as Windows-1251 (ANSI) or UTF-8; nothing was read or written")},
      {REASON_INVALID_NAME, CLI_NOOP("Reasons", "the name is not a valid file name on this system")},
      {REASON_FILE_IN_USE, CLI_NOOP("Reasons", "another program has the file open")},
  };
  for (const auto& entry : kOwn) {
    const std::string own = entry.m_pszReason;
    if (reason.compare(0, own.size(), own) == 0)
      return CliTranslate("Reasons", entry.m_pszText) + reason.substr(own.size());
  }
  return reason;
}

std::string FileErrorText(const CFileError& error) {
  if (g_language != Language::Russian) return error.what();
  const char* text = nullptr;
  switch (error.Op()) {
    case FileOp::Open:
      text = CLI_NOOP("FileErrors", "cannot open '%1': %2");
      break;
    case FileOp::Create:
      text = CLI_NOOP("FileErrors", "cannot create '%1': %2");
      break;
    case FileOp::Read:
      text = CLI_NOOP("FileErrors", "cannot read '%1': %2");
      break;
    case FileOp::Write:
      text = CLI_NOOP("FileErrors", "cannot write '%1': %2");
      break;
    case FileOp::Delete:
      text = CLI_NOOP("FileErrors", "cannot delete '%1': %2");
      break;
    case FileOp::Replace:
      text = CLI_NOOP("FileErrors", "cannot replace '%1': %2");
      break;
    case FileOp::Close:
      text = CLI_NOOP("FileErrors", "cannot close '%1': %2");
      break;
    case FileOp::Sync:
      text = CLI_NOOP("FileErrors", "cannot flush '%1': %2");
      break;
    case FileOp::Lock:
      text = CLI_NOOP("FileErrors", "cannot lock '%1': %2");
      break;
  }
  if (!text) return error.what();
  return CliTxt("FileErrors", text).Arg(error.Path()).Arg(SystemReasonText(error.Reason()));
}
