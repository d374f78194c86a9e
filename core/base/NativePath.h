#pragma once
// The one place where the program's paths meet the operating system. The program keeps a path as
// 8-bit text: the bytes of timetable.ini, of the command line and of the traffic files. On Linux
// those bytes are the file name. Windows names files in UTF-16; there the bytes are text in the
// system code page (what the command line and the window program hand over), and every file call
// below turns them into the wide name with that code page and uses the wide API. Opening, listing,
// the existence check, renaming and removing therefore always see the same file.

#include <cstdio>
#include <filesystem>
#include <string>

// The file system's name for the 8-bit path.
std::filesystem::path NativePath(const std::string& path);
// The 8-bit text of a name the file system gave (a listing's entry); false when the name has a
// character the system code page cannot write (no 8-bit path would reach that file).
bool NarrowPath(const std::filesystem::path& name, std::string& path);
// std::fopen with the path turned into the file system's name.
std::FILE* OpenNativeFile(const std::string& path, const char* mode);
