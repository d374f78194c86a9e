// The window program's costs on one data folder, measured in process and off screen:
//
//   orlenta-bench-window DIR [AIRPORT]
//
// DIR holds timetable.ini and its files (bench/window.sh makes them). The program starts as the
// window program does (settings, reference data, the AIRCRAFT scan), loads flightplans.txt for
// AIRPORT (default UUEE, GMT times), sorts by the first column, edits a cell, undoes the edit and
// saves into the same file. Each step's time is printed beside an anchor measured in the same run:
// an in-process scan of the same file (read whole, lines holding the code counted). Memory: the
// peak (VmHWM) after each step and the resident growth per grid row.

#include <QApplication>
#include <QDir>
#include <QUndoStack>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"
#include "ui/grid/EditListCtrl.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/LegendView.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/OrlentaApp.h"
#include "ui/shell/ViewDialogBar.h"

namespace {

// The Qt platform with every question answered, so that the program runs unattended.
class CBenchPlatform : public CQtPlatform {
 public:
  std::string m_strAirport = "UUEE";
  std::string m_strFile = "flightplans.txt";
  int m_nMessages = 0;

  void ShowMessage(const std::string& text) override {
    ++m_nMessages;
    std::fprintf(stderr, "message: %s\n", text.c_str());
  }
  bool AskYesNo(const std::string&, bool) override { return false; }
  YesNoCancel AskYesNoCancel(const std::string&, YesNoCancel) override { return YesNoCancel::No; }
  YesNoCancel AskSaveChanges(const std::string&) override { return YesNoCancel::No; }
  void ReportFileError(const CFileError& error) override {
    ++m_nMessages;
    std::fprintf(stderr, "file error: %s\n", error.what());
  }
  bool ChooseOpenFile(const std::string&, std::string& path) override {
    path = m_strFile;
    return true;
  }
  bool ChooseSaveFile(const std::string&, const std::string&, std::string& path) override {
    path = m_strFile;
    return true;
  }
  bool RunEnterDialog(EnterDialogValues& values) override {
    values.m_strCode = m_strAirport;
    values.m_nPercent = 100;
    values.m_bGmtMode = true;
    return true;
  }
  bool RunGmtTimeDialog(const std::string&, int& offset) override {
    offset = 0;
    return true;
  }
};

double Now() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// A figure of /proc/self/status in kB (0 where there is none).
long StatusKb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(key);
  while (std::getline(status, line)) {
    if (line.compare(0, length, key) == 0) return std::strtol(line.c_str() + length + 1, nullptr, 10);
  }
  return 0;
}

// The anchor: the file read whole and the lines holding the code counted.
double ScanMs(const std::string& path, const std::string& code, size_t& lines) {
  const double start = Now();
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  lines = 0;
  size_t at = 0;
  while ((at = bytes.find(code, at)) != std::string::npos) {
    ++lines;
    const size_t end = bytes.find('\n', at);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return Now() - start;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: orlenta-bench-window DIR [AIRPORT]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "orlenta-bench-window: no folder %s\n", argv[1]);
    return 2;
  }
  int appArgc = 1;
  char* appArgv[] = {argv[0], nullptr};
  COrlentaApp app(appArgc, appArgv);
  CBenchPlatform platform;
  if (argc > 2) platform.m_strAirport = argv[2];
  app.SetFrameCreatedHook([&platform](CMainFrame& frame) {
    platform.SetOwnerWindow(&frame);
    CLegendView* legend = frame.Legend();
    platform.SetFormTextHook(
        [legend](int id, const QString& text) { legend->SetItemText(id, text.toStdString()); });
    platform.SetProgressBar(frame.ProgressBar());
  });

  size_t homeLines = 0;
  const double scan = ScanMs(platform.m_strFile, platform.m_strAirport, homeLines);
  std::printf("anchor: scan of %s (%zu lines with %s): %.1f ms\n", platform.m_strFile.c_str(), homeLines,
              platform.m_strAirport.c_str(), scan);
  auto report = [scan](const char* step, double ms) {
    std::printf("%-28s %9.1f ms  %7.2fx scan   peak %6ld MB\n", step, ms, ms / scan,
                StatusKb("VmHWM") / 1024);
  };

  double start = Now();
  if (!app.InitInstance(platform)) return 1;
  QApplication::processEvents();
  report("start-up (AIRCRAFT scan)", Now() - start);
  CMainFrame& frame = *app.MainFrame();
  CEditListCtrl& grid = frame.GridPanel()->Grid();

  const long before = StatusKb("VmRSS");
  start = Now();
  frame.RunCommand(ID_FILE_OPEN);
  QApplication::processEvents();
  report("load", Now() - start);
  const int rows = grid.GetItemCount();
  const long after = StatusKb("VmRSS");
  std::printf("rows: %d, resident growth per row: %.2f KB\n", rows,
              rows ? static_cast<double>(after - before) / rows : 0.0);
  if (rows == 0) return 1;

  start = Now();
  grid.SortByColumn(0);
  QApplication::processEvents();
  report("sort", Now() - start);

  // An edit of a middle row's outbound flight number, committed as Enter commits it.
  const int row = rows / 2;
  start = Now();
  grid.SelectCell(row, COL_FLIGHT_OUT);
  grid.m_edit.setText(QStringLiteral("4321"));
  grid.CloseEditors();
  QApplication::processEvents();
  report("cell edit", Now() - start);

  start = Now();
  grid.Undo().Stack().undo();
  QApplication::processEvents();
  report("undo", Now() - start);

  start = Now();
  frame.RunCommand(ID_FILE_SAVE);
  QApplication::processEvents();
  report("save", Now() - start);

  platform.SetFormTextHook(nullptr);
  platform.SetProgressBar(nullptr);
  platform.SetOwnerWindow(nullptr);
  return platform.m_nMessages > 1 ? 1 : 0;
}
