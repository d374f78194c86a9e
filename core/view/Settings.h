#pragma once
// The settings file timetable.ini: the six data paths as key=value lines between "[begin]" and
// "[end]". The parser and the writer work on the file object or on bytes, so that tests and the
// fuzz target can feed the reader without touching the disk.

#include <string>

#include "core/base/File.h"
#include "core/view/OrlentaView.h"

// Reads key tokens and their values from the open file into the paths until an "[end]" that is
// followed by at least one more byte; false when the file ends first. Keys ignore letter case,
// unknown tokens are skipped, the last value of a key wins.
bool ReadSettingsFrom(CFile& file, DataPaths& paths);

// The eight lines of the settings file as the program writes them, each ended by CR LF.
std::string FormatSettings(const DataPaths& paths);

// The title of the folder chooser that asks for the AIRCRAFT folder.
extern const char* const AIRCRAFT_FOLDER_TITLE;
