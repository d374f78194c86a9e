// The program as a user drives it: begin a timetable, load the demo flight plans, edit cells in
// the grid with the mouse and the keyboard, save into a new file; and a start-up that fails.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"
#include "tests/e2e/ShellFixture.h"
#include "tests/support/FileFaults.h"
#include "ui/dialogs/EnterDialog.h"
#include "ui/grid/EditListCtrl.h"
#include "ui/grid/InPlaceCombo.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/LegendView.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/ViewDialogBar.h"
#include "ui/views/TimetableTools.h"

namespace {

// The settings dialog's answer.
EnterDialogValues Settings(const char* code, unsigned percent, bool gmt) {
  EnterDialogValues values;
  values.m_strCode = code;
  values.m_nPercent = percent;
  values.m_bGmtMode = gmt;
  return values;
}

class EndToEndTest : public ShellTest {
 protected:
  // The demo data set as the working directory's contents.
  void CopyDemo() {
    std::filesystem::copy(ORLENTA_DEMO_DIR, m_dir.Path(), std::filesystem::copy_options::recursive);
  }
  // The grid of the main window.
  CEditListCtrl& Grid() { return Frame().GridPanel()->Grid(); }
  // Clicks a cell of the grid, which opens its editor.
  void ClickCell(int row, int col) {
    CEditListCtrl& grid = Grid();
    const QModelIndex cell = grid.model()->index(row, col);
    grid.scrollTo(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(cell).center());
  }
  // Clicks a text cell and types the text over it; the key then ends the edit.
  void TypeIntoCell(int row, int col, const QString& text, Qt::Key end) {
    ClickCell(row, col);
    CEditListCtrl& grid = Grid();
    ASSERT_TRUE(grid.m_edit.isVisible()) << "no editor on " << row << "," << col;
    QTest::keyClicks(&grid.m_edit, text);
    QTest::keyClick(&grid.m_edit, end);
  }
  // Opens the drop-down's list and clicks the entry in it with the mouse.
  void ChooseInOpenedList(CInPlaceCombo* combo, int entry) {
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    // The list ignores a release as quick as a double click after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QRect rect = list->visualRect(combo->model()->index(entry, 0));
    QTest::mouseMove(list->viewport(), rect.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
  }
  // Starts the program on the demo data and loads its flight plans for UUEE in GMT.
  void StartAndLoadTheDemo() {
    CopyDemo();
    ASSERT_TRUE(Start());
    QApplication::setActiveWindow(&Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    m_platform.m_openFileAnswers.push_back(std::string("flightplans.txt"));
    m_platform.m_enterAnswers.push_back(Settings("UUEE", 100, true));
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_GE(Grid().GetItemCount(), 5);
  }
  // The text of a cell as the grid shows it.
  std::string CellText(int row, int col) {
    return Grid().model()->index(row, col).data(Qt::DisplayRole).toString().toStdString();
  }
};

TEST_F(EndToEndTest, LoadEditAndSaveTheDemoTimetable) {
  CopyDemo();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  QApplication::setActiveWindow(&frame);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

  // New timetable by its key: the catalogue is built and editing is enabled.
  m_platform.m_enterAnswers.push_back(Settings("UUEE", 80, true));
  QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(frame.Action(ID_ADD_ROW)->isEnabled());
  EXPECT_EQ(frame.Legend()->Item(IDC_LEGEND_AIRPORT)->text().toStdString(), "Аэропорт UUEE");
  // The catalogue scan ran on the frame's progress bar and left it at 0.
  EXPECT_GT(m_platform.m_nHighestProgress, 0);
  EXPECT_EQ(frame.ProgressBar()->value(), 0);

  // Load the demo plans, in GMT, so that the times are the file's own.
  m_platform.m_openFileAnswers.push_back(std::string("flightplans.txt"));
  m_platform.m_enterAnswers.push_back(Settings("UUEE", 100, true));
  QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(m_platform.CallsOf("open file"), std::vector<std::string>{"flightplans.txt"});
  EXPECT_EQ(frame.Legend()->Item(IDC_LEGEND_TIME)->text().toStdString(), "ВРЕМЯ ПО ГРИНВИЧУ");
  ASSERT_GE(Grid().GetItemCount(), 5);
  EXPECT_EQ(CellText(0, COL_FLIGHT_OUT), "835");
  EXPECT_EQ(CellText(0, COL_TRAFFIC), "100");
  EXPECT_EQ(CellText(1, COL_DEP_OUT), "17:30");

  // Edits, each ended another way: a flight number with Enter, the two day columns with Tab and
  // Down (a daily plan becomes a weekly one), an altitude with a click elsewhere, a traffic
  // percent with Enter, a return flight number with Up and a departure time with Enter.
  TypeIntoCell(0, COL_FLIGHT_OUT, QStringLiteral("935"), Qt::Key_Return);
  EXPECT_EQ(CellText(0, COL_FLIGHT_OUT), "935");
  TypeIntoCell(1, COL_DAYS_OUT, QStringLiteral("1357"), Qt::Key_Tab);
  EXPECT_EQ(CellText(1, COL_DAYS_OUT), "1357");
  TypeIntoCell(1, COL_DAYS_RET, QStringLiteral("1357"), Qt::Key_Down);
  EXPECT_EQ(CellText(1, COL_DAYS_RET), "1357");
  ClickCell(2, COL_ALT_OUT);
  QTest::keyClicks(&Grid().m_edit, QStringLiteral("320"));
  ClickCell(2, COL_TRAFFIC);
  EXPECT_EQ(CellText(2, COL_ALT_OUT), "320");
  QTest::keyClicks(&Grid().m_edit, QStringLiteral("75"));
  QTest::keyClick(&Grid().m_edit, Qt::Key_Return);
  EXPECT_EQ(CellText(2, COL_TRAFFIC), "75");
  TypeIntoCell(3, COL_FLIGHT_RET, QStringLiteral("1217"), Qt::Key_Up);
  EXPECT_EQ(CellText(3, COL_FLIGHT_RET), "1217");
  TypeIntoCell(5, COL_DEP_OUT, QStringLiteral("05:05"), Qt::Key_Return);
  EXPECT_EQ(CellText(5, COL_DEP_OUT), "05:05");

  // A drop-down: the next airline of the same aircraft type, chosen with the keys.
  const std::string airlineBefore = CellText(4, COL_AIRLINE);
  ClickCell(4, COL_AIRLINE);
  auto combos = Grid().findChildren<CInPlaceCombo*>();
  CInPlaceCombo* open = nullptr;
  for (CInPlaceCombo* combo : combos) {
    if (combo->isVisible()) open = combo;
  }
  ASSERT_NE(open, nullptr);
  if (open->count() > 1) {
    const int before = open->currentIndex();
    QTest::keyClick(open, before + 1 < open->count() ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(open, Qt::Key_Return);
    const std::string airlineChosen = CellText(4, COL_AIRLINE);
    EXPECT_NE(airlineChosen, airlineBefore);
    // The first airline again, with the mouse in the opened list ...
    ClickCell(4, COL_AIRLINE);
    ASSERT_TRUE(open->isVisible());
    const int chosen = open->currentIndex();
    ChooseInOpenedList(open, before);
    EXPECT_EQ(CellText(4, COL_AIRLINE), airlineBefore);
    // ... and the keys' choice once more.
    ClickCell(4, COL_AIRLINE);
    QTest::keyClick(open, chosen > before ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(open, Qt::Key_Return);
    EXPECT_EQ(CellText(4, COL_AIRLINE), airlineChosen);
  } else {
    QTest::keyClick(open, Qt::Key_Return);
  }

  // Save as a new file: one line per row, the demo's lines of UUEE with the edits in them.
  m_platform.m_saveFileAnswers.push_back(std::string("saved.txt"));
  QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(m_platform.m_strLastSaveTitle, "Сохранить расписание как");
  EXPECT_TRUE(m_platform.CallsOf("message").empty());
  EXPECT_TRUE(m_platform.CallsOf("file error").empty());
  EXPECT_TRUE(BytesEqual(ReadFileBytes(std::string(ORLENTA_TEST_DATA) + "/e2e/uuee-edited.txt"),
                         ReadFileBytes("saved.txt")));
  // The demo's own file is untouched.
  EXPECT_TRUE(BytesEqual(ReadFileBytes(std::string(ORLENTA_DEMO_DIR) + "/flightplans.txt"),
                         ReadFileBytes("flightplans.txt")));
  // The saved file is now the timetable's: the title names it, and Ctrl+S writes it with no dialog.
  EXPECT_EQ(frame.windowTitle().toStdString(), "saved.txt - Orlenta");
  std::filesystem::remove("saved.txt");
  QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(m_platform.CallsOf("save file").size(), 1u);
  EXPECT_TRUE(BytesEqual(ReadFileBytes(std::string(ORLENTA_TEST_DATA) + "/e2e/uuee-edited.txt"),
                         ReadFileBytes("saved.txt")));
}

// A traffic file of the usual variety that another tool and the user's hands wrote: Load and Save
// without edits keep every line; one edit changes that row's line alone.
TEST_F(EndToEndTest, ARealWorldFileKeepsEveryLineItsUserDidNotChange) {
  CopyDemo();
  const std::string data = std::string(ORLENTA_TEST_DATA) + "/traffic/";
  std::filesystem::copy_file(data + "real-world-49.txt", "real.txt");
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  QApplication::setActiveWindow(&frame);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

  // Loaded in local time, as a user begins.
  const auto load = [&] {
    m_platform.m_openFileAnswers.push_back(std::string("real.txt"));
    m_platform.m_enterAnswers.push_back(Settings("UUEE", 100, false));
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
  };
  load();
  ASSERT_EQ(Grid().GetItemCount(), 23);
  const auto messages = m_platform.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  // The six plans the grid cannot hold are in the plans view; the message names only the line that
  // does not read as a plan.
  EXPECT_NE(messages[0].find("не показанные в таблице: 1.\n- поля не читаются как план: 1 (строка 48)"),
            std::string::npos)
      << messages[0];
  EXPECT_EQ(frame.Tools()->Plans().Size(), 6u);
  QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(BytesEqual(ReadFileBytes(data + "real-world-49-saved.txt"), ReadFileBytes("real.txt")));

  load();
  ASSERT_EQ(Grid().GetItemCount(), 23);
  TypeIntoCell(0, COL_FLIGHT_OUT, QStringLiteral("935"), Qt::Key_Return);
  QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(m_platform.CallsOf("file error").empty());
  EXPECT_TRUE(BytesEqual(ReadFileBytes(data + "real-world-49-edited.txt"), ReadFileBytes("real.txt")));
}

TEST_F(EndToEndTest, FileErrorWhileACellIsCommittedIsReportedAndTheProgramGoesOn) {
  CopyDemo();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  QApplication::setActiveWindow(&frame);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  m_platform.m_enterAnswers.push_back(Settings("UUEE", 100, false));
  QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(&frame, Qt::Key_Insert);
  ASSERT_EQ(Grid().GetItemCount(), 1);

  // URSS has no time zone: the prompt's answer cannot be written to gmttime.dat.
  m_platform.m_zoneAnswers.push_back(4);
  CFileFaults::FailNth(FileOp::Write, 1);
  TypeIntoCell(0, COL_AIRPORT, QStringLiteral("URSS"), Qt::Key_Return);
  CFileFaults::Reset();

  const auto errors = m_platform.CallsOf("file error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("gmttime.dat"), std::string::npos) << errors[0];
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(Grid().GetItemCount(), 1);
  // The grid goes on taking edits.
  TypeIntoCell(0, COL_FLIGHT_OUT, QStringLiteral("77"), Qt::Key_Return);
  EXPECT_EQ(CellText(0, COL_FLIGHT_OUT), "77");
}

TEST_F(EndToEndTest, SaveAndAppendRefuseARowWhoseDayListsDifferInLengthAndWriteNothing) {
  StartAndLoadTheDemo();
  TypeIntoCell(0, COL_DAYS_OUT, QStringLiteral("135"), Qt::Key_Return);
  TypeIntoCell(0, COL_DAYS_RET, QStringLiteral("35"), Qt::Key_Return);
  ASSERT_EQ(CellText(0, COL_DAYS_RET), "35");
  const std::string before = ReadFileBytes("flightplans.txt");
  for (int command : {ID_FILE_SAVE_AS, ID_APPEND_TIMETABLE}) {
    SCOPED_TRACE(command);
    m_platform.m_calls.clear();
    for (const char* file : {"flightplans.txt", "new.txt"}) {
      m_platform.m_saveFileAnswers.push_back(std::string(file));
      // An append to the file the timetable came from asks first.
      if (command == ID_APPEND_TIMETABLE) m_platform.m_yesNoAnswers.push_back(true);
      Frame().RunCommand(command);
    }
    const auto messages = m_platform.CallsOf("message");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind("Строка № 0:", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("135"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("файл не записан"), std::string::npos) << messages[0];
    EXPECT_TRUE(BytesEqual(before, ReadFileBytes("flightplans.txt")));
    EXPECT_FALSE(std::filesystem::exists("new.txt"));
    EXPECT_FALSE(std::filesystem::exists("flightplans.bak"));
  }
  // Equal lists are written.
  TypeIntoCell(0, COL_DAYS_RET, QStringLiteral("357"), Qt::Key_Return);
  m_platform.m_saveFileAnswers.push_back(std::string("new.txt"));
  Frame().RunCommand(ID_FILE_SAVE_AS);
  EXPECT_TRUE(std::filesystem::exists("new.txt"));
}

// After Load, Insert and New the keys go to the grid; the file loaded is the first recent file,
// which loads again without the file dialog; F1 opens the help and the legend can be hidden, which
// the next start remembers.
TEST_F(EndToEndTest, TheGridHasTheKeysAfterLoadInsertAndNewAndTheWindowRemembersWhatItShows) {
  StartAndLoadTheDemo();
  EXPECT_EQ(QApplication::focusWidget(), &Grid());
  EXPECT_EQ(Grid().Rows().m_nCurRow, 0);
  EXPECT_EQ(Grid().m_nCurCol, 1);
  QTest::keyClick(&Frame(), Qt::Key_Insert);
  EXPECT_EQ(QApplication::focusWidget(), &Grid());
  EXPECT_EQ(Grid().Rows().m_nCurRow, Grid().GetItemCount() - 1);
  // Enter opens the current cell, as it does in a spreadsheet.
  QTest::keyClick(&Grid(), Qt::Key_Return);
  EXPECT_TRUE(Grid().m_edit.isVisible());
  QTest::keyClick(&Grid().m_edit, Qt::Key_Escape);

  ASSERT_FALSE(Frame().RecentFiles().empty());
  EXPECT_NE(Frame().RecentFiles().front().find("flightplans.txt"), std::string::npos);
  m_platform.m_yesNoCancelAnswers.push_back(YesNoCancel::No);  // drop the inserted row
  m_platform.m_enterAnswers.push_back(Settings("UUEE", 100, true));
  const size_t dialogs = m_platform.CallsOf("open file").size();
  Frame().OpenRecentFile(Frame().RecentFiles().front());
  EXPECT_EQ(m_platform.CallsOf("open file").size(), dialogs);
  EXPECT_GE(Grid().GetItemCount(), 5);
  EXPECT_FALSE(g_pTimetableView->IsModified());

  QTest::keyClick(&Frame(), Qt::Key_F1);
  EXPECT_EQ(m_platform.CallsOf("open document").size(), 1u);
  Frame().Action(ID_VIEW_LEGEND)->trigger();
  EXPECT_TRUE(Frame().Legend()->isHidden());
  m_pApp.reset();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Frame().Legend()->isHidden());
  EXPECT_FALSE(Frame().Action(ID_VIEW_LEGEND)->isChecked());
}

// The settings dialog opens with what it was given last, in an earlier run too.
TEST_F(EndToEndTest, TheSettingsDialogOpensWithTheValuesOfTheLastRun) {
  CopyDemo();
  {
    // The program's own settings, before it runs (it names itself Orlenta when it starts).
    QSettings remembered(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orlenta"),
                         QStringLiteral("Orlenta"));
    remembered.setValue(QStringLiteral("settings/airport"), QStringLiteral("ULLI"));
    remembered.setValue(QStringLiteral("settings/percent"), 40);
  }
  ASSERT_TRUE(Start());
  Frame().RunCommand(ID_NEW_TIMETABLE);  // the dialog is cancelled (unscripted)
  EXPECT_EQ(m_platform.CallsOf("enter dialog"), std::vector<std::string>{"ULLI"});
  EXPECT_EQ(g_pTimetableView->m_lastEnterValues.m_nPercent, 40u);
}

// Counts the paint events a widget gets.
class CPaintCounter : public QObject {
 public:
  int m_nPaints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++m_nPaints;
    return false;
  }
};

// A Load fills the grid without painting it again for every step of the progress bar: it paints
// once the rows are in.
TEST_F(EndToEndTest, ALoadPaintsTheGridOnceTheRowsAreIn) {
  CopyDemo();
  // Enough lines for the progress bar to move a hundred times.
  std::string lines = ReadFileBytes("flightplans.txt");
  const std::string one = lines;
  for (int i = 0; i < 40; ++i) lines += one;
  WriteFileBytes("flightplans.txt", lines);
  ASSERT_TRUE(Start());
  QApplication::setActiveWindow(&Frame());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  QApplication::processEvents();
  CPaintCounter counter;
  Grid().viewport()->installEventFilter(&counter);
  m_platform.m_openFileAnswers.push_back(std::string("flightplans.txt"));
  m_platform.m_enterAnswers.push_back(Settings("UUEE", 100, true));
  Frame().RunCommand(ID_FILE_OPEN);
  const int duringLoad = counter.m_nPaints;
  QApplication::processEvents();
  Grid().viewport()->removeEventFilter(&counter);
  ASSERT_GT(Grid().GetItemCount(), 500);
  EXPECT_LE(duringLoad, 1);
  EXPECT_GE(counter.m_nPaints, 1);  // and it is painted afterwards
}

// The window can go while an editor holds a text it refuses (the program ended by the system, not
// by the user's close, which waits): the editor's last commit reaches nothing of the window.
TEST_F(EndToEndTest, TheWindowGoesWhileAnEditorHoldsARefusedText) {
  StartAndLoadTheDemo();
  Grid().SelectCell(0, COL_DEP_OUT);
  Grid().m_edit.setText(QStringLiteral("25:00"));
  Grid().CloseEditors();
  QApplication::processEvents();  // the refused text comes back into its cell
  ASSERT_TRUE(Grid().m_edit.isVisible());
  m_platform.Detach();
  m_pApp.reset();
  EXPECT_EQ(m_pApp, nullptr);
}

// A refused text is not dropped by a command that writes or replaces the timetable: the command
// says why and waits; after Esc it goes ahead.
TEST_F(EndToEndTest, SaveWithARefusedTextSaysWhyAndWritesNothing) {
  StartAndLoadTheDemo();
  const std::string before = ReadFileBytes("flightplans.txt");
  Grid().SelectCell(0, COL_DEP_OUT);
  Grid().m_edit.setText(QStringLiteral("25:00"));
  m_platform.m_saveFileAnswers.push_back(std::string("flightplans.txt"));
  Frame().RunCommand(ID_FILE_SAVE_AS);
  QApplication::processEvents();
  ASSERT_EQ(m_platform.CallsOf("message").size(), 1u);
  EXPECT_NE(m_platform.CallsOf("message")[0].find("Время: ЧЧ:ММ"), std::string::npos)
      << m_platform.CallsOf("message")[0];
  EXPECT_TRUE(m_platform.CallsOf("save file").empty());
  EXPECT_TRUE(Grid().m_edit.isVisible());
  EXPECT_EQ(Grid().m_edit.text(), QStringLiteral("25:00"));
  // Closing the window waits too.
  EXPECT_FALSE(Frame().close());
  EXPECT_EQ(m_platform.CallsOf("message").size(), 2u);
  QApplication::processEvents();
  QTest::keyClick(&Grid().m_edit, Qt::Key_Escape);
  Frame().RunCommand(ID_FILE_SAVE_AS);
  EXPECT_EQ(m_platform.CallsOf("save file").size(), 1u);
  // The cell kept what it held: the file has the same lines (the rows' after the others).
  const std::string after = ReadFileBytes("flightplans.txt");
  EXPECT_EQ(after.size(), before.size());
  EXPECT_NE(after.find("05:10:00,06:30:00,300,F,835,ULLI"), std::string::npos);
}

TEST_F(EndToEndTest, CtrlZUndoesAnEditAndNewAsksToSaveWhatIsLeft) {
  StartAndLoadTheDemo();
  CMainFrame& frame = Frame();
  // The title names the file loaded, and a star marks changes not saved.
  EXPECT_EQ(frame.windowTitle().toStdString(), "flightplans.txt - Orlenta");
  EXPECT_FALSE(frame.Action(ID_EDIT_UNDO)->isEnabled());
  TypeIntoCell(0, COL_FLIGHT_OUT, QStringLiteral("935"), Qt::Key_Return);
  EXPECT_EQ(frame.windowTitle().toStdString(), "flightplans.txt* - Orlenta");
  // Ctrl+Z while the field is open on the next row: the edit is undone, the title clean again.
  QTest::keyClick(&Grid().m_edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CellText(0, COL_FLIGHT_OUT), "835");
  EXPECT_EQ(frame.windowTitle().toStdString(), "flightplans.txt - Orlenta");
  QTest::keyClick(&frame, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(CellText(0, COL_FLIGHT_OUT), "935");
  // A click on a row's number makes it the current row; Delete removes that one.
  const std::string third = CellText(2, COL_FLIGHT_OUT);
  ClickCell(2, 0);
  QTest::keyClick(&frame, Qt::Key_Delete);
  EXPECT_NE(CellText(2, COL_FLIGHT_OUT), third);
  EXPECT_TRUE(frame.Action(ID_EDIT_UNDO)->isEnabled());
  EXPECT_NE(frame.Action(ID_EDIT_UNDO)->statusTip().toStdString().find("удаление строки"), std::string::npos);

  // New: Yes saves the edited timetable first (into its file, with no dialog), then the new one
  // begins without a history.
  m_platform.m_yesNoCancelAnswers.push_back(YesNoCancel::Yes);
  m_platform.m_enterAnswers.push_back(Settings("UUEE", 100, true));
  QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(m_platform.CallsOf("save changes").size(), 1u);
  EXPECT_TRUE(m_platform.CallsOf("save file").empty());
  EXPECT_NE(ReadFileBytes("flightplans.txt").find(",F,935,"), std::string::npos);
  EXPECT_EQ(Grid().GetItemCount(), 0);
  EXPECT_FALSE(frame.Action(ID_EDIT_UNDO)->isEnabled());
  EXPECT_EQ(frame.windowTitle().toStdString(), "Airport - Orlenta");
}

// A text still being typed is an edit like any other: New and Load ask to save it first, and the
// Save writes it.
TEST_F(EndToEndTest, NewAndLoadAskToSaveATextStillBeingTyped) {
  StartAndLoadTheDemo();
  for (const int command : {ID_NEW_TIMETABLE, ID_FILE_OPEN}) {
    SCOPED_TRACE(command);
    if (Grid().GetItemCount() == 0) {
      m_platform.m_openFileAnswers.push_back(std::string("flightplans.txt"));
      m_platform.m_enterAnswers.push_back(Settings("UUEE", 100, true));
      Frame().RunCommand(ID_FILE_OPEN);
    }
    ClickCell(0, COL_FLIGHT_OUT);
    ASSERT_TRUE(Grid().m_edit.isVisible());
    Grid().m_edit.selectAll();
    const std::string number = command == ID_NEW_TIMETABLE ? "935" : "936";
    QTest::keyClicks(&Grid().m_edit, QString::fromStdString(number));
    m_platform.m_calls.clear();
    m_platform.m_yesNoCancelAnswers.push_back(YesNoCancel::Yes);
    m_platform.m_openFileAnswers.push_back(std::string("flightplans.txt"));
    m_platform.m_enterAnswers.push_back(Settings("UUEE", 100, true));
    Frame().RunCommand(command);
    EXPECT_EQ(m_platform.CallsOf("save changes").size(), 1u);
    EXPECT_NE(ReadFileBytes("flightplans.txt").find(",F," + number + ","), std::string::npos);
  }
}

TEST_F(EndToEndTest, StartupWithoutSettingsShowsTheMessageAndEndsWithoutWindow) {
  CopyDemo();
  std::filesystem::remove("timetable.ini");
  int argc = 1;
  char name[] = "orlenta";
  char* argv[] = {name, nullptr};
  m_pApp = std::make_unique<COrlentaApp>(argc, argv);
  EXPECT_NE(m_pApp->Run(m_platform), 0);
  EXPECT_EQ(m_pApp->MainFrame(), nullptr);
  for (QWidget* widget : QApplication::topLevelWidgets())
    EXPECT_EQ(qobject_cast<QMainWindow*>(widget), nullptr);
  const auto messages = m_platform.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("timetable.ini"), std::string::npos) << messages[0];
}

TEST_F(EndToEndTest, ReadErrorDuringStartupShowsTheFailureAndEndsWithStatusOne) {
  // The first reads of the start-up: the settings file, then the airport list and the others.
  CopyDemo();
  for (int nth : {1, 2, 3, 4}) {
    SCOPED_TRACE(nth);
    m_platform = CShellPlatform();
    int argc = 1;
    char name[] = "orlenta";
    char* argv[] = {name, nullptr};
    m_pApp = std::make_unique<COrlentaApp>(argc, argv);
    CFileFaults::FailNth(FileOp::Read, nth);
    const int status = m_pApp->Run(m_platform);
    CFileFaults::Reset();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(m_pApp->MainFrame(), nullptr);
    const auto messages = m_platform.CallsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Программа не может начать работу"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("injected fault"), std::string::npos) << messages[0];
    m_pApp.reset();
  }
}

}  // namespace

namespace {
// What one run of the program in a language showed, and the file its Save wrote.
struct LanguageRun {
  std::string fileMenu, airlineTitle, legendTitle, legendTime, refusal, weekTitle, enterTitle, saved;
};

class LanguageTest : public EndToEndTest {
 protected:
  // Starts the program in the language (as remembered from the View menu), loads the demo, edits
  // a cell, saves the timetable as a new file and reads back a text of each area.
  LanguageRun RunIn(const char* language) {
    LanguageRun run;
    QSettings().setValue(QLatin1String(LANGUAGE_SETTING), QLatin1String(language));
    std::filesystem::copy(
        ORLENTA_DEMO_DIR, m_dir.Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(Start());
    QApplication::setActiveWindow(&Frame());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    m_platform.m_openFileAnswers.push_back(std::string("flightplans.txt"));
    m_platform.m_enterAnswers.push_back(Settings("UUEE", 100, true));
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_GE(Grid().GetItemCount(), 5);
    run.fileMenu = Frame().menuBar()->actions().front()->text().toStdString();
    run.airlineTitle = Grid().model()->headerData(COL_AIRLINE, Qt::Horizontal).toString().toStdString();
    for (QLabel* label : Frame().Legend()->findChildren<QLabel*>()) {
      if (label->text() == QString::fromUtf8("Условные обозначения") ||
          label->text() == QLatin1String("Legend"))
        run.legendTitle = label->text().toStdString();
    }
    run.legendTime = Frame().Legend()->Item(IDC_LEGEND_TIME)->text().toStdString();
    run.weekTitle = Frame().Action(ID_VIEW_WEEK)->text().toStdString();
    run.enterTitle = CEnterDialog(EnterDialogValues{}).windowTitle().toStdString();
    // A refused text: the message of the command that waits for it.
    Grid().SelectCell(0, COL_DEP_OUT);
    Grid().m_edit.setText(QStringLiteral("25:00"));
    Frame().RunCommand(ID_FILE_SAVE_AS);
    QApplication::processEvents();
    if (!m_platform.CallsOf("message").empty()) run.refusal = m_platform.CallsOf("message").back();
    QTest::keyClick(&Grid().m_edit, Qt::Key_Escape);
    Grid().SelectCell(0, COL_FLIGHT_OUT);
    Grid().m_edit.setText(QStringLiteral("935"));
    Grid().CloseEditors();
    const std::string file = std::string("saved-") + language + ".txt";
    m_platform.m_saveFileAnswers.push_back(file);
    Frame().RunCommand(ID_FILE_SAVE_AS);
    run.saved = ReadFileBytes(file);
    m_platform.Detach();
    m_pApp.reset();
    m_platform.m_calls.clear();
    return run;
  }
};

// The program started in Russian and in English: each area shows its texts in that language (the
// settings dialog, the menus, the grid's header, the legend, a message, the week), and the Save
// writes the same bytes.
TEST_F(LanguageTest, EachAreaSpeaksTheChosenLanguageAndTheFileIsTheSame) {
  const LanguageRun ru = RunIn("ru");
  const LanguageRun en = RunIn("en");
  EXPECT_EQ(ru.fileMenu, "&Файл");
  EXPECT_EQ(en.fileMenu, "&File");
  EXPECT_EQ(ru.airlineTitle, "Авиакомпания");
  EXPECT_EQ(en.airlineTitle, "Airline");
  EXPECT_EQ(ru.legendTitle, "Условные обозначения");
  EXPECT_EQ(en.legendTitle, "Legend");
  EXPECT_EQ(ru.legendTime, "ВРЕМЯ ПО ГРИНВИЧУ");
  EXPECT_EQ(en.legendTime, "TIME GMT");
  EXPECT_EQ(ru.weekTitle, "&Неделя");
  EXPECT_EQ(en.weekTitle, "&Week");
  EXPECT_EQ(ru.enterTitle, "Базовые настройки");
  EXPECT_EQ(en.enterTitle, "Basic settings");
  EXPECT_EQ(ru.refusal.rfind("Значение, введенное в ячейку, не принято: Время: ЧЧ:ММ", 0), 0u) << ru.refusal;
  EXPECT_EQ(en.refusal.rfind("The value typed into the cell is not taken: Time: HH:MM", 0), 0u) << en.refusal;
  ASSERT_NE(ru.saved.find(",F,935,"), std::string::npos);
  EXPECT_TRUE(BytesEqual(ru.saved, en.saved));
}
}  // namespace
