/*
 * Shows the week picture scaled to the widget and writes the same picture to a file. SetCounts
 * stores the counts and title, and both painting and saving read only these, so a saved file shows
 * what was last set, at the picture's own size and not the widget's. The context menu leads
 * through SaveWithDialog, which asks for a name, to SavePicture, which reports a failure as text
 * for the message.
 */
#include "ui/views/WeekView.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QPainter>
#ifdef ORLENTA_WITH_SVG
#include <QSvgGenerator>
#endif

#include "core/base/FileError.h"
#include "core/base/FileReplace.h"
#include "ui/dialogs/OrlentaMessage.h"
#include "ui/platform/QtPlatform.h"
#include "ui/views/WeekPainter.h"

CWeekView::CWeekView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("weekView"));
  // Far below sizeHint(), so a dock can shrink the view; the picture scales down with it.
  setMinimumSize(320, 140);
  setAutoFillBackground(false);
}

void CWeekView::SetCounts(const WeekCounts& counts, const QString& title) {
  m_counts = counts;
  m_title = title;
  update();
}

QSize CWeekView::sizeHint() const {
  return WeekPictureSize(m_counts);
}

void CWeekView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QSize picture = WeekPictureSize(m_counts);
  // The smaller ratio fits both sides. For a picture of 1104 x 412 in a view of 552 x 412 it is
  // 0.5, and the rest of the height, 206, is split into 103 above and below.
  const double scale = std::min(static_cast<double>(width()) / picture.width(),
                                static_cast<double>(height()) / picture.height());
  // The offset is in widget pixels, so it must come before scale(), which would shrink or stretch
  // it.
  painter.translate((width() - picture.width() * scale) / 2, (height() - picture.height() * scale) / 2);
  painter.scale(scale, scale);
  PaintWeekPicture(painter, m_counts, m_title);
}

bool CWeekView::SavePicture(const QString& path, const QString& format, QString& problem) const {
  // The picture is made whole in memory first, so a failed write leaves the old file alone.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QSize size = WeekPictureSize(m_counts);
  // Any format other than exactly "svg" is saved as PNG, whatever suffix the path has.
  if (format == QLatin1String("svg")) {
#ifdef ORLENTA_WITH_SVG
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QCoreApplication::translate("WeekView", "Неделя: %1").arg(m_title));
    // Declared after the generator, the painter is destroyed first at the end of the block, which
    // completes the SVG in the buffer before the bytes are written.
    QPainter painter(&svg);
    PaintWeekPicture(painter, m_counts, m_title);
#else
    problem = QCoreApplication::translate("WeekView",
                                          "Эта сборка программы не сохраняет SVG; сохраните рисунок как PNG");
    return false;
#endif
  } else {
    // A new QImage holds undefined pixels; the white fill in PaintWeekPicture covers them all.
    QImage image(size, QImage::Format_RGB32);
    {
      // The inner scope ends the painter before the image is encoded.
      QPainter painter(&image);
      PaintWeekPicture(painter, m_counts, m_title);
    }
    if (!image.save(&buffer, "PNG")) {
      problem = QCoreApplication::translate("WeekView", "Не удалось построить рисунок");
      return false;
    }
  }
  // Written as every file of the program: whole or not at all, under its lock, never over a
  // write-protected file.
  try {
    ReplaceFileContent(QStringToPath(path), bytes.toStdString());
  } catch (const CFileError& error) {
    problem = CQtPlatform::FileErrorText(error);
    return false;
  }
  return true;
}

QMenu* CWeekView::CreateContextMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  // The view is the receiver, so the command is disconnected if the view goes away before a menu
  // parented elsewhere.
  menu->addAction(QCoreApplication::translate("WeekView", "Сохранить как PNG..."), this,
                  [this] { SaveWithDialog(QStringLiteral("png")); });
#ifdef ORLENTA_WITH_SVG
  menu->addAction(QCoreApplication::translate("WeekView", "Сохранить как SVG..."), this,
                  [this] { SaveWithDialog(QStringLiteral("svg")); });
#endif
  return menu;
}

void CWeekView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu(this);
  // popup() returns at once, so the menu must outlive this call and delete itself on closing;
  // otherwise each right click would leave one more child on the view.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void CWeekView::SaveWithDialog(const QString& format) {
  const QString filter =
      format == QLatin1String("svg") ? QStringLiteral("SVG (*.svg)") : QStringLiteral("PNG (*.png)");
  // The dialog adds the suffix itself, so that its question before replacing a file is asked of the
  // name that is really written.
  QFileDialog dialog(this, QCoreApplication::translate("WeekView", "Сохранить неделю"),
                     QStringLiteral("week.") + format, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(format);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  QString problem;
  if (!SavePicture(path, format, problem)) ShowOrlentaMessage(this, problem);
}
