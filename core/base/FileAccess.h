#pragma once
// Opening a file by path with a reason a person can read, and copying a file's bytes whole.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/File.h"

// Opens the file read-only. On failure fills failure with one line that names the path and the
// system's reason ("airports.txt: cannot be opened (No such file or directory)"). A file in a
// wide Unicode encoding (see RefuseWideText) or whose start cannot be read is refused too ("...:
// cannot be read (...)"); opened, when given, tells those from a file that could not be opened.
bool OpenForReading(CFile& file, const std::string& path, std::string& failure, bool* opened = nullptr);

// The wide Unicode encoding the first bytes of a file are in ("UTF-16LE", "UTF-16BE", "UTF-32LE",
// "UTF-32BE"), by its byte-order mark or, without one, by NUL bytes in every other (or three of
// every four) positions; null for text of one byte per character (ASCII, Windows-1251, UTF-8
// with or without its mark).
const char* WideTextEncoding(std::string_view head);

// The wide encoding of a file just opened, by its first bytes (null when none); the position
// goes back to 0. A failing read raises CFileError.
const char* WideTextEncodingOf(CFile& file);

// Every text file of the program is of one byte per character: a file just opened whose start is
// in a wide encoding is refused with a file error of reading it (REASON_WIDE_TEXT and the
// encoding's name), before anything is read from it or written after it. The position stays at 0.
void RefuseWideText(CFile& file);

// Why the file under path cannot be opened for reading ("No such file or directory"), for the
// reason of a file error; call right after the open failed.
std::string OpenFailureReason(const std::string& path);

// Copies every byte of the file under path, unchanged, to the output, up to the first read that
// returns nothing. atLineStart tells whether the bytes were empty or ended with a line end, so
// that an append knows whether it must begin with CR LF. False when the file cannot be opened.
// A file in a wide encoding is refused (RefuseWideText): an append would mix the encodings.
bool CopyFileBytes(const std::string& path, CFile& output, bool& atLineStart);

// What tells one state of a file from another: which file it is (where the system says), its size,
// its time of change and a hash of its bytes. A writer that replaces a file it read earlier compares
// the file's fingerprint under the lock with the one taken when it read it.
struct FileFingerprint {
  bool m_bKnown = false;     // false: the file could not be read (or was not there)
  uint64_t m_nIdentity = 0;  // device and file number where the system has them, else 0
  uint64_t m_nSize = 0;
  int64_t m_nModified = 0;  // the time of change, in the file system's own ticks
  uint64_t m_nHash = 0;     // of every byte

  bool operator==(const FileFingerprint&) const = default;
};

// The fingerprint of the file under path as it is now (its bytes read whole); not known when it
// cannot be read.
FileFingerprint FingerprintOf(const std::string& path);
// The fingerprint of an open file, its bytes read again from the start through it (so that it is of
// the bytes this handle reads, even when another program has put a new file in its place since), and
// its identity and time of change as taken before it was opened.
FileFingerprint FingerprintOf(CFile& file, const FileFingerprint& beforeOpening);
// The identity, size and time of change of the file under path (its hash not taken).
FileFingerprint StatusOf(const std::string& path);
