/*
 * Words the failures of file operations and recognises those words again for translation.
 * CFileError joins operation, path and reason into one English message and also keeps the three
 * apart. KnownReasonText later finds a reason by its opening words and gives the translated text
 * for it. The REASON_ constants are therefore both message and lookup key. On Windows,
 * ErrorCodeText sends system codes through WindowsErrorText, which prefers the C library's wording
 * or a REASON_ constant, so that the same lookup works there.
 */
#include "core/base/FileError.h"

#include <cerrno>
#include <cstring>

#include "core/base/Texts.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

// Each of these reasons has an entry in kOwn below; a new one without an entry would not be
// recognised by KnownReasonText and so would get no translation from it.
const char* const REASON_WRITE_PROTECTED = "the file is write-protected";
const char* const REASON_FOLDER_WRITE_PROTECTED = "its folder is write-protected";
const char* const REASON_NOT_A_PLAIN_FILE = "not a plain file";
const char* const REASON_WRITER_BUSY =
    "another Orlenta program is writing this file at this moment; nothing was written, try again when it "
    "has finished";

// RefuseWideText adds the encoding behind this text, as in " (UTF-16LE)"; KnownReasonText hands
// that tail back in rest.
const char* const REASON_WIDE_TEXT =
    "the file is text in a wide Unicode encoding, which the program does not read; save it as Windows-1251 "
    "(ANSI) or UTF-8; nothing was read or written";

const char* const REASON_INVALID_NAME = "the name is not a valid file name on this system";
const char* const REASON_FILE_IN_USE = "another program has the file open";

// Compares only the beginning of the reason, so details added behind a known text do not hinder
// the match; they come back untranslated in rest. When nothing matches, text and rest keep what
// they held.
bool KnownReasonText(const std::string& reason, std::string& text, std::string& rest) {
  // The system's texts of the common errors and their words (the system category is left out: on
  // Windows its numbers are not these; WindowsErrorText words its common errors as these).
  static const struct {
    int m_nCode;
    const char* m_pszText;
  } kSystem[] = {
      {ENOENT, TEXT_NOOP("FileErrors", "нет такого файла или папки")},
      {EACCES, TEXT_NOOP("FileErrors", "доступ запрещён")},
      {ENOSPC, TEXT_NOOP("FileErrors", "на диске нет свободного места")},
      {EROFS, TEXT_NOOP("FileErrors", "файловая система доступна только для чтения")},
      {EEXIST, TEXT_NOOP("FileErrors", "файл уже существует")},
      {EISDIR, TEXT_NOOP("FileErrors", "это папка, а не файл")},
      {EMFILE, TEXT_NOOP("FileErrors", "открыто слишком много файлов")},
      {ENOTDIR, TEXT_NOOP("FileErrors", "часть пути - не папка")},
      {ENAMETOOLONG, TEXT_NOOP("FileErrors", "слишком длинное имя файла")},
      {EINVAL, TEXT_NOOP("FileErrors", "недопустимое имя или значение")},
  };
  for (const auto& entry : kSystem) {
    // A reason may have been worded by strerror (from errno) or by an error_code's message, and
    // the two need not agree, so both are tried. They are copied into strings because a later
    // strerror call may overwrite its buffer.
    for (const std::string& system :
         {std::string(std::strerror(entry.m_nCode)), std::generic_category().message(entry.m_nCode)}) {
      // An empty system text would match every reason, hence the first test. A reason shorter than
      // the system text compares unequal.
      if (!system.empty() && reason.compare(0, system.size(), system) == 0) {
        text = TranslateText("FileErrors", entry.m_pszText);
        rest = reason.substr(system.size());
        return true;
      }
    }
  }
  // The program's own reasons for refusing a file.
  static const struct {
    const char* m_pszReason;
    const char* m_pszText;
  } kOwn[] = {
      {REASON_WRITE_PROTECTED, TEXT_NOOP("FileErrors", "файл защищен от записи")},
      {REASON_FOLDER_WRITE_PROTECTED, TEXT_NOOP("FileErrors", "папка файла защищена от записи")},
      {REASON_NOT_A_PLAIN_FILE, TEXT_NOOP("FileErrors", "это не обычный файл")},
      {REASON_WRITER_BUSY,
       TEXT_NOOP("FileErrors",
                 "этот файл сейчас записывает другая программа Orlenta; ничего не записано, "
                 "повторите, когда она закончит")},
      {REASON_INVALID_NAME, TEXT_NOOP("FileErrors", "такого имени файла в этой системе быть не может")},
      {REASON_FILE_IN_USE, TEXT_NOOP("FileErrors", "файл открыт другой программой")},
      {REASON_WIDE_TEXT, TEXT_NOOP("FileErrors",
                                   "файл в широкой кодировке Юникода, которую программа не читает; сохраните "
                                   "его в кодировке Windows-1251 (ANSI) или UTF-8; ничего не прочитано и не "
                                   "записано")},
  };
  // The first match wins: a reason that begins with the whole text of another would have to stand
  // before it in the table.
  for (const auto& entry : kOwn) {
    const std::string own = entry.m_pszReason;
    if (reason.compare(0, own.size(), own) == 0) {
      text = TranslateText("FileErrors", entry.m_pszText);
      rest = reason.substr(own.size());
      return true;
    }
  }
  // Ends here, for example, for the "unknown reason" of OpenFailureReason.
  return false;
}

#ifdef _WIN32
// Looks the code up among the common ones first; the system's own message, which may be in the
// user's language, is used only for the others and carries the code's number.
std::string WindowsErrorText(unsigned long code) {
  static const struct {
    DWORD m_nCode;
    // May be 0 only where m_pszReason is set: without a reason the lookup passes this number to
    // strerror.
    int m_nErrno;             // the C library's error of the same meaning, or 0
    const char* m_pszReason;  // otherwise the program's own reason
  } kCommon[] = {
      {ERROR_FILE_NOT_FOUND, ENOENT, nullptr},
      {ERROR_PATH_NOT_FOUND, ENOENT, nullptr},
      {ERROR_TOO_MANY_OPEN_FILES, EMFILE, nullptr},
      {ERROR_ACCESS_DENIED, EACCES, nullptr},
      {ERROR_WRITE_PROTECT, EROFS, nullptr},
      {ERROR_HANDLE_DISK_FULL, ENOSPC, nullptr},
      {ERROR_DISK_FULL, ENOSPC, nullptr},
      {ERROR_FILE_EXISTS, EEXIST, nullptr},
      {ERROR_ALREADY_EXISTS, EEXIST, nullptr},
      {ERROR_DIRECTORY, ENOTDIR, nullptr},
      {ERROR_INVALID_NAME, 0, REASON_INVALID_NAME},
      {ERROR_BAD_PATHNAME, 0, REASON_INVALID_NAME},
      {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG, nullptr},
      {ERROR_SHARING_VIOLATION, 0, REASON_FILE_IN_USE},
      {ERROR_LOCK_VIOLATION, 0, REASON_FILE_IN_USE},
  };
  for (const auto& entry : kCommon) {
    if (entry.m_nCode == code) return entry.m_pszReason ? entry.m_pszReason : std::strerror(entry.m_nErrno);
  }
  char* text = nullptr;
  // With ALLOCATE_BUFFER the call stores the address of a buffer it allocates in text, hence the
  // cast and the LocalFree below. IGNORE_INSERTS leaves placeholders such as %1 alone, as no
  // arguments are given for them.
  const DWORD n = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string reason = n && text ? std::string(text, n) : std::string();
  if (text) LocalFree(text);
  // System messages usually end with a full stop and CR LF, which would split the line before the
  // number: "The device is not ready.\r\n" for code 21 becomes "The device is not ready (error
  // 21)".
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.')) {
    reason.pop_back();
  }
  if (reason.empty()) return "error " + std::to_string(code);
  return reason + " (error " + std::to_string(code) + ")";
}
#endif

std::string ErrorCodeText(const std::error_code& ec) {
#ifdef _WIN32
  // Only system category values are Windows codes. A generic category value is an errno number,
  // and the same number means something else there: 13 is EACCES, but as a Windows code it is
  // ERROR_INVALID_DATA.
  if (ec.category() == std::system_category())
    return WindowsErrorText(static_cast<unsigned long>(ec.value()));
#endif
  return ec.message();
}

// The verb must fit between "cannot " and the quoted path in CFileError's message.
const char* FileOpName(FileOp op) {
  switch (op) {
    case FileOp::Open:
      return "open";
    case FileOp::Create:
      return "create";
    case FileOp::Read:
      return "read";
    case FileOp::Write:
      return "write";
    case FileOp::Delete:
      return "delete";
    case FileOp::Replace:
      return "replace";
    case FileOp::Close:
      return "close";
    case FileOp::Sync:
      return "flush";
    case FileOp::Lock:
      return "lock";
  }
  // Reached only by a value outside the cases above; the message then still reads as a sentence.
  return "use";
}

// The base class is initialised before the members, so the message is built while path and reason
// are still whole; only then are they moved. Write, "a.txt" and REASON_WRITE_PROTECTED give
// "cannot write 'a.txt': the file is write-protected".
CFileError::CFileError(FileOp op, std::string path, std::string reason)
    : std::runtime_error(std::string("cannot ") + FileOpName(op) + " '" + path + "': " + reason),
      m_op(op),
      m_strPath(std::move(path)),
      m_strReason(std::move(reason)) {}
