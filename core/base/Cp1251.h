#pragma once
// Conversion between the Windows-1251 bytes of the data files and UTF-8, where text meets a person.

#include <string>
#include <string_view>

// Decodes Windows-1251 bytes to UTF-8. The one unassigned byte (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

// True when the bytes are UTF-8 text.
bool IsValidUtf8(std::string_view bytes);

// Encodes UTF-8 text to Windows-1251. Returns false (and leaves out unchanged) when the text is
// not valid UTF-8 or holds a character that Windows-1251 cannot hold.
bool Utf8ToCp1251(std::string_view utf8, std::string& out);
