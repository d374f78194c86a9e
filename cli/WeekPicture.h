#pragma once
// The picture of the week command. Drawing it needs Qt: an orlenta-cli built with the window
// program draws it offscreen; one built without Qt has the counts only.

#include <string>

#include "core/check/WeekCounts.h"

// True when this orlenta-cli can draw the picture.
bool WeekPictureAvailable();

// Draws the week's picture with the title (UTF-8) into a PNG file; false and the problem set when
// it cannot be drawn or written.
bool WriteWeekPicturePng(const WeekCounts& counts, const std::string& title, const std::string& path,
                         std::string& problem);
