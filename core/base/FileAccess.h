#pragma once
// Opening a file by path with a reason a person can read, and copying a file's bytes whole.

#include <string>

#include "core/base/File.h"

// Opens the file read-only. On failure fills failure with one line that names the path and the
// system's reason ("airports.txt: cannot be opened (No such file or directory)").
bool OpenForReading(CFile& file, const std::string& path, std::string& failure);

// Why the file under path cannot be opened for reading ("No such file or directory"), for the
// reason of a file error; call right after the open failed.
std::string OpenFailureReason(const std::string& path);

// Copies every byte of the file under path, unchanged, to the output, up to the first read that
// returns nothing. atLineStart tells whether the bytes were empty or ended with a line end, so
// that an append knows whether it must begin with CR LF. False when the file cannot be opened.
bool CopyFileBytes(const std::string& path, CFile& output, bool& atLineStart);
