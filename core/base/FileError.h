#pragma once
// The one file-error type: raised by a failing create, read, write, replace or delete, and caught
// only where a command or the program's start-up ends.

#include <stdexcept>
#include <string>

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
