// The tools beyond the grid in the main window: the check with its findings panel, arrival times
// from distance and speed through the grid's cell commit, and the week view following the grid.
// With ORLENTA_SHOT_DIR set, the tests also leave pictures of the window there.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "core/check/ArrivalTimes.h"
#include "core/refdata/ReferenceTables.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"
#include "tests/cli/CliRunner.h"
#include "tests/e2e/ShellFixture.h"
#include "ui/grid/EditListCtrl.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/ViewDialogBar.h"
#include "ui/views/CheckPanel.h"
#include "ui/views/TimetableTools.h"
#include "ui/views/WeekView.h"

namespace {

// Two plans for UUDD that take the flight numbers of the demo's Krasair row 3 (102 out, 101 back)
// and Austrian row 16 (602 out, 601 back) for the same airlines on the same days: rows 20 and 21.
constexpr const char* kReusedNumbers =
    "AC#18,N86001,60%,24Hr,IFR,12:00:00,16:30:00,370,F,102,UNKL,18:00:00,22:45:00,360,F,101,UUDD\r\n"
    "AC#32,N86002,60%,24Hr,IFR,04:00:00,06:45:00,350,F,602,LOWW,08:00:00,11:00:00,340,F,601,UUDD\r\n";

class ToolsTest : public ShellTest {
 protected:
  // Starts on the demo data, with the lines added to its traffic file, and loads its plans of the
  // airport (local time).
  void LoadDemo(const char* airport, const std::string& added = {}) {
    std::filesystem::copy(ORLENTA_DEMO_DIR, m_dir.Path(), std::filesystem::copy_options::recursive);
    if (!added.empty()) {
      std::ofstream file(m_dir.Path() / "flightplans.txt", std::ios::binary | std::ios::app);
      file << added;
    }
    ASSERT_TRUE(Start());
    EnterDialogValues values;
    values.m_strCode = airport;
    values.m_bGmtMode = false;
    m_platform.m_openFileAnswers.push_back(std::string("flightplans.txt"));
    m_platform.m_enterAnswers.push_back(values);
    Frame().RunCommand(ID_FILE_OPEN);
    ASSERT_GT(Grid().GetItemCount(), 10);
    m_platform.m_calls.clear();
  }
  CEditListCtrl& Grid() { return Frame().GridPanel()->Grid(); }
  CTimetableTools& Tools() { return *Frame().Tools(); }
  std::string CellText(int row, int col) { return Grid().Rows().GetRowAt(row)->GetCellText(col); }

  // Leaves a picture of the widget in ORLENTA_SHOT_DIR, when it is set.
  static void Shot(QWidget& widget, const char* name) {
    const QByteArray dir = qgetenv("ORLENTA_SHOT_DIR");
    if (dir.isEmpty()) return;
    widget.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
  }
};

TEST_F(ToolsTest, CheckListsTheDemoFindingsAndADoubleClickGoesToTheCell) {
  LoadDemo("UUDD", kReusedNumbers);
  Frame().resize(1400, 900);
  ASSERT_TRUE(Frame().Action(ID_CHECK_TIMETABLE)->isEnabled());
  Frame().Action(ID_CHECK_TIMETABLE)->trigger();
  CCheckPanel* panel = Tools().CheckPanel();
  ASSERT_TRUE(panel->isVisible());
  QTreeWidget* list = panel->List();
  ASSERT_EQ(list->topLevelItemCount(), 4);
  EXPECT_EQ(panel->Summary()->text().toStdString(), "Замечаний: 4");
  const QTreeWidgetItem* first = list->topLevelItem(0);
  EXPECT_EQ(first->text(0).toStdString(), "20");
  EXPECT_EQ(first->text(1).toStdString(), "Рейс (туда)");
  EXPECT_EQ(first->text(CCheckPanel::COLUMN_TEXT).toStdString(),
            "Рейс 102 (Красэйр) в день 1 уже есть в строке 3");
  Shot(Frame(), "check-panel.png");

  // The fourth finding is on row 21, the return flight number.
  QTreeWidgetItem* last = list->topLevelItem(3);
  QApplication::processEvents();
  const QRect cell = list->visualItemRect(last);
  ASSERT_TRUE(list->viewport()->rect().contains(cell.center()))
      << cell.y() << " in " << list->viewport()->height();
  // A double click is a click and a second press that the view reads as the double click.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  EXPECT_EQ(Grid().Rows().GetRowAt(Grid().Rows().m_nCurRow)->m_strNumber, "21");
  EXPECT_EQ(Grid().m_nCurCol, COL_FLIGHT_RET);
  EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{Grid().Rows().m_nCurRow});
  EXPECT_TRUE(Grid().m_edit.isVisible());
  EXPECT_EQ(Grid().m_edit.text().toStdString(), "601");
}

// The findings name grid items; once rows move (a sort) or go (a delete), a double click on a
// finding must still reach the row and the cell it names.
TEST_F(ToolsTest, FindingsFollowTheirRowsThroughASortAndADelete) {
  LoadDemo("UUDD", kReusedNumbers);
  Frame().Action(ID_CHECK_TIMETABLE)->trigger();
  QTreeWidget* list = Tools().CheckPanel()->List();
  ASSERT_EQ(list->topLevelItemCount(), 4);
  const auto everyFindingGoesToItsRow = [&](const char* after) {
    QApplication::processEvents();
    ASSERT_EQ(list->topLevelItemCount(), 4) << after;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      QTreeWidgetItem* finding = list->topLevelItem(i);
      list->scrollToItem(finding);
      QApplication::processEvents();
      const QRect cell = list->visualItemRect(finding);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
      EXPECT_EQ(Grid().Rows().GetRowAt(Grid().Rows().m_nCurRow)->m_strNumber, finding->text(0).toStdString())
          << after << " " << finding->text(CCheckPanel::COLUMN_TEXT).toStdString();
      EXPECT_EQ(QString::fromStdString(CheckColumnName(Grid().m_nCurCol)), finding->text(1)) << after;
      Grid().CloseEditors();
    }
  };
  Grid().SortByColumn(COL_AIRPORT);
  everyFindingGoesToItsRow("sort");
  // A row that no finding is about goes; the rows behind it move up by one.
  int spare = 0;
  while (Grid().Rows().GetRowAt(spare)->m_strNumber != "0") ++spare;
  Grid().SetCurrentCell(spare, COL_DAYS_OUT);
  Frame().RunCommand(ID_DELETE_ROW);
  everyFindingGoesToItsRow("delete");
}

// The findings stay true after every change: a typed edit, an undo and a redo.
TEST_F(ToolsTest, FindingsFollowEditsUndoAndRedo) {
  LoadDemo("UUDD", kReusedNumbers);
  Frame().Action(ID_CHECK_TIMETABLE)->trigger();
  QTreeWidget* list = Tools().CheckPanel()->List();
  ASSERT_EQ(list->topLevelItemCount(), 4);
  int row = 0;
  while (Grid().Rows().GetRowAt(row)->m_strNumber != "20") ++row;
  ASSERT_TRUE(Grid().CommitCellText(row, COL_FLIGHT_OUT, "9102"));
  QApplication::processEvents();
  EXPECT_EQ(list->topLevelItemCount(), 3);
  Grid().Undo().Stack().undo();
  QApplication::processEvents();
  EXPECT_EQ(list->topLevelItemCount(), 4);
  Grid().Undo().Stack().redo();
  QApplication::processEvents();
  EXPECT_EQ(list->topLevelItemCount(), 3);
  // Hidden, the panel is not checked at every change, but when it is shown again.
  Tools().CheckPanel()->hide();
  Grid().Undo().Stack().undo();
  QApplication::processEvents();
  EXPECT_EQ(list->topLevelItemCount(), 3);
  Tools().CheckPanel()->show();
  QApplication::processEvents();
  EXPECT_EQ(list->topLevelItemCount(), 4);
}

TEST_F(ToolsTest, RowsBrokenOnPurposeGiveEachKindOfFindingOnce) {
  LoadDemo("UUEE");
  Frame().resize(1400, 900);
  // Two new rows, typed in as the user would: the first lands too soon, comes back before it
  // leaves and pairs three days with two; the second goes nowhere, turns round in ten minutes and
  // takes the first one's flight 9001 for the same airline on day 1.
  const std::vector<std::pair<int, std::string>> first = {
      {COL_DAYS_OUT, "135"},    {COL_DEP_OUT, "10:00"}, {COL_ARR_OUT, "10:15"},
      {COL_FLIGHT_OUT, "9001"}, {COL_AIRPORT, "ULLI"},  {COL_DAYS_RET, "24"},
      {COL_DEP_RET, "12:00"},   {COL_ARR_RET, "11:00"}, {COL_FLIGHT_RET, "9002"}};
  const std::vector<std::pair<int, std::string>> second = {
      {COL_DAYS_OUT, "1"},      {COL_DEP_OUT, "10:00"}, {COL_ARR_OUT, "11:20"},
      {COL_FLIGHT_OUT, "9001"}, {COL_AIRPORT, "UUEE"},  {COL_DAYS_RET, "1"},
      {COL_DEP_RET, "11:30"},   {COL_ARR_RET, "12:50"}, {COL_FLIGHT_RET, "9003"}};
  for (const auto* cells : {&first, &second}) {
    Frame().RunCommand(ID_ADD_ROW);
    const int row = Grid().GetItemCount() - 1;
    for (const auto& [col, text] : *cells)
      ASSERT_TRUE(Grid().CommitCellText(row, col, text)) << col << " " << text;
  }
  Frame().Action(ID_CHECK_TIMETABLE)->trigger();
  QTreeWidget* list = Tools().CheckPanel()->List();
  std::vector<std::string> columns;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    columns.push_back(list->topLevelItem(i)->text(0).toStdString() + " " +
                      list->topLevelItem(i)->text(1).toStdString());
  const std::vector<std::string> expected = {"25 Прилет (туда)", "25 День (обратно)", "25 Прилет (обратно)",
                                             "26 Рейс (туда)",   "26 Аэропорт",       "26 Вылет (обратно)"};
  EXPECT_EQ(columns, expected);
  const std::vector<const char*> words = {"слишком короткое",     "Списки дней разной длины", "раньше вылета",
                                          "уже есть в строке 25", "совпадает с домашним",     "через 10 мин"};
  for (size_t i = 0; i < words.size() && i < static_cast<size_t>(list->topLevelItemCount()); ++i)
    EXPECT_NE(
        list->topLevelItem(static_cast<int>(i))->text(CCheckPanel::COLUMN_TEXT).toStdString().find(words[i]),
        std::string::npos)
        << list->topLevelItem(static_cast<int>(i))->text(CCheckPanel::COLUMN_TEXT).toStdString();
  Shot(Frame(), "check-broken-rows.png");

  // The panel shows one kind when asked, each finding with its kind beside it.
  QComboBox* kinds = Tools().CheckPanel()->KindFilter();
  kinds->setCurrentIndex(kinds->findData(static_cast<int>(FindingKind::DuplicateFlight)));
  std::vector<std::string> shown;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    if (!list->topLevelItem(i)->isHidden())
      shown.push_back(list->topLevelItem(i)->text(CCheckPanel::COLUMN_KIND).toStdString());
  }
  EXPECT_EQ(shown, std::vector<std::string>{"Номер рейса"});
  EXPECT_EQ(Tools().CheckPanel()->Summary()->text().toStdString(), "Замечаний: 1 из 6");
  kinds->setCurrentIndex(0);
  EXPECT_EQ(Tools().CheckPanel()->Summary()->text().toStdString(), "Замечаний: 6");
}

TEST_F(ToolsTest, CheckUsesTheMinimumTurnaroundOfThePanelAndRemembersIt) {
  LoadDemo("UUEE");
  Frame().Action(ID_CHECK_TIMETABLE)->trigger();
  CCheckPanel* panel = Tools().CheckPanel();
  EXPECT_EQ(panel->List()->topLevelItemCount(), 0);
  EXPECT_EQ(panel->Summary()->text().toStdString(), "Замечаний нет");
  EXPECT_EQ(panel->TurnaroundField()->value(), 30);
  // An hour and a half on the ground is more than some of the demo's rows have.
  panel->TurnaroundField()->setValue(90);
  Frame().Action(ID_CHECK_TIMETABLE)->trigger();
  EXPECT_GT(panel->List()->topLevelItemCount(), 0);
  for (int i = 0; i < panel->List()->topLevelItemCount(); ++i)
    EXPECT_EQ(panel->List()->topLevelItem(i)->text(1).toStdString(), "Вылет (обратно)");
  EXPECT_EQ(QSettings().value(QLatin1String(MIN_TURNAROUND_SETTING)).toInt(), 90);
  // The settings file of the data paths is not touched.
  EXPECT_EQ(ReadFileBytes("timetable.ini"), ReadFileBytes(std::string(ORLENTA_DEMO_DIR) + "/timetable.ini"));
}

TEST_F(ToolsTest, ArrivalTimesGoThroughTheCellCommitOfTheSelectedRow) {
  LoadDemo("UUEE");
  // Row 0 flies to ULLI; its arrivals are set apart so that the command visibly changes them.
  ASSERT_TRUE(Grid().CommitCellText(0, COL_ARR_OUT, "1000"));  // the row's validation stores 10:00
  ASSERT_EQ(CellText(0, COL_ARR_OUT), "10:00");
  const ArrivalTimes expected =
      ComputeArrivalTimes(*Grid().Rows().GetRowAt(0), FactsOfView(*g_pTimetableView));
  ASSERT_EQ(expected.m_status, ArrivalTimes::OK);
  const std::string otherRow = CellText(1, COL_ARR_OUT);
  const std::string returnBefore = CellText(0, COL_ARR_RET);

  QSignalSpy changes(&Grid().Model(), &QAbstractItemModel::dataChanged);
  Grid().SelectCell(0, COL_FLIGHT_OUT);
  Frame().Action(ID_ARRIVAL_TIMES)->trigger();
  EXPECT_EQ(CellText(0, COL_ARR_OUT), expected.m_strArrOut);
  EXPECT_EQ(CellText(0, COL_ARR_RET), expected.m_strArrRet);
  EXPECT_EQ(CellText(1, COL_ARR_OUT), otherRow);
  // One change per arrival cell (the open editor of the flight number committed its own cell as it
  // was, which changes nothing).
  std::vector<int> columns;
  for (const QList<QVariant>& change : changes) columns.push_back(change.at(0).toModelIndex().column());
  EXPECT_EQ(columns, (std::vector<int>{COL_ARR_OUT, COL_ARR_RET}));
  EXPECT_TRUE(m_platform.CallsOf("message").empty());
  // Five-minute steps.
  EXPECT_EQ(expected.m_strArrOut.back() == '0' || expected.m_strArrOut.back() == '5', true);
  // The command is one change for Undo: both arrivals come back at once, and Redo sets both again.
  Frame().RunCommand(ID_EDIT_UNDO);
  EXPECT_EQ(CellText(0, COL_ARR_OUT), "10:00");
  EXPECT_EQ(CellText(0, COL_ARR_RET), returnBefore);
  Frame().RunCommand(ID_EDIT_REDO);
  EXPECT_EQ(CellText(0, COL_ARR_OUT), expected.m_strArrOut);
  EXPECT_EQ(CellText(0, COL_ARR_RET), expected.m_strArrRet);
  // Arrivals that already fit are no change: nothing new to undo.
  const int steps = Grid().Undo().Stack().count();
  Frame().Action(ID_ARRIVAL_TIMES)->trigger();
  EXPECT_EQ(Grid().Undo().Stack().count(), steps);
}

TEST_F(ToolsTest, ArrivalTimesAreRefusedWithAMessageWithoutAPosition) {
  LoadDemo("UUEE");
  // An airport the list knows without a position.
  g_AirportTable.Insert("ZZZZ");
  *g_AirportTable.Find("ZZZZ") = 0;
  ASSERT_TRUE(Grid().CommitCellText(2, COL_AIRPORT, "zzzz"));
  const std::string before = CellText(2, COL_ARR_OUT) + "/" + CellText(2, COL_ARR_RET);
  Grid().SelectCell(2, COL_DEP_OUT);
  Frame().Action(ID_ARRIVAL_TIMES)->trigger();
  EXPECT_EQ(CellText(2, COL_ARR_OUT) + "/" + CellText(2, COL_ARR_RET), before);
  EXPECT_EQ(
      m_platform.CallsOf("message"),
      std::vector<std::string>{"Строка 2: для аэропорта ZZZZ в airports.txt нет координат, время прилета не "
                               "рассчитать"});
}

TEST_F(ToolsTest, WeekViewFollowsTheGridAndSavesItsPicture) {
  LoadDemo("UUEE");
  Frame().resize(1600, 900);
  QAction* toggle = Frame().Action(ID_VIEW_WEEK);
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(Tools().WeekDock()->isVisible());
  toggle->trigger();
  ASSERT_TRUE(Tools().WeekDock()->isVisible());
  CWeekView* week = Tools().WeekView();
  QTRY_COMPARE(week->Counts().m_nTotal, 288);
  EXPECT_EQ(week->Title().toStdString(), "UUEE (местное время)");
  Shot(*Tools().WeekDock(), "week-view.png");
  Shot(Frame(), "week-window.png");

  // A new row flies every day: two movements a day more, and back when it goes.
  Frame().RunCommand(ID_ADD_ROW);
  QTRY_COMPARE(week->Counts().m_nTotal, 288 + 14);
  const int atThree = week->Counts().m_hourTotals[3];
  const int last = Grid().GetItemCount() - 1;
  ASSERT_TRUE(Grid().CommitCellText(last, COL_DEP_OUT, "03:10"));
  QTRY_COMPARE(week->Counts().m_hourTotals[3], atThree + 7);
  Grid().SelectCell(last, COL_DAYS_OUT);
  Frame().RunCommand(ID_DELETE_ROW);
  QTRY_COMPARE(week->Counts().m_nTotal, 288);

  // Hidden, the week is not counted at each edit; shown again, it holds the edits made meanwhile.
  toggle->trigger();
  ASSERT_FALSE(Tools().WeekDock()->isVisible());
  Frame().RunCommand(ID_ADD_ROW);
  QApplication::processEvents();
  EXPECT_EQ(week->Counts().m_nTotal, 288);
  toggle->trigger();
  QTRY_COMPARE(week->Counts().m_nTotal, 288 + 14);
  Grid().SelectCell(Grid().GetItemCount() - 1, COL_DAYS_OUT);
  Frame().RunCommand(ID_DELETE_ROW);
  QTRY_COMPARE(week->Counts().m_nTotal, 288);

  QMenu* menu = week->CreateContextMenu(week);
  QString problem;
  ASSERT_TRUE(week->SavePicture(QStringLiteral("week.png"), QStringLiteral("png"), problem))
      << problem.toStdString();
  EXPECT_EQ(ReadFileBytes("week.png").substr(0, 4), "\x89PNG");
  // orlenta-cli draws the same picture, text and all, with this system's fonts.
  const CliResult cli = RunCli({"week", "--airport", "UUEE", "flightplans.txt", "--png", "cli-week.png"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  const QImage cliPicture = QImage(QStringLiteral("cli-week.png")).convertToFormat(QImage::Format_ARGB32);
  const QImage windowPicture = QImage(QStringLiteral("week.png")).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(windowPicture.isNull());
  ASSERT_EQ(cliPicture.size(), windowPicture.size());
  int differing = 0;
  for (int y = 0; y < windowPicture.height(); ++y)
    for (int x = 0; x < windowPicture.width(); ++x)
      differing += cliPicture.pixel(x, y) != windowPicture.pixel(x, y);
  EXPECT_EQ(differing, 0) << "pixels that differ, of " << windowPicture.width() * windowPicture.height();
#ifdef ORLENTA_WITH_SVG
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Сохранить как PNG...");
  EXPECT_EQ(menu->actions()[1]->text().toStdString(), "Сохранить как SVG...");
  ASSERT_TRUE(week->SavePicture(QStringLiteral("week.svg"), QStringLiteral("svg"), problem))
      << problem.toStdString();
  const std::string svg = ReadFileBytes("week.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("Всего"), std::string::npos);
#else
  // A Windows build whose Qt has no SVG offers PNG alone and says so when asked for SVG.
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Сохранить как PNG...");
  EXPECT_FALSE(week->SavePicture(QStringLiteral("week.svg"), QStringLiteral("svg"), problem));
  EXPECT_FALSE(problem.isEmpty());
  EXPECT_FALSE(std::filesystem::exists("week.svg"));
#endif
  EXPECT_FALSE(week->SavePicture(QStringLiteral("no/such/week.png"), QStringLiteral("png"), problem));
  EXPECT_FALSE(std::filesystem::exists("no"));
}

}  // namespace
