#pragma once
// The one way the program writes a file: the complete new content goes into a temporary file in
// the same folder, is put on the disk, and then takes the old file's place in one step. Until that
// step the old file is untouched; after it the new one is complete. A lock beside the file keeps a
// second writer out for the time of the write.

#include <string>

#include "core/base/File.h"

// Appended to a file's path to name the temporary file its new content is written to. A file of
// that name is only ever one of ours, left by a write that never finished; the next write replaces it.
extern const char* const TEMPORARY_FILE_SUFFIX;
// Appended to a file's path to name the lock a writer holds beside it while it writes.
extern const char* const LOCK_FILE_SUFFIX;

// The file a path finally names: a symbolic link is followed (link by link) to its target, which
// is what a write replaces; the link itself stays. Raises CFileError for a loop of links.
std::string FollowLinks(const std::string& path);

// The temporary file a write of the file under path uses (links followed).
std::string TemporaryPathOf(const std::string& path);

// A write of one file's complete new content, under way. Writers fill Output() and call Commit();
// anything else (an error raised while filling, or no Commit) leaves the old file as it was and
// removes the temporary file.
class CFileReplacement {
 public:
  // Begins the write of the file under path (a link's target for a link). Raises CFileError, and
  // leaves everything as it was, when the path is a folder or another non-file, the file or its
  // folder is write-protected (by its permission bits, whoever runs the program), another writer
  // holds the lock, or the temporary file cannot be made (a folder under its name, a full disk).
  explicit CFileReplacement(const std::string& path);
  // Abandons a write that was not committed.
  ~CFileReplacement();
  CFileReplacement(const CFileReplacement&) = delete;
  CFileReplacement& operator=(const CFileReplacement&) = delete;

  // True when a file was there to be replaced (false: the write creates it).
  bool TargetExists() const { return m_bTargetExists; }
  // The file that is replaced: the path given, or the target of the link it named.
  const std::string& TargetPath() const { return m_strTarget; }
  // The file the new content goes into.
  CFile& Output() { return m_output; }
  // Puts the new content on the disk and in the old file's place (with the old file's permission
  // bits); raises CFileError when it cannot, and the old file then stays as it was.
  void Commit();

 private:
  void CheckWritable();
  void Lock();
  void Unlock() noexcept;
  void Abandon() noexcept;

  std::string m_strShown;  // the path as given, for messages
  std::string m_strTarget;
  std::string m_strTemporary;
  std::string m_strLock;
  bool m_bTargetExists = false;
  bool m_bTemporaryMade = false;
  bool m_bCommitted = false;
#ifdef _WIN32
  void* m_hLock = nullptr;  // the lock file, open without sharing and deleted when closed
#else
  int m_nLock = -1;  // the lock file, flock()ed
#endif
  CFile m_output;
};

// Writes content as the complete new content of the file under path (created when missing).
void ReplaceFileContent(const std::string& path, const std::string& content);

// Rewrites an existing file as its old bytes followed by lines; when the old bytes do not end with
// a line feed, CR LF goes first, so that the first new line never joins the last old one. False,
// and nothing written, when no file is there (it is never created).
bool AppendLinesToFile(const std::string& path, const std::string& lines);

// True when the file under path exists as a plain file that can be read and is not
// write-protected, so that a write of it can begin (unless another writer holds it then).
bool CanReplaceFile(const std::string& path);
