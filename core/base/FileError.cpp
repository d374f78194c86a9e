/*
 * Holds the fixed reason texts and builds the one-line message of a file error from the
 * operation's name, the path and the reason.
 */
#include "core/base/FileError.h"

// The extern declarations in the header make these constants visible to other files; a
// namespace-scope const is otherwise private to its own.
const char* const REASON_WRITE_PROTECTED = "the file is write-protected";
const char* const REASON_FOLDER_WRITE_PROTECTED = "its folder is write-protected";
const char* const REASON_NOT_A_PLAIN_FILE = "not a plain file";
const char* const REASON_WRITER_BUSY =
    "another Orlenta program is writing this file at this moment; nothing was written, try again when it "
    "has finished";

const char* const REASON_WIDE_TEXT =
    "the file is text in a wide Unicode encoding, which the program does not read; save it as Windows-1251 "
    "(ANSI) or UTF-8; nothing was read or written";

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
  // Reached only by a value outside the enumerators listed above.
  return "use";
}

// The base class is built first, so the message copies path and reason before they are moved into
// the members.
CFileError::CFileError(FileOp op, std::string path, std::string reason)
    : std::runtime_error(std::string("cannot ") + FileOpName(op) + " '" + path + "': " + reason),
      m_op(op),
      m_strPath(std::move(path)),
      m_strReason(std::move(reason)) {}
