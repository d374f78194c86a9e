#pragma once
// The one file-error type: raised by a failing create, read, write, replace or delete, and caught
// only where a command or the program's start-up ends.

#include <stdexcept>
#include <string>
#include <system_error>

// Which file operation failed.
enum class FileOp { Open, Create, Read, Write, Delete, Replace, Close, Sync, Lock };

// The operation's name for messages ("write", "replace" ...).
const char* FileOpName(FileOp op);

// The reasons the program gives itself when it refuses a file (beside the system's texts), so that
// the window can show them in the interface's language.
extern const char* const REASON_WRITE_PROTECTED;         // the file's permission bits forbid writing
extern const char* const REASON_FOLDER_WRITE_PROTECTED;  // its folder's permission bits forbid writing
extern const char* const REASON_NOT_A_PLAIN_FILE;        // a device, a pipe or the like
extern const char* const REASON_WRITER_BUSY;             // another Orlenta holds the file's write lock
extern const char* const REASON_WIDE_TEXT;               // UTF-16 or UTF-32 text (its name follows)
extern const char* const REASON_INVALID_NAME;            // Windows: no valid file name
extern const char* const REASON_FILE_IN_USE;             // Windows: another program holds the file

// A reason the program knows, one of the common system texts (as the C library and the file-system
// library word them) or one of its own above: text is set to its words in the interface's language
// (through TranslateText) and rest to what followed them in the reason, as it came (a note of its
// own, a path in the system's 8-bit text). False, and nothing set, for any other reason.
bool KnownReasonText(const std::string& reason, std::string& text, std::string& rest);

// The reason of a failed system call as its error code tells it. Windows numbers its own errors:
// the common ones are worded as the C library words the same error (or as one of the reasons
// above), so that the window shows every reason in the interface's language; the others keep the
// system's text and their number.
std::string ErrorCodeText(const std::error_code& ec);
#ifdef _WIN32
// ErrorCodeText of a Windows error number (GetLastError).
std::string WindowsErrorText(unsigned long code);
#endif

// A failed file operation: the path it concerned, the operation and the system's reason.
class CFileError : public std::runtime_error {
 public:
  // Builds the error and its one-line text "cannot <op> '<path>': <reason>".
  CFileError(FileOp op, std::string path, std::string reason);
  // The path the failed operation concerned (the bytes given to it).
  const std::string& Path() const { return m_strPath; }
  // The system's reason, such as "No space left on device".
  const std::string& Reason() const { return m_strReason; }
  // The operation that failed.
  FileOp Op() const { return m_op; }

 private:
  FileOp m_op;
  std::string m_strPath;
  std::string m_strReason;
};
