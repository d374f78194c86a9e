/*
 * Lays out and paints one week of movement counts at fixed positions: an hour-by-day grid, a
 * colour scale below it and a bar list of aircraft types to the right. PaintWeekPicture clears the
 * area, draws the title and gives each of the three parts its top-left corner. WeekPictureSize
 * adds up the same layout constants, so a change to a part's layout must be matched there or the
 * part can run out of the picture. Grid and scale take their colours from the same maximum, which
 * lets the scale explain the cells.
 */
#include "ui/views/WeekPainter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "core/base/Cp1251.h"

namespace {
// The layout, in picture units.
constexpr int MARGIN = 12;
constexpr int TITLE_HEIGHT = 30;
constexpr int DAY_LABEL_WIDTH = 34;
constexpr int CELL_WIDTH = 30;
constexpr int CELL_HEIGHT = 34;  // departures above, arrivals below
constexpr int HEADER_HEIGHT = 20;
constexpr int TOTAL_WIDTH = 52;
constexpr int SCALE_TOP_GAP = 16;
constexpr int SCALE_HEIGHT = 14;
constexpr int SCALE_WIDTH = 240;
constexpr int TYPES_GAP = 24;
constexpr int TYPES_WIDTH = 250;
constexpr int TYPE_ROW_HEIGHT = 20;
constexpr int TYPE_NAME_WIDTH = 150;

// 34 + 24 * 30 + 52 = 806 units. PaintGrid repeats these sums for its columns, so both must change
// together.
int GridWidth() {
  return DAY_LABEL_WIDTH + 24 * CELL_WIDTH + TOTAL_WIDTH;
}
// 20 + 8 * 34 = 292 units. The scale is placed below the grid by this height, so another row needs
// a change here too.
int GridHeight() {
  return HEADER_HEIGHT + 8 * CELL_HEIGHT;
}  // seven days and the totals

QColor ColourOf(int count, int maxCount) {
  const HeatColour c = HeatColourOf(count, maxCount);
  return QColor(c.m_nRed, c.m_nGreen, c.m_nBlue);
}

// Dark text on light cells, white on the dark red end of the scale.
QColor TextOn(const QColor& fill) {
  // lightness() is the mean of the largest and smallest channel, from 0 to 255: (139, 0, 0) gives
  // 69 and white text, (250, 200, 100) gives 175 and dark text.
  return fill.lightness() < 110 ? Qt::white : QColor(40, 40, 40);
}

// The size is set in pixels, not points, so the text keeps its proportion to the fixed cells
// whatever the resolution of the device.
QFont PictureFont(int pixelSize, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// Fonts and pens are set again inside the day loop because each row ends with the larger bold font
// of its total.
void PaintGrid(QPainter& p, const WeekCounts& counts, int left, int top) {
  p.setFont(PictureFont(11));
  p.setPen(QColor(60, 60, 60));
  for (int hour = 0; hour < 24; ++hour) {
    const QRect r(left + DAY_LABEL_WIDTH + hour * CELL_WIDTH, top, CELL_WIDTH, HEADER_HEIGHT);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
  }
  p.drawText(QRect(left + DAY_LABEL_WIDTH + 24 * CELL_WIDTH, top, TOTAL_WIDTH, HEADER_HEIGHT),
             Qt::AlignCenter, QCoreApplication::translate("WeekPainter", "Всего"));
  for (int day = 0; day < 7; ++day) {
    const int y = top + HEADER_HEIGHT + day * CELL_HEIGHT;
    p.setPen(QColor(60, 60, 60));
    p.setFont(PictureFont(12, true));
    p.drawText(QRect(left, y, DAY_LABEL_WIDTH - 4, CELL_HEIGHT), Qt::AlignVCenter | Qt::AlignRight,
               QCoreApplication::translate("Week", WEEK_DAY_NAMES[static_cast<size_t>(day)]));
    p.setFont(PictureFont(10));
    for (int hour = 0; hour < 24; ++hour) {
      // Day 2, hour 5 starts at left + 34 + 5 * 30 = left + 184 and top + 20 + 2 * 34 = top + 88.
      const QRect r(left + DAY_LABEL_WIDTH + hour * CELL_WIDTH, y, CELL_WIDTH, CELL_HEIGHT);
      // Two layers: the hour's departures in the upper half, its arrivals in the lower one.
      const int half = CELL_HEIGHT / 2;
      // The lower half takes whatever height remains, so no gap opens if CELL_HEIGHT becomes odd;
      // at 34 both halves are 17.
      const QRect halves[2] = {QRect(r.left(), r.top(), r.width(), half),
                               QRect(r.left(), r.top() + half, r.width(), CELL_HEIGHT - half)};
      const int layers[2] = {counts.m_departures[static_cast<size_t>(day)][static_cast<size_t>(hour)],
                             counts.m_arrivals[static_cast<size_t>(day)][static_cast<size_t>(hour)]};
      for (int i = 0; i < 2; ++i) {
        // Both layers are measured against one maximum for the whole week, so equal counts get
        // equal colours in any cell.
        const QColor fill = ColourOf(layers[i], counts.m_nMaxHalf);
        p.fillRect(halves[i], fill);
        if (layers[i] > 0) {
          p.setPen(TextOn(fill));
          p.drawText(halves[i], Qt::AlignCenter, QString::number(layers[i]));
        }
      }
      // A one-unit pen outlines one unit beyond the rectangle's width and height, hence the -1
      // that keeps the border inside its cell. It comes after the fills, which would cover it, and
      // needs a painter without a brush, since drawRect would otherwise fill over the numbers.
      p.setPen(QColor(255, 255, 255));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.setPen(QColor(235, 235, 235));
      p.drawLine(r.left() + 3, r.top() + half, r.right() - 3, r.top() + half);
    }
    p.setPen(QColor(40, 40, 40));
    p.setFont(PictureFont(12, true));
    p.drawText(QRect(left + DAY_LABEL_WIDTH + 24 * CELL_WIDTH, y, TOTAL_WIDTH, CELL_HEIGHT), Qt::AlignCenter,
               QString::number(counts.m_dayTotals[static_cast<size_t>(day)]));
  }
  const int y = top + HEADER_HEIGHT + 7 * CELL_HEIGHT;
  p.setPen(QColor(40, 40, 40));
  // The sign still uses the bold 12-pixel font left by the last day row; the smaller font for the
  // totals is set after it.
  p.drawText(QRect(left, y, DAY_LABEL_WIDTH - 4, CELL_HEIGHT), Qt::AlignVCenter | Qt::AlignRight,
             QStringLiteral("Σ"));
  // Four digits must fit a cell's width.
  p.setFont(PictureFont(9, true));
  for (int hour = 0; hour < 24; ++hour) {
    p.drawText(QRect(left + DAY_LABEL_WIDTH + hour * CELL_WIDTH, y, CELL_WIDTH, CELL_HEIGHT), Qt::AlignCenter,
               QString::number(counts.m_hourTotals[static_cast<size_t>(hour)]));
  }
  p.drawText(QRect(left + DAY_LABEL_WIDTH + 24 * CELL_WIDTH, y, TOTAL_WIDTH, CELL_HEIGHT), Qt::AlignCenter,
             QString::number(counts.m_nTotal));
}

void PaintScale(QPainter& p, const WeekCounts& counts, int left, int top) {
  p.setFont(PictureFont(11));
  p.setPen(QColor(60, 60, 60));
  const QString label = QCoreApplication::translate("WeekPainter", "Вылетов или прилетов за час:");
  const int labelWidth = QFontMetrics(p.font()).horizontalAdvance(label) + 8;
  p.drawText(QRect(left, top, labelWidth, SCALE_HEIGHT), Qt::AlignVCenter | Qt::AlignLeft, label);
  // The floor of 1 covers a week without movements: the bar then runs from 1 to 1 in a single
  // colour.
  const int maxCount = std::max(1, counts.m_nMaxHalf);
  const QRect bar(left + labelWidth + 26, top, SCALE_WIDTH, SCALE_HEIGHT);
  QLinearGradient gradient(bar.topLeft(), bar.topRight());
  // Eleven stops sample the cell colours in whole counts from 1 to the maximum. With a maximum of
  // 5, step 3 gives 1 + 12 / 10 = 2 and step 5 gives 1 + 20 / 10 = 3.
  for (int step = 0; step <= 10; ++step)
    gradient.setColorAt(step / 10.0, ColourOf(1 + (maxCount - 1) * step / 10, maxCount));
  p.fillRect(bar, gradient);
  p.setPen(QColor(150, 150, 150));
  p.drawRect(bar.adjusted(0, 0, -1, -1));
  // Zero gets a box of its own because the gradient starts at 1. The box sits in the gap between
  // label and bar and ends 14 units before the bar.
  const QRect empty(left + labelWidth - 2, top, 14, SCALE_HEIGHT);
  p.fillRect(empty, ColourOf(0, maxCount));
  p.drawRect(empty.adjusted(0, 0, -1, -1));
  p.setPen(QColor(60, 60, 60));
  p.drawText(QRect(empty.left() - 2, top + SCALE_HEIGHT, 18, 16), Qt::AlignCenter, QStringLiteral("0"));
  p.drawText(QRect(bar.left() - 10, top + SCALE_HEIGHT, 20, 16), Qt::AlignCenter, QStringLiteral("1"));
  p.drawText(QRect(bar.right() - 20, top + SCALE_HEIGHT, 40, 16), Qt::AlignCenter, QString::number(maxCount));
  // This line ends 18 + 16 = 34 units below the bar, within the 36 that WeekPictureSize reserves.
  p.drawText(QRect(left, top + SCALE_HEIGHT + 18, 500, 16), Qt::AlignVCenter | Qt::AlignLeft,
             QCoreApplication::translate("WeekPainter", "В каждой клетке: вверху вылеты, внизу прилеты"));
}

void PaintTypes(QPainter& p, const WeekCounts& counts, int left, int top) {
  p.setPen(QColor(40, 40, 40));
  p.setFont(PictureFont(12, true));
  p.drawText(QRect(left, top, TYPES_WIDTH, HEADER_HEIGHT), Qt::AlignVCenter | Qt::AlignLeft,
             QCoreApplication::translate("WeekPainter", "Движений по типам ВС"));
  // The first entry sets the full bar length, so the list must come with its largest count first;
  // a larger one further down would draw its bar past the room.
  const int most = counts.m_types.empty() ? 1 : std::max(1, counts.m_types.front().second);
  int y = top + HEADER_HEIGHT + 4;
  p.setFont(PictureFont(11));
  for (const auto& [type, count] : counts.m_types) {
    const QString name = QString::fromStdString(Cp1251ToUtf8(type.empty() ? std::string("—") : type));
    p.setPen(QColor(40, 40, 40));
    const QFontMetrics metrics(p.font());
    p.drawText(QRect(left, y, TYPE_NAME_WIDTH - 6, TYPE_ROW_HEIGHT), Qt::AlignVCenter | Qt::AlignLeft,
               metrics.elidedText(name, Qt::ElideRight, TYPE_NAME_WIDTH - 6));
    // 250 - 150 - 34 = 66 units for the longest bar, the 34 being kept for the number. A count of
    // 3 against a largest of 10 gives 66 * 3 / 10 = 19; tiny shares still get 2 units.
    const int barRoom = TYPES_WIDTH - TYPE_NAME_WIDTH - 34;
    const int barWidth = std::max(2, barRoom * count / most);
    p.fillRect(QRect(left + TYPE_NAME_WIDTH, y + 4, barWidth, TYPE_ROW_HEIGHT - 8), QColor(70, 110, 170));
    p.drawText(QRect(left + TYPE_NAME_WIDTH + barWidth + 4, y, 34, TYPE_ROW_HEIGHT),
               Qt::AlignVCenter | Qt::AlignLeft, QString::number(count));
    y += TYPE_ROW_HEIGHT;
  }
  if (counts.m_types.empty()) {
    p.setPen(QColor(120, 120, 120));
    p.drawText(QRect(left, y, TYPES_WIDTH, TYPE_ROW_HEIGHT), Qt::AlignVCenter | Qt::AlignLeft,
               QCoreApplication::translate("WeekPainter", "нет рейсов"));
  }
}
}  // namespace

QSize WeekPictureSize(const WeekCounts& counts) {
  const int width = MARGIN + GridWidth() + TYPES_GAP + TYPES_WIDTH + MARGIN;
  const int gridPart = TITLE_HEIGHT + GridHeight() + SCALE_TOP_GAP + SCALE_HEIGHT + 36;
  // The type list decides the height only from 17 types on: 54 + 17 * 20 = 394 against 388 for the
  // grid part. An empty list counts as one row, which PaintTypes uses for its notice.
  const int typesPart = TITLE_HEIGHT + HEADER_HEIGHT + 4 +
                        TYPE_ROW_HEIGHT * std::max<int>(1, static_cast<int>(counts.m_types.size()));
  return QSize(width, MARGIN + std::max(gridPart, typesPart) + MARGIN);
}

void PaintWeekPicture(QPainter& painter, const WeekCounts& counts, const QString& title) {
  const QSize size = WeekPictureSize(counts);
  // The caller's pen, font and hints come back at restore(). A translation or scale set beforehand
  // stays in force, which is how a view can fit the picture to itself.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  painter.setPen(QColor(30, 30, 30));
  painter.setFont(PictureFont(15, true));
  painter.drawText(
      QRect(MARGIN, MARGIN, size.width() - 2 * MARGIN, TITLE_HEIGHT - 6), Qt::AlignVCenter | Qt::AlignLeft,
      QCoreApplication::translate("WeekPainter", "Неделя: %1 — вылеты и прилеты по часам").arg(title));
  const int top = MARGIN + TITLE_HEIGHT;
  PaintGrid(painter, counts, MARGIN, top);
  PaintScale(painter, counts, MARGIN + DAY_LABEL_WIDTH, top + GridHeight() + SCALE_TOP_GAP);
  PaintTypes(painter, counts, MARGIN + GridWidth() + TYPES_GAP, top);
  painter.restore();
}
