// orlenta-cli import: rows in the CSV form of export, entered as the user would type them into the
// grid, then saved (or appended) exactly as the window program's Save does.

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/TimetableSession.h"
#include "core/refdata/ReferenceTables.h"
#include "core/base/Cp1251.h"
#include "core/base/File.h"
#include "core/timetable/RowEditing.h"
#include "core/timetable/TimeCodes.h"

namespace {
// One CSV record: its fields and the line it starts on.
struct CsvRecord {
  std::vector<std::string> m_fields;
  int m_nLine = 0;
};

// Splits RFC 4180 text (CR LF or LF line ends) into records; false and the problem set when a
// quoted field is not closed or a closing quote is followed by something other than a separator.
bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, std::string& problem) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's byte order mark
  int line = 1;
  size_t i = 0;
  while (i < text.size()) {
    CsvRecord record;
    record.m_nLine = line;
    std::string field;
    for (;;) {
      if (i < text.size() && text[i] == '"') {
        // A quoted field: separators and line ends inside are text, "" is one quote.
        const int quoteLine = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            problem = "line " + std::to_string(quoteLine) + ": a quoted field is not closed";
            return false;
          }
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (text[i] == '\n') ++line;
          field += text[i++];
        }
        const bool atEnd = i >= text.size() || text[i] == ',' || text[i] == '\n' ||
                           (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
        if (!atEnd) {
          problem = "line " + std::to_string(line) + ": text after a closing quote";
          return false;
        }
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\n' &&
               !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
          field += text[i++];
        }
      }
      record.m_fields.push_back(std::move(field));
      field.clear();
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      if (i < text.size() && text[i] == '\r') ++i;
      if (i < text.size() && text[i] == '\n') {
        ++i;
        ++line;
      }
      break;
    }
    records.push_back(std::move(record));
  }
  return true;
}

// A line with nothing on it but blanks.
bool IsBlank(const CsvRecord& record) {
  return record.m_fields.size() == 1 && record.m_fields[0].find_first_not_of(" \t") == std::string::npos;
}

// Reads the whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  CFile file;
  if (!file.OpenRead(path)) return false;
  bytes.resize(static_cast<size_t>(file.GetLength()));
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  file.Close();
  return true;
}

// The text as a problem line shows it: its line breaks written \r and \n, so the line stays one.
std::string ShownText(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else {
      shown += c;
    }
  }
  return shown;
}

// Collects the problems of one import, one line each, naming the CSV line, the column and the text.
class CProblems {
 public:
  void Add(int line, int col, const std::string& text, const std::string& what) {
    m_lines.push_back("line " + std::to_string(line) + ", column \"" +
                      TIMETABLE_COLUMN_TITLES[static_cast<size_t>(col)] + "\": \"" + ShownText(text) + "\" " +
                      what);
  }
  void Add(const std::string& problem) { m_lines.push_back(problem); }
  bool Empty() const { return m_lines.empty(); }
  void Print() const {
    for (const std::string& line : m_lines) std::cerr << CLI_NAME << " import: " << line << '\n';
  }

 private:
  std::vector<std::string> m_lines;
};

// The index of the text in the list, or -1.
int IndexOf(const std::vector<std::string>& items, const std::string& text) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) return static_cast<int>(i);
  }
  return -1;
}

// Enters one record into a new row as the user would: add row, then every cell typed and
// committed (text cells through the row's validation, the drop-downs chosen by name).
void EnterRecord(COrlentaView& view, CGridRowList& grid, const CsvRecord& record, CProblems& problems) {
  view.OnAddRow();
  TimetableRow* row = grid.GetRowAt(grid.GetItemCount() - 1);
  if (!row) return;
  bool typeChosen = true;
  for (int col = 1; col < TIMETABLE_COLUMNS; ++col) {
    const std::string& utf8 = record.m_fields[static_cast<size_t>(col)];
    // Nobody can type a line break into a cell, and in the traffic file it would end the plan line
    // early and start another one (a quoted CSV field may hold one).
    if (utf8.find_first_of("\r\n") != std::string::npos) {
      problems.Add(record.m_nLine, col, utf8, "holds a line break, which no cell can hold");
      typeChosen = typeChosen && col != COL_TYPE;
      continue;
    }
    std::string text;
    if (!Utf8ToCp1251(utf8, text)) {
      problems.Add(record.m_nLine, col, utf8, "cannot be written in Windows-1251");
      typeChosen = typeChosen && col != COL_TYPE;
      continue;
    }
    // The airlines depend on the type; without a type there is nothing to choose from.
    if (col == COL_AIRLINE && !typeChosen) continue;
    CellEditInfo info;
    info.m_pRow = row;
    info.m_nCol = col;
    if (col == COL_TYPE || col == COL_AIRLINE) {
      const int index = IndexOf(row->m_cells[col].m_items, text);
      if (index < 0) {
        typeChosen = typeChosen && col != COL_TYPE;
        problems.Add(record.m_nLine, col, utf8,
                     col == COL_TYPE
                         ? "is not a type of the aircraft catalogue"
                         : "is not an airline of type \"" + Cp1251ToUtf8(row->GetCellText(COL_TYPE)) + "\"");
        continue;
      }
      // A drop-down choice: the index first, then the callback (which refills the airlines).
      row->m_cells[col].m_nIndex = index;
      row->m_pfnValidate(&info);
      continue;
    }
    info.m_strIn = text;
    if (!row->m_pfnValidate(&info)) {
      problems.Add(record.m_nLine, col, utf8, "is refused");
      continue;
    }
    row->m_cells[col].SetText(info.m_strOut);
  }
}

// The records after the header, or false with the problems set.
bool TakeDataRecords(const std::vector<CsvRecord>& records, std::vector<const CsvRecord*>& data,
                     CProblems& problems) {
  size_t i = 0;
  while (i < records.size() && IsBlank(records[i])) ++i;
  const std::vector<std::string> header(TIMETABLE_COLUMN_TITLES.begin(), TIMETABLE_COLUMN_TITLES.end());
  if (i == records.size() || records[i].m_fields != header) {
    std::string problem = "line " + std::to_string(i < records.size() ? records[i].m_nLine : 1);
    problem += ": the header line is missing; expected ";
    for (size_t t = 0; t < TIMETABLE_COLUMN_TITLES.size(); ++t) {
      if (t) problem += ',';
      problem += TIMETABLE_COLUMN_TITLES[t];
    }
    problems.Add(problem);
    return false;
  }
  for (++i; i < records.size(); ++i) {
    const CsvRecord& record = records[i];
    if (IsBlank(record)) continue;
    if (record.m_fields.size() != TIMETABLE_COLUMN_TITLES.size()) {
      problems.Add("line " + std::to_string(record.m_nLine) + ": " + std::to_string(record.m_fields.size()) +
                   " fields, 15 expected");
      continue;
    }
    data.push_back(&record);
  }
  return problems.Empty();
}

int RunImport(const CliCommand& command, const std::vector<std::string>& args) {
  TimetableOptions options;
  std::string problem;
  if (!ParseTimetableOptions(args, true, 2, options, problem)) return UsageError(command, problem);

  CCliTimetable timetable;
  if (const int status = timetable.Begin(command, options); status != CLI_EXIT_OK) return status;
  // Without aircraft no row can be added (the rebuild has said why).
  if (g_AircraftCatalogue.TypeCount() == 0) return CLI_EXIT_FILE_ERROR;
  COrlentaView& view = timetable.View();
  const std::string& csvPath = options.m_files[0];
  const std::string& trafficPath = options.m_files[1];

  std::string bytes;
  if (!ReadWholeFile(csvPath, bytes)) {
    std::cerr << CLI_NAME << " import: cannot open '" << csvPath << "' for reading\n";
    return CLI_EXIT_FILE_ERROR;
  }
  std::vector<CsvRecord> records;
  CProblems problems;
  std::vector<const CsvRecord*> data;
  if (!ParseCsv(bytes, records, problem)) {
    problems.Add(problem);
  } else if (TakeDataRecords(records, data, problems)) {
    for (const CsvRecord* record : data) EnterRecord(view, timetable.Grid(), *record, problems);
  }
  if (!problems.Empty()) {
    problems.Print();
    std::cerr << CLI_NAME << " import: nothing was written\n";
    return CLI_EXIT_FILE_ERROR;
  }

  // An empty timetable is saved too (Save then keeps only the other airports' lines).
  view.AttachGridRegistry();
  return view.WriteTrafficPlan(trafficPath, options.m_bAppend) ? CLI_EXIT_OK : CLI_EXIT_FILE_ERROR;
}
}  // namespace

// The import subcommand.
extern const CliCommand g_ImportCommand;
const CliCommand g_ImportCommand{
    "import", "--airport CODE [--gmt] [--append] [--aircraft-folder DIR] CSV_FILE TRAFFIC_FILE",
    "enter the rows of CSV_FILE (the form export prints) as if typed into the grid, then save them\n"
    "      into TRAFFIC_FILE as the window program's Save does, or add them at its end with\n"
    "      --append; any refused cell stops the import before anything is written",
    RunImport};
