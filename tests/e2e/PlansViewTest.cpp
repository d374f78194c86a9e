// The plans view in the running program: a real-world file's plans the grid cannot hold, edited in
// place, undone and saved with the rows in one write.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>
#include <filesystem>
#include <string>

#include "core/rows/TimetableRow.h"
#include "core/timetable/HomePlanList.h"
#include "core/timetable/TimeCodes.h"
#include "tests/e2e/ShellFixture.h"
#include "tests/support/TestFiles.h"
#include "ui/grid/EditListCtrl.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/ViewDialogBar.h"
#include "ui/views/PlansModel.h"
#include "ui/views/PlansView.h"
#include "ui/views/TimetableTools.h"

namespace {

class PlansViewTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy(ORLENTA_DEMO_DIR, m_dir.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(std::string(ORLENTA_TEST_DATA) + "/traffic/real-world-49.txt", "real.txt");
    ASSERT_TRUE(Start());
    QApplication::setActiveWindow(&Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    EnterDialogValues values;
    values.m_strCode = "UUEE";
    values.m_nPercent = 100;
    m_platform.m_openFileAnswers.push_back(std::string("real.txt"));
    m_platform.m_enterAnswers.push_back(values);
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
  }
  CPlansView& View() { return *Frame().Tools()->PlansView(); }
  CPlansModel& Model() { return View().Model(); }
  CHomePlanList& Plans() { return Frame().Tools()->Plans(); }
  // The list index of the plan loaded from the line.
  int PlanOfLine(int line) {
    for (size_t i = 0; i < Plans().Size(); ++i) {
      if (Plans().At(i).m_source && Plans().At(i).m_source->m_nLine == line) return static_cast<int>(i);
    }
    return -1;
  }
  // Types the text into the cell's editor, as a user does (the cell current, F2, the text, Enter).
  void TypeInto(const QModelIndex& index, const QString& text) {
    QTreeView* tree = View().Tree();
    tree->expand(index.parent());
    tree->setCurrentIndex(index);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, tree) << "no editor opened";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
  }
  // The line (from 1) of the file, without its line end.
  static std::string LineOf(const std::string& file, int number) {
    size_t start = 0;
    for (int i = 1; i < number; ++i) start = file.find("\r\n", start) + 2;
    return file.substr(start, file.find("\r\n", start) - start);
  }
};

TEST_F(PlansViewTest, ALoadShowsThePlansTheGridCannotHold) {
  EXPECT_TRUE(View().isVisible());
  EXPECT_EQ(Model().rowCount(), 6);
  EXPECT_EQ(Model().data(Model().index(0, PLANS_COL_NAME), Qt::DisplayRole).toString(),
            QStringLiteral("строка 10"));
  // A plan whose aircraft is not installed is shown, marked, and keeps its aircraft.
  const QModelIndex aircraft = Model().IndexOf(PlanOfLine(19), -1, PLANS_COL_FIRST);
  EXPECT_TRUE(Model().data(aircraft, Qt::DisplayRole).toString().contains(QStringLiteral("не установлен")));
  EXPECT_FALSE(Model().flags(aircraft) & Qt::ItemIsEditable);
  EXPECT_TRUE(Model().flags(Model().IndexOf(PlanOfLine(19), -1, PLANS_COL_THIRD)) & Qt::ItemIsEditable);
  // Period plans have no days to edit.
  EXPECT_FALSE(Model().flags(Model().IndexOf(PlanOfLine(11), 0, PLANS_COL_FIRST)) & Qt::ItemIsEditable);
}

TEST_F(PlansViewTest, AnEditIsUndoneRedoneAndSavedAsThatFieldAlone) {
  const std::string before = ReadFileBytes("real.txt");
  const int plan = PlanOfLine(10);
  // The third leg leaves UUEE (+3) at 15:00 local; now 15:20.
  const QModelIndex dep = Model().IndexOf(plan, 2, PLANS_COL_SECOND);
  ASSERT_EQ(Model().data(dep, Qt::DisplayRole).toString(), QStringLiteral("15:00"));
  TypeInto(dep, QStringLiteral("15:20"));
  EXPECT_EQ(Model().data(Model().IndexOf(plan, 2, PLANS_COL_SECOND), Qt::DisplayRole).toString(),
            QStringLiteral("15:20"));
  EXPECT_TRUE(Frame().windowTitle().contains(QLatin1Char('*')));

  QUndoStack& undo = Frame().GridPanel()->Grid().Undo().Stack();
  undo.undo();
  EXPECT_EQ(Model().data(Model().IndexOf(plan, 2, PLANS_COL_SECOND), Qt::DisplayRole).toString(),
            QStringLiteral("15:00"));
  EXPECT_FALSE(Frame().windowTitle().contains(QLatin1Char('*')));
  undo.redo();

  QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
  const std::string after = ReadFileBytes("real.txt");
  // The plan keeps its place among the other lines (the rows go after them, as every Save writes
  // them), with that one field changed.
  std::string expected = LineOf(before, 10);
  expected.replace(expected.find("05/12:00"), 8, "05/12:20");
  EXPECT_EQ(after.find(LineOf(before, 10)), std::string::npos);
  EXPECT_EQ(LineOf(after, 5), expected);
  EXPECT_FALSE(Frame().windowTitle().contains(QLatin1Char('*')));
  EXPECT_FALSE(Plans().AnyChanged());
}

TEST_F(PlansViewTest, ARefusedTextChangesNothingAndSaysWhy) {
  const int plan = PlanOfLine(10);
  const PlanValues values = Plans().At(static_cast<size_t>(plan)).m_values;
  const struct {
    int leg, column;
    const char* text;
    const char* why;
  } cases[] = {
      {2, PLANS_COL_SECOND, "25:00", "Время"},    {2, PLANS_COL_FIRST, "7", "День"},
      {2, PLANS_COL_AIRPORT, "XXXX", "Аэропорт"}, {2, PLANS_COL_FIFTH, "9000", "Высота"},
      {-1, PLANS_COL_THIRD, "150", "Процент"},    {-1, PLANS_COL_FOURTH, "5Hr", "Период"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TypeInto(Model().IndexOf(plan, c.leg, c.column), QString::fromUtf8(c.text));
    EXPECT_TRUE(View().Problem()->text().startsWith(QString::fromUtf8(c.why)))
        << View().Problem()->text().toStdString();
    EXPECT_TRUE(Plans().At(static_cast<size_t>(plan)).m_values == values);
  }
}

TEST_F(PlansViewTest, LegsAndPlansAreAddedDeletedAndCopiedAndAnOrderOutOfTimeShowsRed) {
  const int plan = PlanOfLine(10);
  QTreeView* tree = View().Tree();
  tree->setCurrentIndex(Model().IndexOf(plan, 1));
  QTest::mouseClick(View().Button("addLeg"), Qt::LeftButton);
  ASSERT_EQ(Plans().At(static_cast<size_t>(plan)).m_values.m_legs.size(), 5u);
  // The copy of leg 2 after it flies at the same time: the legs are no longer in time order.
  const QModelIndex planLine = Model().IndexOf(plan);
  EXPECT_TRUE(Model().data(planLine, Qt::BackgroundRole).isValid());
  EXPECT_TRUE(
      Model().data(planLine, Qt::ToolTipRole).toString().contains(QStringLiteral("по порядку времени")));
  tree->setCurrentIndex(Model().IndexOf(plan, 2));
  QTest::mouseClick(View().Button("deleteLeg"), Qt::LeftButton);
  EXPECT_EQ(Plans().At(static_cast<size_t>(plan)).m_values.m_legs.size(), 4u);
  EXPECT_FALSE(Model().data(Model().IndexOf(plan), Qt::BackgroundRole).isValid());

  tree->setCurrentIndex(Model().IndexOf(plan));
  QTest::mouseClick(View().Button("copyPlan"), Qt::LeftButton);
  EXPECT_EQ(Model().rowCount(), 7);
  tree->setCurrentIndex(Model().IndexOf(PlanOfLine(11)));
  QTest::mouseClick(View().Button("deletePlan"), Qt::LeftButton);
  EXPECT_EQ(Model().rowCount(), 6);

  const std::string before = ReadFileBytes("real.txt");
  QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
  const std::string after = ReadFileBytes("real.txt");
  // Line 11 is gone; line 10 stays as it was; its copy comes after the other lines, before the rows.
  EXPECT_EQ(after.find(LineOf(before, 11)), std::string::npos);
  EXPECT_NE(after.find(LineOf(before, 10) + "\r\n"), std::string::npos);
  EXPECT_NE(after.find("AC#12,RA-86123,60%,WEEK,IFR,02/10:20,02/13:20,340,F,133,LTBA"), std::string::npos);
}

TEST_F(PlansViewTest, OnRequestTheRowsFollowThePlansReadOnlyAndGoToTheGrid) {
  CEditListCtrl& grid = Frame().GridPanel()->Grid();
  const int rows = grid.GetItemCount();
  ASSERT_GT(rows, 3);
  View().ShowRows()->setChecked(true);
  ASSERT_EQ(Model().rowCount(), 6 + rows);
  EXPECT_EQ(Model().PlanCount(), 6);
  const QModelIndex third = Model().index(6 + 2, PLANS_COL_NAME);
  ASSERT_EQ(Model().RowAt(third), 2);
  const TimetableRow& row = *grid.Rows().GetRowAt(2);
  EXPECT_EQ(Model().data(third, Qt::DisplayRole).toString(),
            QStringLiteral("таблица № ") + QString::fromStdString(row.m_strNumber));
  EXPECT_FALSE(Model().flags(Model().index(6 + 2, PLANS_COL_SECOND)) & Qt::ItemIsEditable);
  EXPECT_FALSE(Model().setData(Model().index(6 + 2, PLANS_COL_SECOND), QStringLiteral("RA-1")));
  // Its legs are the row's two, in the timetable's time, and as read only.
  ASSERT_EQ(Model().rowCount(third), 2);
  const auto legTo = [&](const std::string& airport) {
    for (int leg = 0; leg < 2; ++leg) {
      const QModelIndex dest = Model().index(leg, PLANS_COL_AIRPORT, Model().index(6 + 2, 0));
      if (Model().data(dest, Qt::DisplayRole).toString().toStdString() == airport) return leg;
    }
    return -1;
  };
  const int out = legTo(row.GetCellText(COL_AIRPORT));
  ASSERT_GE(out, 0);
  const auto outDep = [&] {
    return Model()
        .data(Model().index(out, PLANS_COL_SECOND, Model().index(6 + 2, 0)), Qt::DisplayRole)
        .toString();
  };
  EXPECT_EQ(outDep().toStdString(), row.GetCellText(COL_DEP_OUT));
  EXPECT_FALSE(Model().flags(Model().index(out, PLANS_COL_SECOND, Model().index(6 + 2, 0))) &
               Qt::ItemIsEditable);

  // An edit in the grid shows at once, and the plans' buttons stay off a row.
  ASSERT_TRUE(grid.CommitCellText(2, COL_DEP_OUT, "05:55"));
  QApplication::processEvents();
  EXPECT_EQ(outDep(), QStringLiteral("05:55"));
  View().Tree()->setCurrentIndex(Model().index(6 + 2, PLANS_COL_FIRST));
  EXPECT_FALSE(View().Button("deletePlan")->isEnabled());

  // Enter takes the user to the row in the grid.
  View().Tree()->setFocus();
  QTest::keyClick(View().Tree(), Qt::Key_Return);
  EXPECT_EQ(grid.Rows().m_nCurRow, 2);
  EXPECT_EQ(grid.m_nCurCol, COL_DEP_OUT);

  View().ShowRows()->setChecked(false);
  EXPECT_EQ(Model().rowCount(), 6);
}

// Another program changed the file after the Load: Ctrl+S asks first; Yes reads the file again
// (the plans view too) and writes nothing.
TEST_F(PlansViewTest, ASaveOverAFileChangedSinceTheLoadAsksAndYesReadsItAgain) {
  const int plan = PlanOfLine(10);
  TypeInto(Model().IndexOf(plan, 2, PLANS_COL_SECOND), QStringLiteral("15:20"));
  ASSERT_TRUE(Frame().windowTitle().contains(QLatin1Char('*')));
  const std::string changed = ReadFileBytes("real.txt") + "// added by another program\r\n";
  WriteFileBytes("real.txt", changed);
  m_platform.m_yesNoCancelAnswers.push_back(YesNoCancel::Yes);
  QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_EQ(m_platform.CallsOf("yesnocancel").size(), 1u);
  EXPECT_TRUE(BytesEqual(changed, ReadFileBytes("real.txt")));
  EXPECT_FALSE(Frame().windowTitle().contains(QLatin1Char('*')));
  EXPECT_EQ(Model().rowCount(), 6);
  EXPECT_EQ(Model().data(Model().IndexOf(PlanOfLine(10), 2, PLANS_COL_SECOND), Qt::DisplayRole).toString(),
            QStringLiteral("15:00"));
  EXPECT_EQ(Frame().GridPanel()->Grid().Undo().Stack().count(), 0);
}

}  // namespace
