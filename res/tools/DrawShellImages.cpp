// Draws the toolbar's sixteen-by-fifteen button images and the program's icon into PNG files.
// Run once by hand when an image changes; the PNGs are kept in the repository:
//   g++ -std=c++20 -fPIC DrawShellImages.cpp $(pkg-config --cflags --libs Qt6Gui) -o draw
//   QT_QPA_PLATFORM=offscreen ./draw ..

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>

namespace {
const QColor kOutline(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFolder(236, 190, 60);
const QColor kFolderDark(170, 120, 20);
const QColor kBlue(30, 80, 170);
const QColor kGreen(20, 150, 40);
const QColor kRed(200, 30, 30);
const QColor kGrey(120, 120, 120);

// A fresh transparent button image.
QImage Button() {
  QImage image(16, 15, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// A page with a folded corner, its left edge at x.
void Page(QPainter& p, int x, int y, int w, int h) {
  p.setPen(kOutline);
  p.setBrush(kPaper);
  QPolygon page;
  page << QPoint(x, y) << QPoint(x + w - 4, y) << QPoint(x + w, y + 4) << QPoint(x + w, y + h)
       << QPoint(x, y + h);
  p.drawPolygon(page);
  p.drawLine(x + w - 4, y, x + w - 4, y + 4);
  p.drawLine(x + w - 4, y + 4, x + w, y + 4);
}

// Text lines on a page.
void Lines(QPainter& p, int x, int y, int w, int count) {
  p.setPen(kGrey);
  for (int i = 0; i < count; ++i) p.drawLine(x, y + 2 * i, x + w, y + 2 * i);
}

// A folder, closed.
void Folder(QPainter& p, int x, int y) {
  p.setPen(kFolderDark);
  p.setBrush(kFolder);
  p.drawRect(x, y + 2, 13, 9);
  p.drawRect(x, y, 5, 2);
}

// A plus sign of the colour centred at cx,cy.
void Plus(QPainter& p, int cx, int cy, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRect(cx - 1, cy - 3, 3, 7);
  p.drawRect(cx - 3, cy - 1, 7, 3);
}

// A small table of three rows.
void Table(QPainter& p) {
  p.setPen(kOutline);
  p.setBrush(kPaper);
  p.drawRect(0, 1, 12, 10);
  p.setBrush(QColor(180, 200, 235));
  p.drawRect(0, 1, 12, 3);
  p.drawLine(0, 7, 12, 7);
  p.drawLine(5, 1, 5, 11);
}

// A right-pointing arrow from x0 to x1 on row y.
void Arrow(QPainter& p, int x0, int x1, int y, const QColor& colour) {
  p.setPen(colour);
  p.drawLine(x0, y, x1, y);
  p.drawLine(x0, y + 1, x1, y + 1);
  p.drawLine(x1 - 2, y - 2, x1, y);
  p.drawLine(x1 - 2, y + 3, x1, y + 1);
}

// The simulator's traffic file as a dark block.
void Block(QPainter& p, int x, int y) {
  p.setPen(kOutline);
  p.setBrush(QColor(70, 70, 90));
  p.drawRect(x, y, 5, 8);
  p.setPen(QColor(200, 200, 220));
  p.drawLine(x + 1, y + 2, x + 4, y + 2);
  p.drawLine(x + 1, y + 4, x + 4, y + 4);
  p.drawLine(x + 1, y + 6, x + 4, y + 6);
}

// A small airplane seen from above, pointing right.
void Airplane(QPainter& p, int x, int y, const QColor& colour) {
  p.setPen(colour);
  p.drawLine(x, y + 3, x + 7, y + 3);      // fuselage
  p.drawLine(x + 3, y, x + 5, y + 3);      // upper wing
  p.drawLine(x + 3, y + 6, x + 5, y + 3);  // lower wing
  p.drawLine(x, y + 2, x, y + 4);          // tail
}

struct ButtonImage {
  const char* m_pszName;
  std::function<void(QPainter&)> m_draw;
};

// Draws the program's icon at a size: an airplane over a departure board.
QImage Icon(int size) {
  QImage image(256, 256, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(22, 62, 140));
  p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
  // The board: three rows of departures.
  p.setBrush(QColor(245, 160, 30));
  p.drawRoundedRect(QRectF(36, 150, 184, 72), 12, 12);
  p.setBrush(QColor(255, 255, 255));
  for (int row = 0; row < 3; ++row) p.drawRect(QRectF(52, 162 + 18 * row, 60 + 40 * (row % 2), 9));
  // The airplane, climbing to the right.
  QPainterPath plane;
  plane.moveTo(0, -10);
  plane.lineTo(70, -10);
  plane.cubicTo(90, -10, 95, 0, 70, 10);
  plane.lineTo(0, 10);
  plane.lineTo(-70, 10);
  plane.lineTo(-90, 0);
  plane.lineTo(-70, -10);
  plane.closeSubpath();
  QPainterPath wings;
  wings.moveTo(10, -8);
  wings.lineTo(-30, -70);
  wings.lineTo(-12, -70);
  wings.lineTo(40, -8);
  wings.closeSubpath();
  wings.moveTo(10, 8);
  wings.lineTo(-30, 70);
  wings.lineTo(-12, 70);
  wings.lineTo(40, 8);
  wings.closeSubpath();
  wings.moveTo(-60, -8);
  wings.lineTo(-80, -34);
  wings.lineTo(-68, -34);
  wings.lineTo(-44, -8);
  wings.closeSubpath();
  wings.moveTo(-60, 8);
  wings.lineTo(-80, 34);
  wings.lineTo(-68, 34);
  wings.lineTo(-44, 8);
  wings.closeSubpath();
  p.translate(128, 86);
  p.rotate(-20);
  p.scale(0.95, 0.95);
  p.drawPath(plane.united(wings));
  p.end();
  return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

  const ButtonImage buttons[] = {
      {"new",
       [](QPainter& p) {
         Page(p, 2, 1, 10, 13);
         p.setPen(QColor(230, 180, 0));
         p.drawLine(13, 0, 13, 4);
         p.drawLine(11, 2, 15, 2);
         p.drawPoint(12, 1);
         p.drawPoint(14, 3);
       }},
      {"open",
       [](QPainter& p) {
         Page(p, 5, 0, 8, 8);
         p.setPen(kFolderDark);
         p.setBrush(kFolder);
         p.drawRect(0, 4, 11, 9);
         p.drawRect(0, 2, 4, 2);
         QPolygon flap;
         flap << QPoint(3, 7) << QPoint(15, 7) << QPoint(12, 13) << QPoint(0, 13);
         p.setBrush(QColor(250, 215, 110));
         p.drawPolygon(flap);
       }},
      {"save",
       [](QPainter& p) {
         p.setPen(kOutline);
         p.setBrush(kBlue);
         p.drawRect(1, 1, 13, 13);
         p.setBrush(kPaper);
         p.drawRect(3, 1, 9, 5);
         p.setBrush(QColor(200, 200, 200));
         p.drawRect(4, 9, 7, 5);
         p.setPen(kBlue);
         p.drawLine(9, 10, 9, 12);
       }},
      {"append",
       [](QPainter& p) {
         Page(p, 1, 1, 10, 13);
         Lines(p, 3, 6, 5, 3);
         Plus(p, 12, 10, kGreen);
       }},
      {"folder",
       [](QPainter& p) {
         Folder(p, 1, 3);
         Airplane(p, 4, 5, kBlue);
       }},
      {"decompile",
       [](QPainter& p) {
         Block(p, 0, 3);
         Arrow(p, 6, 10, 6, kGreen);
         Page(p, 10, 2, 5, 10);
       }},
      {"compile",
       [](QPainter& p) {
         Page(p, 0, 2, 5, 10);
         Arrow(p, 6, 10, 6, kGreen);
         Block(p, 10, 3);
       }},
      {"addrow",
       [](QPainter& p) {
         Table(p);
         Plus(p, 12, 11, kGreen);
       }},
      {"deleterow",
       [](QPainter& p) {
         Table(p);
         p.setPen(QPen(kRed, 2));
         p.drawLine(9, 8, 14, 13);
         p.drawLine(14, 8, 9, 13);
       }},
      {"about",
       [](QPainter& p) {
         p.setRenderHint(QPainter::Antialiasing);
         p.setPen(QColor(20, 50, 120));
         p.setBrush(kBlue);
         p.drawEllipse(QRectF(1.5, 1, 13, 13));
         p.setRenderHint(QPainter::Antialiasing, false);
         p.setPen(Qt::NoPen);
         p.setBrush(kPaper);
         p.drawRect(7, 3, 2, 2);
         p.drawRect(7, 6, 2, 6);
         p.drawRect(6, 6, 1, 1);
         p.drawRect(6, 11, 4, 1);
       }},
  };
  for (const ButtonImage& button : buttons) {
    QImage image = Button();
    QPainter painter(&image);
    button.m_draw(painter);
    painter.end();
    image.save(root + QStringLiteral("/toolbar/%1.png").arg(QLatin1String(button.m_pszName)));
  }
  for (int size : {16, 32, 48, 256})
    Icon(size).save(root + QStringLiteral("/icons/orlenta-%1.png").arg(size));
  return 0;
}
