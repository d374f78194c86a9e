// orlenta-cli import: rows in the CSV form of export, entered as the user would type them into the
// grid, then saved (or appended) exactly as the window program's Save does.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CsvReader.h"
#include "cli/TimetableSession.h"
#include "core/base/Cp1251.h"
#include "core/base/File.h"
#include "core/base/FileAccess.h"
#include "core/refdata/ReferenceTables.h"
#include "core/timetable/RowEditing.h"
#include "core/timetable/TimeCodes.h"

namespace {
// The problems of one import, printed on standard error as they are found, one line each, naming
// the CSV line, the column and the text; only their number is kept.
class CProblems {
 public:
  void Add(int line, int col, const std::string& text, const std::string& what) {
    Add(CliTxt("Import", "line %1, column \"%2\": \"%3\" %4")
            .Arg(line)
            .Arg(TIMETABLE_COLUMN_TITLES[static_cast<size_t>(col)])
            .Arg(ShownText(text))
            .Arg(what));
  }
  void Add(const std::string& problem) {
    std::cerr << CLI_NAME << " import: " << problem << '\n';
    ++m_nCount;
  }
  bool Empty() const { return m_nCount == 0; }

 private:
  size_t m_nCount = 0;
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
      problems.Add(record.m_nLine, col, utf8,
                   CliTranslate("Import", "holds a line break, which no cell can hold"));
      typeChosen = typeChosen && col != COL_TYPE;
      continue;
    }
    // A NUL or another control character would cut the cell or the plan line the same way.
    if (std::any_of(utf8.begin(), utf8.end(),
                    [](char c) { return IsControlByte(static_cast<unsigned char>(c)); })) {
      problems.Add(record.m_nLine, col, utf8,
                   CliTranslate("Import", "holds a control character, which no cell can hold"));
      typeChosen = typeChosen && col != COL_TYPE;
      continue;
    }
    std::string text;
    if (!Utf8ToCp1251(utf8, text)) {
      problems.Add(record.m_nLine, col, utf8, CliTranslate("Import", "cannot be written in Windows-1251"));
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
                     col == COL_TYPE ? CliTranslate("Import", "is not a type of the aircraft catalogue")
                                     : CliTxt("Import", "is not an airline of type \"%1\"")
                                           .Arg(Cp1251ToUtf8(row->GetCellText(COL_TYPE)))
                                           .Str());
        continue;
      }
      // A drop-down choice: the index first, then the callback (which refills the airlines).
      row->m_cells[col].m_nIndex = index;
      row->m_pfnValidate(&info);
      continue;
    }
    info.m_strIn = text;
    if (!row->m_pfnValidate(&info)) {
      problems.Add(record.m_nLine, col, utf8, CliTranslate("Import", "is refused"));
      continue;
    }
    row->m_cells[col].SetText(info.m_strOut);
  }
}

// Reads the CSV file from its start: blank lines, the header line, then every data record with the
// right number of fields goes to onRecord. Every problem is added; false when the text is not CSV
// or the header is missing (reading stops there), or when the file cannot be opened.
template <typename OnRecord>
bool ReadDataRecords(const std::string& path, CProblems& problems, OnRecord onRecord) {
  CFile file;
  if (!file.OpenRead(path)) {
    problems.Add(CliTxt("Session", "cannot open '%1' for reading").Arg(path));
    return false;
  }
  RefuseWideText(file);
  CCsvReader reader(file);
  CsvRecord record;
  std::string problem;
  bool more = reader.ReadRecord(record, problem);
  while (more && IsBlankRecord(record)) more = reader.ReadRecord(record, problem);
  const std::vector<std::string> header(TIMETABLE_COLUMN_TITLES.begin(), TIMETABLE_COLUMN_TITLES.end());
  const std::vector<std::string> english(TIMETABLE_COLUMN_TITLES_EN.begin(),
                                         TIMETABLE_COLUMN_TITLES_EN.end());
  if (!problem.empty()) {
    problems.Add(problem);
    return false;
  }
  if (!more || (record.m_fields != header && record.m_fields != english)) {
    std::string titles;
    for (size_t t = 0; t < TIMETABLE_COLUMN_TITLES.size(); ++t) {
      if (t) titles += ',';
      titles += TIMETABLE_COLUMN_TITLES[t];
    }
    problem = CliTxt("Csv", "line %1: the header line is missing; expected %2")
                  .Arg(more ? record.m_nLine : 1)
                  .Arg(titles);
    problems.Add(problem);
    return false;
  }
  while (reader.ReadRecord(record, problem)) {
    if (IsBlankRecord(record)) continue;
    if (record.m_fields.size() != TIMETABLE_COLUMN_TITLES.size()) {
      problems.Add(CliTxt("Csv", "line %1: %2 fields, %3 expected")
                       .Arg(record.m_nLine)
                       .Arg(record.m_fields.size())
                       .Arg(TIMETABLE_COLUMN_TITLES.size()));
      continue;
    }
    onRecord(record);
  }
  if (!problem.empty()) problems.Add(problem);
  file.Close();
  return problem.empty();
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

  {
    CFile probe;
    if (!probe.OpenRead(csvPath)) {
      std::cerr << CLI_NAME
                << " import: " << CliTxt("Session", "cannot open '%1' for reading").Arg(csvPath).Str()
                << "\n";
      return CLI_EXIT_FILE_ERROR;
    }
  }
  // The file is read as a stream, twice: first its form alone (quotes, header, field counts), so
  // that no row is entered from a file refused as a whole; then every record is entered.
  CProblems problems;
  if (ReadDataRecords(csvPath, problems, [](const CsvRecord&) {}) && problems.Empty()) {
    ReadDataRecords(csvPath, problems,
                    [&](const CsvRecord& record) { EnterRecord(view, timetable.Grid(), record, problems); });
  }
  if (!problems.Empty()) {
    std::cerr << CLI_NAME << " import: " << CliTranslate("Import", "nothing was written") << "\n";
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
    CLI_NOOP("Commands",
             "enter the rows of CSV_FILE (the form export prints) as if typed into the grid, then save them\n"
             "      into TRAFFIC_FILE as the window program's Save does, or add them at its end with\n"
             "      --append; any refused cell stops the import before anything is written"),
    RunImport};
