// The main window at the sizes users have, down to a 1024 x 600 netbook screen: the grid with its
// scroll bars and the legend stay inside the window. With ORLENTA_SHOTS_DIR set, each size is
// also saved there as a PNG picture.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"
#include "tests/e2e/ShellFixture.h"
#include "ui/grid/EditListCtrl.h"
#include "ui/shell/LegendView.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/ViewDialogBar.h"

namespace {

// The widget's rectangle in the coordinates of the window.
QRect InWindow(const QWidget* widget, const QWidget* window) {
  return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

class WindowLayoutTest : public ShellTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(WindowLayoutTest, GridScrollBarsAndLegendStayInsideTheWindow) {
  std::filesystem::copy(ORLENTA_DEMO_DIR, m_dir.Path(), std::filesystem::copy_options::recursive);
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  EnterDialogValues values;
  values.m_strCode = "UUEE";
  values.m_bGmtMode = true;
  m_platform.m_openFileAnswers.push_back(std::string("flightplans.txt"));
  m_platform.m_enterAnswers.push_back(values);
  frame.RunCommand(ID_FILE_OPEN);
  CEditListCtrl& grid = frame.GridPanel()->Grid();
  ASSERT_GT(grid.GetItemCount(), 5);

  const QSize size = GetParam();
  frame.showNormal();
  frame.setGeometry(QRect(QPoint(0, 0), size));
  frame.resize(size);
  QApplication::processEvents();
  ASSERT_EQ(frame.size(), size);
  const QRect window = frame.rect();

  // The grid and both its scroll bars can be reached.
  const QRect gridRect = InWindow(&grid, &frame);
  EXPECT_TRUE(window.contains(gridRect)) << gridRect.width() << "x" << gridRect.height();
  EXPECT_TRUE(window.contains(InWindow(grid.verticalScrollBar(), &frame)));
  EXPECT_TRUE(window.contains(InWindow(grid.horizontalScrollBar(), &frame)));
  EXPECT_GT(grid.viewport()->height(), 5 * grid.rowHeight(0));
  // The legend keeps a readable width; what does not fit it shows by wrapping or scrolling.
  CLegendView* legend = frame.Legend();
  EXPECT_TRUE(window.contains(InWindow(legend, &frame)));
  EXPECT_GE(legend->viewport()->width(), legend->Item(IDC_LEGEND_AIRPORT)->width());
  // The grid takes what the legend leaves: its columns, as far as the window has room for them.
  EXPECT_EQ(frame.GridPanel()->width(), frame.GridPanelWidthAt(size.width()));
  // Every type and airline name fits its column.
  for (int row = 0; row < grid.GetItemCount(); ++row) {
    for (const int col : {COL_TYPE, COL_AIRLINE}) {
      const QString name = grid.model()->index(row, col).data().toString();
      EXPECT_LE(grid.fontMetrics().horizontalAdvance(name), grid.columnWidth(col)) << name.toStdString();
    }
  }

  const QByteArray shots = qgetenv("ORLENTA_SHOTS_DIR");
  if (!shots.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(shots));
    frame.grab().save(QStringLiteral("%1/window-%2x%3.png")
                          .arg(QString::fromLocal8Bit(shots))
                          .arg(size.width())
                          .arg(size.height()));
  }
}

// On a small screen the legend can be hidden: the grid then takes the window's width.
TEST_F(ShellTest, WithTheLegendHiddenTheGridTakesTheWidth) {
  std::filesystem::copy(ORLENTA_DEMO_DIR, m_dir.Path(), std::filesystem::copy_options::recursive);
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  frame.showNormal();
  frame.resize(QSize(1024, 600));
  QApplication::processEvents();
  const int withLegend = frame.GridPanel()->width();
  frame.Action(ID_VIEW_LEGEND)->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(frame.Legend()->isHidden());
  EXPECT_GT(frame.GridPanel()->width(), withLegend + 150);
  EXPECT_LE(frame.GridPanel()->width(), 1024);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowLayoutTest,
                         ::testing::Values(QSize(1600, 1000), QSize(1024, 768), QSize(1024, 600)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                           return "W" + std::to_string(info.param.width()) + "H" +
                                  std::to_string(info.param.height());
                         });

}  // namespace
