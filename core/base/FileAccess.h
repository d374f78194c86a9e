#pragma once
// Opening a file by path with a reason a person can read, and positioning for an append.

#include <string>

#include "core/base/File.h"

// Opens the file read-only. On failure fills failure with one line that names the path and the
// system's reason ("airports.txt: cannot be opened (No such file or directory)").
bool OpenForReading(CFile& file, const std::string& path, std::string& failure);

// Moves an open read-write file to its end, so that the next write appends. True when the file
// is empty or ends with a line feed; false when an append must begin with CR LF so that it does
// not join the file's last line.
bool MoveToEndForAppend(CFile& file);
