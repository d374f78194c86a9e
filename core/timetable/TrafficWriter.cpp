#include "core/timetable/TrafficWriter.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "core/base/Cp1251.h"
#include "core/base/File.h"
#include "core/base/FileAccess.h"
#include "core/base/FileError.h"
#include "core/base/FileReplace.h"
#include "core/base/LineReader.h"
#include "core/base/NativePath.h"
#include "core/base/TextUtil.h"
#include "core/base/Texts.h"
#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/rows/TimetableRow.h"
#include "core/timetable/HomePlanList.h"
#include "core/timetable/PlanEdit.h"
#include "core/timetable/TimeCodes.h"
#include "core/timetable/TrafficLines.h"
#include "core/timetable/WriteChecks.h"
#include "core/view/OrlentaView.h"

namespace {
const char* const kLineEnd = "\r\n";

// The six fields of one leg: departure, arrival, altitude, F, flight number, arrival airport.
void AppendLeg(std::string& line, const std::string& dep, const std::string& arr, const std::string& alt,
               const std::string& flight, const std::string& airport) {
  line += ',';
  line += dep;
  line += ',';
  line += arr;
  line += ',';
  line += alt;
  line += ",F,";
  line += flight;
  line += ',';
  line += airport;
}

void AppendHead(std::string& line, int number, const std::string& traffic, const std::string& period) {
  line += "AC#";
  line += IntToText(number);
  line += ",N86000,";
  line += traffic;
  line += "%,";
  line += period;
  line += ",IFR";
}

// The texts a plan line is built from, copied out of the row so that the conversions leave the
// row as it is.
struct PlanTexts {
  std::string days1, dep1, arr1, flight1, alt1, airport, days9, dep9, arr9, flight9, alt9, traffic, home;

  PlanTexts(const TimetableRow& row, const std::string& homeAirport)
      : days1(row.GetCellText(COL_DAYS_OUT)),
        dep1(row.GetCellText(COL_DEP_OUT)),
        arr1(row.GetCellText(COL_ARR_OUT)),
        flight1(row.GetCellText(COL_FLIGHT_OUT)),
        alt1(row.GetCellText(COL_ALT_OUT)),
        airport(row.GetCellText(COL_AIRPORT)),
        days9(row.GetCellText(COL_DAYS_RET)),
        dep9(row.GetCellText(COL_DEP_RET)),
        arr9(row.GetCellText(COL_ARR_RET)),
        flight9(row.GetCellText(COL_FLIGHT_RET)),
        alt9(row.GetCellText(COL_ALT_RET)),
        traffic(row.GetCellText(COL_TRAFFIC)),
        home(homeAirport) {}
};

void AppendPeriodPlan(std::string& line, PlanTexts& t, int number) {
  LocalToGmt(t.dep1, t.home);
  LocalToGmt(t.arr1, t.airport);
  LocalToGmt(t.dep9, t.airport);
  LocalToGmt(t.arr9, t.home);
  // The period comes from the day column that holds one, so that a day list never lands in the
  // period field.
  const std::string& period = IsPeriodDayText(t.days1) ? t.days1 : t.days9;
  AppendHead(line, number, t.traffic, period == EVERY_DAY ? std::string("24Hr") : period);
  // The return leg goes first when it lies wholly before the outbound departure and does not run
  // past midnight.
  const bool returnFirst = !(t.dep1 < t.arr9) && !(t.dep9 > t.arr9);
  if (returnFirst) {
    AppendLeg(line, t.dep9, t.arr9, t.alt9, t.flight9, t.home);
    AppendLeg(line, t.dep1, t.arr1, t.alt1, t.flight1, t.airport);
  } else {
    AppendLeg(line, t.dep1, t.arr1, t.alt1, t.flight1, t.airport);
    AppendLeg(line, t.dep9, t.arr9, t.alt9, t.flight9, t.home);
  }
}

void AppendWeeklyPlan(std::string& line, PlanTexts& t, int number) {
  const size_t pairs = std::min(t.days1.size(), t.days9.size());
  AppendHead(line, number, t.traffic, "WEEK");
  std::string d1 = t.days1;
  std::string d9 = t.days9;
  ShiftWeekDays(d1, 0, true);
  ShiftWeekDays(d9, 0, true);
  ShiftByDayChange(d1, LocalToGmt(t.dep1, t.home), DayNumbering::File);
  // An arrival earlier in the day than its departure lands on the next day, position by position.
  std::string d3 = d1;
  LocalToGmt(t.arr1, t.airport);
  if (t.dep1 > t.arr1) ShiftWeekDays(d3, 1, false);
  ShiftByDayChange(d9, LocalToGmt(t.dep9, t.airport), DayNumbering::File);
  std::string d11 = d9;
  LocalToGmt(t.arr9, t.home);
  if (t.dep9 > t.arr9) ShiftWeekDays(d11, 1, false);
  if (pairs == 0) return;
  // The order of the legs is decided once, on the first pair, and holds for the whole line.
  const std::string w1 = FormatWeekTime(t.dep1, d1, 0);
  const std::string w9 = FormatWeekTime(t.dep9, d9, 0);
  const std::string w11 = FormatWeekTime(t.arr9, d11, 0);
  const bool outboundFirst = w1 < w11 || w9 > w11;
  for (size_t i = 0; i < pairs; ++i) {
    const int p = static_cast<int>(i);
    const std::string dep1 = FormatWeekTime(t.dep1, d1, p);
    const std::string arr1 = FormatWeekTime(t.arr1, d3, p);
    const std::string dep9 = FormatWeekTime(t.dep9, d9, p);
    const std::string arr9 = FormatWeekTime(t.arr9, d11, p);
    if (outboundFirst) {
      AppendLeg(line, dep1, arr1, t.alt1, t.flight1, t.airport);
      AppendLeg(line, dep9, arr9, t.alt9, t.flight9, t.home);
    } else {
      AppendLeg(line, dep9, arr9, t.alt9, t.flight9, t.home);
      AppendLeg(line, dep1, arr1, t.alt1, t.flight1, t.airport);
    }
  }
}

// The rows to write, each with its aircraft number, in the grid's current order.
struct RowToWrite {
  const TimetableRow* m_pRow;
  int m_nNumber;
};

// Every row of the grid with its aircraft number; false, with the message shown, when a row names
// no installed aircraft: then no byte is written.
bool CollectRowsToWrite(GridRegistry& registry, CPlatform& platform, std::vector<RowToWrite>& rows) {
  const CGridRowList* grid = registry.Find(TIMETABLE_GRID_KEY);
  const int count = grid ? grid->GetItemCount() : 0;
  for (int i = 0; i < count; ++i) {
    const TimetableRow* row = registry.GetRow(TIMETABLE_GRID_KEY, i);
    if (!row) continue;
    const AircraftVariant* variant =
        g_AircraftCatalogue.VariantAt(row->m_cells[COL_TYPE].m_nIndex, row->m_cells[COL_AIRLINE].m_nIndex);
    if (!variant) {
      platform.ShowMessage(Txt("Save",
                               "Строка № %1: тип ВС или авиакомпания не найдены в каталоге ВС. Выберите их "
                               "заново; файл не записан.")
                               .Arg(Cp1251ToUtf8(row->m_strNumber)));
      return false;
    }
    rows.push_back({row, variant->m_nNumber});
  }
  return true;
}

// The one line writer: every row's line, in the grid's order.
void WriteRows(CFile& out, const std::vector<RowToWrite>& rows, const std::string& home) {
  for (const RowToWrite& r : rows) out.Write(FormatRowForSave(*r.m_pRow, r.m_nNumber, home));
}

// A file that is to be copied from and cannot be opened is a file error like any other.
[[noreturn]] void RaiseCannotRead(const std::string& path) {
  throw CFileError(FileOp::Open, path, "cannot be opened for reading (" + OpenFailureReason(path) + ")");
}

// The plans of the list a Save adds after the other lines and before the rows (so that a plan added
// stays where it is at the next Save, among the other lines): the new ones, or (into a file that
// does not exist yet) every plan that is not deleted.
void WritePlansBeforeRows(CFile& out, const CHomePlanList* plans, bool all) {
  if (!plans) return;
  for (size_t i = 0; i < plans->Size(); ++i) {
    const HomePlanEntry& entry = plans->At(i);
    if (entry.m_bDeleted || (entry.m_source && !all)) continue;
    out.Write(entry.SavedLine() + kLineEnd);
  }
}

// Save where no file is: the timetable's lines alone.
void WriteNewPlanFile(CFile& out, const std::vector<RowToWrite>& rows, const std::string& home,
                      const CHomePlanList* plans) {
  WritePlansBeforeRows(out, plans, true);
  WriteRows(out, rows, home);
}

// Append: the old file's bytes unchanged, then the timetable's lines; an unended last line is ended
// first, so that the first new line never joins it.
void WriteAppendedPlanFile(const std::string& old, CFile& out, const std::vector<RowToWrite>& rows,
                           const std::string& home, const CHomePlanList* plans) {
  bool atLineStart = true;
  if (!CopyFileBytes(old, out, atLineStart)) RaiseCannotRead(old);
  bool newPlans = false;
  for (size_t i = 0; plans && i < plans->Size(); ++i)
    newPlans = newPlans || (!plans->At(i).m_source && !plans->At(i).m_bDeleted);
  if (!atLineStart && (!rows.empty() || newPlans)) out.Write(kLineEnd);
  WritePlansBeforeRows(out, plans, false);
  WriteRows(out, rows, home);
}

// Save over a file: the other airports' lines of the old file (the plans of the list among them as
// edited), then the new plans and the timetable's rows. False, and nothing to commit, when a plan
// edited since the Load is no longer in the file.
bool WriteReplacedPlanFile(COrlentaView& view, const std::string& old, CFile& out,
                           const std::vector<RowToWrite>& rows) {
  int64_t missing = 0;
  if (!CopyOtherAirportPlans(view, old, out, &missing)) RaiseCannotRead(old);
  if (missing > 0) {
    view.Platform().ShowMessage(
        Txt("Save", "План строки %1 изменен в файле другой программой после загрузки; файл не записан.")
            .Arg(missing));
    return false;
  }
  WritePlansBeforeRows(out, view.PlanList(), false);
  WriteRows(out, rows, view.m_strAirport);
  return true;
}
}  // namespace

namespace {
// The plan line of the row; a row whose day lists fly every day becomes a 24Hr plan unless it is to
// stay a weekly one.
std::string FormatRowPlan(const TimetableRow& row, int aircraftNumber, const std::string& homeAirport,
                          bool stayWeekly) {
  PlanTexts texts(row, homeAirport);
  std::string line;
  line.reserve(256);
  const bool dayLists = IsDayList(texts.days1) && IsDayList(texts.days9);
  if ((IsPeriodDayText(texts.days1) || IsPeriodDayText(texts.days9)) && !(stayWeekly && dayLists)) {
    AppendPeriodPlan(line, texts, aircraftNumber);
  } else {
    AppendWeeklyPlan(line, texts, aircraftNumber);
  }
  line += kLineEnd;
  return line;
}

// True when the line's period field is WEEK.
bool IsWeeklyLine(std::string_view line) {
  TrafficPlan plan;
  return ParsePlanLine(line, plan, false) && plan.m_bWeekly;
}
}  // namespace

std::string FormatPlanLine(const TimetableRow& row, int aircraftNumber, const std::string& homeAirport) {
  return FormatRowPlan(row, aircraftNumber, homeAirport, false);
}

std::string FormatRowForSave(const TimetableRow& row, int aircraftNumber, const std::string& homeAirport) {
  if (row.IsUnedited()) return row.m_strSourceLine + kLineEnd;
  if (!row.m_bLoaded) return FormatPlanLine(row, aircraftNumber, homeAirport);
  // A weekly plan that flies every day stays weekly: its author wrote each day's legs.
  const std::string line = FormatRowPlan(row, aircraftNumber, homeAirport, IsWeeklyLine(row.m_strSourceLine));
  const std::string_view written(line.data(), line.size() - 2);  // the writer's CR LF left out
  return EditRowLine(row.m_strSourceLine, written, homeAirport) + kLineEnd;
}

std::optional<PlanValues> RowPlanValues(const TimetableRow& row, const std::string& homeAirport) {
  const AircraftVariant* variant =
      g_AircraftCatalogue.VariantAt(row.m_cells[COL_TYPE].m_nIndex, row.m_cells[COL_AIRLINE].m_nIndex);
  if (!variant) return std::nullopt;
  std::string line = FormatRowForSave(row, variant->m_nNumber, homeAirport);
  line.resize(line.size() - 2);  // its CR LF
  const std::optional<HomePlan> plan = PlanOfLine(line, 0);
  if (!plan) return std::nullopt;
  return ValuesOfPlan(*plan);
}

namespace {
// The plans of the list by their loaded lines, found again in the file a Save replaces.
class CPlanLines {
 public:
  explicit CPlanLines(const CHomePlanList* plans) : m_pPlans(plans) {
    if (!plans) return;
    m_matched.assign(plans->Size(), false);
    for (size_t i = 0; i < plans->Size(); ++i) {
      if (plans->At(i).m_source) m_bySource[plans->At(i).m_source->m_strSource].push_back(i);
    }
  }
  // The line to write for a line of the file: a plan of the list as it is now (none when it was
  // deleted), any other line as it is.
  std::optional<std::string> Saved(std::string line) {
    const auto it = m_bySource.find(line);
    if (it == m_bySource.end() || it->second.empty()) return line;
    const size_t index = it->second.front();
    it->second.pop_front();
    m_matched[index] = true;
    const HomePlanEntry& entry = m_pPlans->At(index);
    if (entry.m_bDeleted) return std::nullopt;
    return entry.IsChanged() ? entry.SavedLine() : line;
  }
  // The loaded line number of a changed plan that was not found, or 0.
  int64_t Missing() const {
    for (size_t i = 0; m_pPlans && i < m_pPlans->Size(); ++i) {
      const HomePlanEntry& entry = m_pPlans->At(i);
      if (entry.m_source && !m_matched[i] && entry.IsChanged()) return entry.m_source->m_nLine;
    }
    return 0;
  }

 private:
  const CHomePlanList* m_pPlans;
  std::map<std::string, std::deque<size_t>> m_bySource;
  std::vector<bool> m_matched;
};
}  // namespace

bool CopyOtherAirportPlans(COrlentaView& view, const std::string& source, CFile& output,
                           int64_t* missingPlan) {
  CFile in;
  if (!in.OpenRead(source)) return false;
  RefuseWideText(in);
  CPlatform& platform = view.Platform();
  {
    CProgressRun progress(platform, in.GetLength());
    // The lines a Load makes rows of are the ones the timetable replaces; every other line stays
    // byte for byte. A file that shrank ends the copy where it ends.
    const CTrafficLineRules rules(view.m_strAirport, g_AircraftCatalogue);
    CLineReader lines(in);
    std::string line;
    TrafficPlan plan;
    HiddenReason reason = HiddenReason::Unreadable;
    CPlanLines plans(view.PlanList());
    while (lines.ReadLine(line)) {
      const TrafficLineKind kind = rules.Classify(line, plan, reason);
      if (kind == TrafficLineKind::Hidden) {
        if (std::optional<std::string> saved = plans.Saved(line)) output.Write(*saved + kLineEnd);
      } else if (kind != TrafficLineKind::Row) {
        line += kLineEnd;
        output.Write(line);
      }
      progress.SetPos(in.GetPosition());
    }
    if (missingPlan) *missingPlan = plans.Missing();
  }
  in.Close();
  return true;
}

namespace {
// True when the two paths name one file (both there).
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(NativePath(a), NativePath(b), ec) && !ec;
}

std::string ChangedOnDiskQuestion(const std::string& path) {
  return Txt("Save",
             "Файл \"%1\" изменен другой программой после загрузки.\n\n"
             "Да — загрузить его заново (правки, которые не записаны, пропадут).\n"
             "Нет — записать расписание поверх (строки этого аэропорта, которые записала другая программа, "
             "пропадут).\n"
             "Отмена — ничего не записывать.")
      .Arg(PathText(path));
}
}  // namespace

bool COrlentaView::WriteTrafficPlan(const std::string& path, bool append) {
  if (!m_pGridRegistry || !CheckRowsBeforeWriting(*this)) return false;

  std::vector<RowToWrite> rows;
  if (!CollectRowsToWrite(*m_pGridRegistry, m_platform, rows)) return false;

  bool reload = false;
  uint64_t written = 0, size = 0;  // the hash and the length of the new content
  bool loadedFile = false;         // the file is the one the timetable was read from, as it was read
  {
    // Every file failure from here on is raised as a file error; the old file stays as it was until
    // the complete new content takes its place.
    CFileReplacement file(path);
    // Under the lock: has another program changed the file the timetable was read from?
    if (file.TargetExists() && SameFile(file.TargetPath(), m_strLoadedPath)) {
      loadedFile = FingerprintOf(file.TargetPath()) == m_loadedFile;
      // An append keeps whatever the file holds now; a Save would drop the other program's rows.
      if (!loadedFile && !append) {
        // Enter writes nothing: neither the user's edits nor the other program's lines are lost.
        switch (m_platform.AskYesNoCancel(ChangedOnDiskQuestion(path), YesNoCancel::Cancel)) {
          case YesNoCancel::Yes:
            reload = true;
            break;
          case YesNoCancel::No:
            break;
          case YesNoCancel::Cancel:
            return false;
        }
      }
    }
    if (!reload) {
      if (!file.TargetExists()) {
        WriteNewPlanFile(file.Output(), rows, m_strAirport, m_pPlans);
      } else if (append) {
        WriteAppendedPlanFile(file.TargetPath(), file.Output(), rows, m_strAirport, m_pPlans);
      } else if (!WriteReplacedPlanFile(*this, file.TargetPath(), file.Output(), rows)) {
        return false;
      }
      written = file.Output().WrittenHash();
      size = file.Output().GetPosition();
      file.Commit();
    }
  }
  if (reload) {
    ReloadTimetable(path);
    return false;
  }
  // The plans are now as the file holds them, and the file is the timetable's (an append to the
  // file read keeps it the timetable's only when nobody else had changed it).
  if (m_pPlans && !append) m_pPlans->Saved();
  if (!append || loadedFile) {
    // The file as written: its identity and time as the system has them now, the bytes' hash as
    // they were written (not read back: a file that another writer has put there since differs).
    m_strLoadedPath = path;
    m_loadedFile = StatusOf(path);
    m_loadedFile.m_nHash = written;
    m_loadedFile.m_nSize = size;
  }
  return true;
}

std::string COrlentaView::SaveProposal() const {
  return m_strLoadedPath.empty() ? m_paths.flightplan : m_strLoadedPath;
}

bool COrlentaView::SaveWithDialog(const char* title) {
  std::string path;
  if (!m_platform.ChooseSaveFile(TranslateText("FileDialogs", title), SaveProposal(), path)) return false;
  // Another file than the timetable's own loses its lines of the home airport: ask first (Enter
  // keeps them).
  std::error_code ec;
  if (std::filesystem::exists(NativePath(path), ec) && !SameFile(path, m_strLoadedPath)) {
    const std::string question =
        m_strLoadedPath.empty()
            ? Txt("Save",
                  "Файл \"%1\" уже есть.\n\nЗаменить в нем планы аэропорта %2 этим расписанием? Остальные "
                  "строки "
                  "файла останутся как есть.")
                  .Arg(PathText(path))
                  .Arg(Cp1251ToUtf8(m_strAirport))
                  .Str()
            : Txt("Save",
                  "Файл \"%1\" уже есть, и расписание загружено не из него, а из \"%2\".\n\nЗаменить в нем "
                  "планы аэропорта %3 этим расписанием? Остальные строки файла останутся как есть.")
                  .Arg(PathText(path))
                  .Arg(PathText(m_strLoadedPath))
                  .Arg(Cp1251ToUtf8(m_strAirport))
                  .Str();
    if (!m_platform.AskYesNo(question, false)) return false;
  }
  if (!WriteTrafficPlan(path, false)) return false;
  SetModified(false);
  return true;
}

bool COrlentaView::SaveTimetable() {
  if (m_strLoadedPath.empty()) return SaveWithDialog(SAVE_TITLE);
  // A copy: a Save that reads the file again begins a new timetable, which forgets the loaded path.
  const std::string path = m_strLoadedPath;
  if (!WriteTrafficPlan(path, false)) return false;
  SetModified(false);
  return true;
}

void COrlentaView::OnSaveTimetable() {
  SaveTimetable();
}

void COrlentaView::OnSaveTimetableAs() {
  SaveWithDialog(SAVE_AS_TITLE);
}

void COrlentaView::OnAppendTimetable() {
  // Never the timetable's own file first: appending there writes every plan a second time.
  const std::string proposal =
      SameFile(m_paths.flightplan, m_strLoadedPath) ? std::string() : m_paths.flightplan;
  std::string path;
  if (!m_platform.ChooseSaveFile(TranslateText("FileDialogs", APPEND_TITLE), proposal, path)) return;
  if (SameFile(path, m_strLoadedPath) &&
      !m_platform.AskYesNo(
          Txt("Save",
              "Расписание загружено из этого файла, \"%1\". Добавить его туда еще раз? Каждый "
              "план аэропорта %2 будет в файле дважды.")
              .Arg(PathText(path))
              .Arg(Cp1251ToUtf8(m_strAirport)),
          false))
    return;
  WriteTrafficPlan(path, true);
}
