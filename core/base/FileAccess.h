#pragma once
// Opening a file by path with a reason a person can read, and copying a file's bytes whole.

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
