#pragma once
// Copying a text file with some of its lines replaced or removed and lines added at its end, every
// other byte as it was: each line keeps its own line end (CR LF, LF or CR, as the line reader splits
// them), and a replaced line keeps its line end too.

#include <map>
#include <optional>
#include <string>

class CFile;

// What becomes of the lines, by their number counted from 1: a text in their place, or none (the
// line and its line end go).
using LineEdits = std::map<int64_t, std::optional<std::string>>;

// Copies the rest of the open input into the output with the edits, then the added text (ended
// lines); when the input's last line has no line end, CR LF goes first, so that nothing added joins
// it. Returns the number of lines the input had.
int64_t CopyWithLineEdits(CFile& input, CFile& output, const LineEdits& edits, const std::string& added);
