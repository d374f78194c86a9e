// The token reader takes runs of ordinary bytes from the file's read-ahead buffer; across buffer
// refills of a file on disk it must give what the same bytes give from memory.

#include <gtest/gtest.h>

#include <string>

#include "core/base/TokenReader.h"
#include "tests/support/TestFiles.h"

namespace {

TEST(TokenReaderBulk, DiskFileAcrossRefillsReadsAsFromMemory) {
  CTempDir dir;
  // Long runs that span several refills, then dense separators and slashes, then a run that ends
  // exactly at the file's end.
  std::string bytes(150000, 'x');
  uint32_t state = 12345;
  for (int i = 0; i < 200000; ++i) {
    state = state * 1103515245u + 12345u;
    const char pick[] = {'a', 'b', ',', '/', '\r', '\n', '#', 'z'};
    bytes += pick[(state >> 16) % 8];
  }
  bytes += std::string(70000, 'y');
  WriteFileBytes("big.txt", bytes);
  for (const size_t cut : {bytes.size(), size_t{65536}, size_t{65537}, size_t{131071}}) {
    SCOPED_TRACE(cut);
    WriteFileBytes("big.txt", bytes.substr(0, cut));
    CFile disk;
    ASSERT_TRUE(disk.OpenRead("big.txt"));
    CFile memory = CFile::FromMemory(bytes.substr(0, cut));
    const SeparatorSet sets[] = {{','}, {'\n'}, {'\r', '/'}, {'#'}};
    int turn = 0;
    do {
      const SeparatorSet& set = sets[turn % 4];
      const bool plain = turn % 3 == 0;
      const std::string a = plain ? ReadPlainToken(disk, set) : ReadToken(disk, set);
      const std::string b = plain ? ReadPlainToken(memory, set) : ReadToken(memory, set);
      ASSERT_EQ(b, a) << "token " << turn;
      ASSERT_EQ(memory.GetPosition(), disk.GetPosition()) << "token " << turn;
      ++turn;
    } while (disk.GetPosition() < disk.GetLength());
    EXPECT_EQ(cut, disk.GetPosition());
  }
}

}  // namespace

namespace {

TEST(FileSeekBack, ReadsAStretchAgainFromTheBufferOrTheFile) {
  CTempDir dir;
  std::string bytes;
  for (int i = 0; i < 30000; ++i) bytes += std::to_string(i) + ",";
  WriteFileBytes("numbers.txt", bytes);
  CFile file;
  ASSERT_TRUE(file.OpenRead("numbers.txt"));
  const SeparatorSet comma{','};
  // Back within the buffer, then back over a refill to the start.
  for (const uint64_t start : {uint64_t{0}, uint64_t{65530}, uint64_t{100000}}) {
    SCOPED_TRACE(start);
    while (file.GetPosition() < start + 20) ReadToken(file, comma);
    const uint64_t mark = file.GetPosition();
    const std::string first = ReadToken(file, comma) + "|" + ReadToken(file, comma);
    file.SeekBack(mark);
    EXPECT_EQ(mark, file.GetPosition());
    EXPECT_EQ(first, ReadToken(file, comma) + "|" + ReadToken(file, comma));
  }
  file.SeekBack(0);
  EXPECT_EQ("0", ReadToken(file, comma));
  EXPECT_THROW(file.SeekBack(file.GetPosition() + 1), CFileError);
}

}  // namespace
