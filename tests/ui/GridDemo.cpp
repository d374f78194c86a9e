// A window with the timetable grid alone, so that the grid can be looked at and tried without the
// rest of the program. It starts on the data in the working directory as the program does, begins
// a timetable for UUEE in local time and loads the traffic file of the settings (or adds a few
// rows when that gives none).
//
//   orlenta-grid-demo                      the window, to try by hand
//   orlenta-grid-demo --screenshot FILE    sorts by a click on a title, opens the text field, then
//                                          a drop-down with its list, and saves both views, one
//                                          above the other, as a PNG (needs a real X server)

#include <QApplication>
#include <QEventLoop>
#include <QHeaderView>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "core/rows/GridRegistry.h"
#include "core/view/OrlentaView.h"
#include "ui/grid/EditListCtrl.h"
#include "ui/grid/InPlaceCombo.h"
#include "ui/platform/QtPlatform.h"

namespace {

// The program's platform, with the settings dialog answered for the demo's airport and the zone
// prompt left unanswered (an airport without a zone converts with offset 0).
class CDemoPlatform : public CQtPlatform {
 public:
  bool RunEnterDialog(EnterDialogValues& values) override {
    values.m_strCode = "UUEE";
    values.m_nPercent = 100;
    values.m_bGmtMode = false;
    return true;
  }
  bool RunGmtTimeDialog(const std::string& /*code*/, int& /*offset*/) override { return false; }
};

// Lets the window system show what has changed.
void Settle(int milliseconds = 300) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// A left click at the point of the widget, as the mouse gives it.
void Click(QWidget* widget, QPoint pos) {
  const QPointF global = widget->mapToGlobal(QPointF(pos));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// Clicks the centre of a cell.
void ClickCell(CEditListCtrl& grid, int row, int col) {
  Click(grid.viewport(), grid.visualRect(grid.Model().index(row, col)).center());
}

// The screen's picture of the rectangle (in global coordinates), pop-ups included.
QImage GrabScreen(const QRect& rect) {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
}

// Sorts by the aircraft type, opens the text field in row 2, then the drop-down of the airline in
// row 20 with its list, and saves the two views one above the other.
bool TakeScreenshots(QMainWindow& window, CEditListCtrl& grid, const QString& path) {
  CSortHeaderCtrl* header = grid.m_header;
  const int typeColumn = 6;
  Click(header->viewport(),
        QPoint(header->sectionViewportPosition(typeColumn) + header->sectionSize(typeColumn) / 2,
               header->height() / 2));
  Settle();
  ClickCell(grid, 2, 3);
  Settle();
  const QRect frame = window.frameGeometry();
  const QImage editing = GrabScreen(frame);

  ClickCell(grid, 20, 7);
  if (CInPlaceCombo* combo = grid.m_mapCombos.count(7) ? grid.m_mapCombos[7] : nullptr) combo->showPopup();
  Settle();
  QRect choosing = frame;
  if (const auto* combo = grid.m_mapCombos.count(7) ? grid.m_mapCombos.at(7) : nullptr)
    choosing = choosing.united(combo->view()->window()->frameGeometry());
  const QImage dropped = GrabScreen(choosing);

  QImage both(qMax(editing.width(), dropped.width()), editing.height() + 8 + dropped.height(),
              QImage::Format_RGB32);
  both.fill(Qt::darkGray);
  QPainter painter(&both);
  painter.drawImage(0, 0, editing);
  painter.drawImage(0, editing.height() + 8, dropped);
  painter.end();
  return both.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QString screenshot;
  const QStringList arguments = QApplication::arguments();
  const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
  if (at >= 0 && at + 1 < arguments.size()) screenshot = arguments.at(at + 1);

  CDemoPlatform platform;
  COrlentaView view(platform);
  if (!view.OnCreate()) {
    std::fprintf(stderr, "orlenta-grid-demo: %s\n", view.m_strStartupError.c_str());
    return 1;
  }

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Orlenta grid demo"));
  auto* grid = new CEditListCtrl(&window);
  window.setCentralWidget(grid);
  platform.SetOwnerWindow(&window);
  GridRegistry registry;
  registry.Register(TIMETABLE_GRID_KEY, &grid->Rows());
  view.SetFrameRegistry(&registry);
  view.AttachGridRegistry();

  if (view.BeginNewTimetable()) {
    if (!view.LoadTrafficPlan(view.m_paths.flightplan) || grid->GetItemCount() == 0) {
      for (int i = 0; i < 3; ++i) view.OnAddRow();
    }
  }

  window.resize(grid->horizontalHeader()->length() + 60, 560);
  window.show();
  window.activateWindow();
  if (screenshot.isEmpty()) return QApplication::exec();

  Settle(500);
  if (!TakeScreenshots(window, *grid, screenshot)) {
    std::fprintf(stderr, "orlenta-grid-demo: cannot write %s\n", screenshot.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
