#pragma once
// The one place where the program's paths meet the operating system. The program keeps a path as
// 8-bit text: the bytes of timetable.ini, of the command line and of the traffic files. On Linux
// those bytes are the file name. Windows names files in UTF-16; there the bytes are text in the
// system code page (what the command line and the window program hand over), and every file call
// below turns them into the wide name with that code page and uses the wide API. Opening, listing,
// the existence check, renaming and removing therefore always see the same file.
//
// A name the window system gives as Unicode (a file dialog's choice) may hold characters the code
// page cannot write: such a path is kept as UNICODE_PATH_MARK followed by the UTF-8 name, which
// only these file calls understand (Windows allows no byte below 0x20 in a file name, so no name
// of the code page starts with the mark). Such a path reaches its file but cannot be written into
// an 8-bit file such as timetable.ini.

#include <cstdio>
#include <filesystem>
#include <string>

// The first byte of a path held as UTF-8 (Windows only).
inline constexpr char UNICODE_PATH_MARK = '\x01';

// The file system's name for the 8-bit path.
std::filesystem::path NativePath(const std::string& path);
// The 8-bit text of a name the file system gave (a listing's entry); false when the name has a
// character the system code page cannot write (no 8-bit path would reach that file).
bool NarrowPath(const std::filesystem::path& name, std::string& path);
// The path that reaches the file the file system names: its 8-bit text where the code page can
// write it, otherwise the marked UTF-8 form.
std::string PathOf(const std::filesystem::path& name);
// The path of a name given as UTF-8 text (a file dialog's choice): on Linux the bytes themselves,
// on Windows the code page's bytes where it can write every character, otherwise the marked form.
std::string PathFromUnicode(const std::string& utf8);
// True for a path held in the marked UTF-8 form.
bool IsUnicodeOnlyPath(const std::string& path);
// The path as UTF-8 text for a person: the code page's characters on Windows; on Linux the bytes
// when they are UTF-8, else read as Windows-1251 (a name copied from a Russian Windows).
std::string PathText(const std::string& path);
// std::fopen with the path turned into the file system's name.
std::FILE* OpenNativeFile(const std::string& path, const char* mode);
