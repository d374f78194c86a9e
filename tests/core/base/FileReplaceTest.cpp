// The one way files are written: whole or not at all, under a lock, with the file's own bits, its
// link kept, and nothing left beside it.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/base/File.h"
#include "core/base/FileError.h"
#include "core/base/FileReplace.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::string>;

// Reads the working directory, without going into subfolders, as a map from name to bytes.
// Comparing two such maps catches a temporary or lock file left behind as well as changed content.
Folder FolderContents() {
  Folder files;
  for (const auto& entry : fs::directory_iterator(".")) {
    files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
  }
  return files;
}

class FileReplaceTest : public ::testing::Test {
 protected:
  // The tests use relative names and list ".", so they count on the working directory being this
  // folder, empty at the start of each test.
  CTempDir m_dir;
};

// The table test counts and fails the operations in this list; one left out would be neither
// counted nor made to fail.
constexpr FileOp kAllOps[] = {FileOp::Open,    FileOp::Create, FileOp::Read, FileOp::Write, FileOp::Delete,
                              FileOp::Replace, FileOp::Close,  FileOp::Sync, FileOp::Lock};

// One writer of the table: what it does, the file before, and the file's complete new content.
struct Writer {
  const char* name;
  const char* old;  // nullptr: no file before
  // Runs once without a fault and then once for every fault, so it may depend only on the folder
  // that prepare() sets up.
  std::function<void()> write;
  // Its size also sets how many disk-full points are tried.
  std::string expected;
};

// A clean run first counts how often the writer performs each operation. The same write is then
// repeated with the first, second and so on of each operation failing, so new steps in the
// implementation are covered without changing the test.
TEST_F(FileReplaceTest, EveryFaultLeavesTheOldBytesOrTheCompleteNewOnes) {
  const std::string lines = "UUDD,3\r\nURSS,4\r\n";
  const std::vector<Writer> writers = {
      {"whole content over a file", "old content\r\n",
       [] { ReplaceFileContent("f.txt", "new\r\ncontent\r\n"); }, "new\r\ncontent\r\n"},
      {"whole content, new file", nullptr, [] { ReplaceFileContent("f.txt", "new\r\ncontent\r\n"); },
       "new\r\ncontent\r\n"},
      {"lines appended", "UUEE,3\r\n", [&lines] { AppendLinesToFile("f.txt", lines); }, "UUEE,3\r\n" + lines},
      {"lines appended to an unended line", "UUEE,3", [&lines] { AppendLinesToFile("f.txt", lines); },
       "UUEE,3\r\n" + lines},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    // Rebuilds the same starting folder before each run, as a successful write or a leftover from
    // one run would spoil the comparison in the next.
    const auto prepare = [&w] {
      for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry);
      // A bystander: the comparison of whole folders also shows that no other file is touched.
      WriteFileBytes("other.txt", "untouched");
      if (w.old) WriteFileBytes("f.txt", w.old);
    };
    prepare();
    const Folder before = FolderContents();
    // Counting starts here, so that the counts read below belong to this one write.
    CFileFaults::Reset();
    w.write();
    Folder after = before;
    after["f.txt"] = w.expected;
    ASSERT_EQ(after, FolderContents());
    std::map<FileOp, int> counts;
    // Copied now, because each fault run resets the counters.
    for (const FileOp op : kAllOps) counts[op] = CFileFaults::Count(op);
    // One lock, one sync and one replace for the whole write, even when two lines are appended:
    // the new content appears in a single step.
    EXPECT_EQ(counts[FileOp::Lock], 1);
    EXPECT_EQ(counts[FileOp::Sync], 1);
    EXPECT_EQ(counts[FileOp::Replace], 1);

    // Runs the writer with a fault armed: it must fail and leave the folder as it was.
    const auto expectFailureLeavesTheFolder = [&](const std::string& fault,
                                                  const std::function<void()>& arm) {
      SCOPED_TRACE(fault);
      prepare();
      CFileFaults::Reset();
      arm();
      EXPECT_THROW(w.write(), CFileError);
      // Disarms the fault before the folder is examined, so that it can't reach beyond the write
      // under test.
      CFileFaults::Reset();
      EXPECT_EQ(before, FolderContents());
    };
    for (const FileOp op : kAllOps) {
      // Faults are numbered from 1. An operation the clean run never used has a count of 0 and
      // gets no run.
      for (int n = 1; n <= counts[op]; ++n) {
        expectFailureLeavesTheFolder(std::string(FileOpName(op)) + " #" + std::to_string(n),
                                     [op, n] { CFileFaults::FailNth(op, n); });
      }
    }
    // Unlike a write that fails outright, this one stops partway, so the temporary file may hold
    // part of a piece when the error comes.
    for (int n = 1; n <= counts[FileOp::Write]; ++n) {
      expectFailureLeavesTheFolder("write #" + std::to_string(n) + " cut short",
                                   [n] { CFileFaults::ShortWrite(n); });
    }
    // The budget stops one byte short of the full content. "UUEE,3" with its added line end and
    // the two lines makes 24 bytes, so budgets 0 to 23 must all fail. That holds for an append
    // too, as the old bytes are written again with the new ones.
    for (size_t bytes = 0; bytes < w.expected.size(); ++bytes) {
      expectFailureLeavesTheFolder("disk full after " + std::to_string(bytes) + " bytes",
                                   [bytes] { CFileFaults::FailAfterBytes(bytes); });
    }
  }
}

TEST_F(FileReplaceTest, AnAppendNeverCreatesTheFile) {
  // A missing file is reported by the result and not by an exception, and neither a lock nor a
  // temporary file stays behind.
  EXPECT_FALSE(AppendLinesToFile("missing.txt", "A\r\n"));
  EXPECT_TRUE(FolderContents().empty());
}

TEST_F(FileReplaceTest, AnUncommittedWriteLeavesTheOldFile) {
  WriteFileBytes("f.txt", "old");
  {
    // The new bytes go to a temporary file beside the target. Leaving the scope without Commit()
    // removes it and lets the lock go.
    CFileReplacement file("f.txt");
    file.Output().Write("half of the n");
    EXPECT_TRUE(CFile::Exists(TemporaryPathOf("f.txt")));
  }
  EXPECT_EQ((Folder{{"f.txt", "old"}}), FolderContents());
}

TEST_F(FileReplaceTest, ASecondWriterIsRefusedWhileTheFirstWrites) {
  WriteFileBytes("f.txt", "old");
  {
    // Holds the lock from construction until the end of this scope, so the second write below
    // meets it even within the same process.
    CFileReplacement first("f.txt");
    first.Output().Write("first");
    try {
      // The refusal comes at once as an exception; waiting for the lock here would hang the test,
      // since the same thread holds it.
      ReplaceFileContent("f.txt", "second");
      FAIL() << "the second writer was let in";
    } catch (const CFileError& error) {
      EXPECT_EQ(error.Op(), FileOp::Lock);
      // The error names the file the caller asked for, not the lock file beside it.
      EXPECT_EQ(error.Path(), "f.txt");
      EXPECT_NE(std::string(error.what()).find("another Orlenta program is writing this file"),
                std::string::npos)
          << error.what();
    }
    // Until Commit() a reader sees the complete old content, although "first" has already been
    // written to the temporary file.
    EXPECT_EQ(ReadFileBytes("f.txt"), "old");
    first.Commit();
  }
  EXPECT_EQ((Folder{{"f.txt", "first"}}), FolderContents());
  // The lock went with the first writer, so the same call that was refused above now succeeds.
  ReplaceFileContent("f.txt", "second");
  EXPECT_EQ((Folder{{"f.txt", "second"}}), FolderContents());
}

TEST_F(FileReplaceTest, ALockFileLeftByAKilledWriterHoldsNobodyBack) {
  // A writer ended between taking its lock and letting it go leaves the file, but no lock on it.
  WriteFileBytes(std::string("f.txt") + LOCK_FILE_SUFFIX, "");
  // The unfinished temporary file must not block the new write or leak into it; both leftovers are
  // gone afterwards.
  WriteFileBytes(TemporaryPathOf("f.txt"), "half a li");
  ReplaceFileContent("f.txt", "new");
  EXPECT_EQ((Folder{{"f.txt", "new"}}), FolderContents());
}

TEST_F(FileReplaceTest, TwoConcurrentWritersNeverLoseAWrite) {
  // The file has to exist first, because an append to a missing one returns false.
  WriteFileBytes("f.txt", "");
  constexpr int kLinesEach = 40;
  std::atomic<int> refusals{0};
  // An append rewrites the old content plus the new line. Two of them overlapping without the lock
  // could both start from the same old bytes, and the later replace would drop the other's line.
  const auto writer = [&refusals](char name) {
    for (int i = 0; i < kLinesEach; ++i) {
      const std::string line = std::string(1, name) + std::to_string(i) + std::string(200, name) + "\r\n";
      // A refused write is said so and changes nothing; the writer tries again.
      for (;;) {
        try {
          // A failed ASSERT inside this lambda returns from the lambda only, ending that writer
          // and not the test.
          ASSERT_TRUE(AppendLinesToFile("f.txt", line));
          break;
        } catch (const CFileError& error) {
          // Only a refused lock may be tried again; any other file error is a real failure.
          ASSERT_EQ(error.Op(), FileOp::Lock) << error.what();
          ++refusals;
          std::this_thread::yield();
        }
      }
    }
  };
  std::thread a(writer, 'A');
  std::thread b(writer, 'B');
  a.join();
  b.join();
  std::set<std::string> lines;
  const std::string bytes = ReadFileBytes("f.txt");
  size_t start = 0;
  for (size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
    const std::string line = bytes.substr(start, end - start);
    // stoi stops at the first letter, so "A12AAA..." gives 12, which has two digits, and the line
    // must be 1 + 2 + 200 = 203 bytes long.
    EXPECT_EQ(line.size(), 1 + std::to_string(std::stoi(line.substr(1))).size() + 200)
        << "a torn line: " << line;
    lines.insert(line);
    start = end + 2;
  }
  // Nothing may follow the last line end, or a line was cut off.
  EXPECT_EQ(start, bytes.size());
  // The set holds distinct lines, so 80 means that every line of both writers arrived.
  EXPECT_EQ(lines.size(), 2u * kLinesEach) << refusals << " refusals";
  EXPECT_EQ((std::set<std::string>{"f.txt"}), [] {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename().string());
    return names;
  }());
}

#ifndef _WIN32
TEST_F(FileReplaceTest, TheFileKeepsItsPermissionBitsAndANewFileGetsTheUsualOnes) {
  const fs::perms kModes[] = {fs::perms::owner_read | fs::perms::owner_write,
                              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                              fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read};
  for (const fs::perms mode : kModes) {
    WriteFileBytes("f.txt", "old");
    fs::permissions("f.txt", mode);
    ReplaceFileContent("f.txt", "new");
    // The mask leaves the read, write and execute bits of owner, group and others.
    EXPECT_EQ(mode, fs::status("f.txt").permissions() & fs::perms::all);
    EXPECT_EQ(ReadFileBytes("f.txt"), "new");
  }
  // As any new file: what the user's umask leaves of read and write for everyone.
  ReplaceFileContent("g.txt", "new");
  // An ordinarily created file serves as the measure, so the test needn't know the umask it runs
  // under.
  WriteFileBytes("h.txt", "made as usual");
  EXPECT_EQ(fs::status("h.txt").permissions(), fs::status("g.txt").permissions());
}

TEST_F(FileReplaceTest, ALinkIsFollowedLinkByLinkAndStays) {
  fs::create_directories("data/sub");
  WriteFileBytes("data/sub/f.txt", "old");
  fs::create_symlink("sub/f.txt", "data/inner.txt");  // relative to its own folder
  fs::create_symlink("data/inner.txt", "outer.txt");
  // Each target is resolved against the folder of its own link: "sub/f.txt" read from
  // data/inner.txt means data/sub/f.txt, not sub/f.txt.
  EXPECT_EQ(FollowLinks("outer.txt"), "data/sub/f.txt");
  ReplaceFileContent("outer.txt", "new");
  EXPECT_TRUE(fs::is_symlink("outer.txt"));
  EXPECT_TRUE(fs::is_symlink("data/inner.txt"));
  EXPECT_EQ(ReadFileBytes("data/sub/f.txt"), "new");
  // A single entry shows that nothing was left in the target's folder either.
  EXPECT_EQ(1, std::distance(fs::directory_iterator("data/sub"), fs::directory_iterator()));
  // A link to nowhere: the file is made where it points.
  fs::create_symlink("data/sub/made.txt", "dangling.txt");
  ReplaceFileContent("dangling.txt", "made");
  EXPECT_TRUE(fs::is_symlink("dangling.txt"));
  EXPECT_EQ(ReadFileBytes("data/sub/made.txt"), "made");
  // A loop of links is a file error.
  fs::create_symlink("loop2.txt", "loop1.txt");
  fs::create_symlink("loop1.txt", "loop2.txt");
  EXPECT_THROW(ReplaceFileContent("loop1.txt", "x"), CFileError);
}
#endif

TEST_F(FileReplaceTest, OnlyAFileThatCanBeWrittenIsOfferedForAWrite) {
  WriteFileBytes("f.txt", "x");
  EXPECT_TRUE(CanReplaceFile("f.txt"));
  EXPECT_FALSE(CanReplaceFile("missing.txt"));
  fs::create_directory("folder");
  EXPECT_FALSE(CanReplaceFile("folder"));
  // Existing is not enough: without write permission the file is refused, although replacing it by
  // a rename would need permission on the folder only.
  fs::permissions("f.txt", fs::perms::owner_read);
  EXPECT_FALSE(CanReplaceFile("f.txt"));
  try {
    ReplaceFileContent("f.txt", "y");
    FAIL() << "a write-protected file was written";
  } catch (const CFileError& error) {
    EXPECT_NE(std::string(error.what()).find("write-protected"), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadFileBytes("f.txt"), "x");
  fs::permissions("f.txt", fs::perms::owner_all);
#ifndef _WIN32
  // Nor is one in a folder that its owner may not write.
  fs::create_directory("locked");
  WriteFileBytes("locked/f.txt", "x");
  // Read and search permission stay, so the file can still be reached and is itself writable. What
  // is missing is the right to create or rename entries, which a replacement needs.
  fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(CanReplaceFile("locked/f.txt"));
  EXPECT_THROW(ReplaceFileContent("locked/f.txt", "y"), CFileError);
  // Deleting the file inside needs write permission on its folder, so this comes before the
  // fixture ends.
  fs::permissions("locked", fs::perms::owner_all);
  EXPECT_EQ(ReadFileBytes("locked/f.txt"), "x");
  EXPECT_EQ(1, std::distance(fs::directory_iterator("locked"), fs::directory_iterator()));
#endif
}

}  // namespace
