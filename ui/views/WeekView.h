#pragma once
// The week at a glance: the heat map of the home airport's movements, drawn to fit the view, and
// saved as PNG or SVG from its context menu.

#include <QString>
#include <QWidget>

#include "core/check/WeekCounts.h"

class QMenu;

// The week view.
class CWeekView : public QWidget {
  Q_OBJECT

 public:
  // An empty week.
  explicit CWeekView(QWidget* parent = nullptr);

  // Shows the counts under the title (airport and time mode).
  void SetCounts(const WeekCounts& counts, const QString& title);
  // The counts shown.
  const WeekCounts& Counts() const { return m_counts; }
  // The title shown.
  const QString& Title() const { return m_title; }

  // Writes the picture as PNG or SVG (by format "png" or "svg") into the file, replacing it only
  // once it is complete; false and the problem set when it cannot be written.
  bool SavePicture(const QString& path, const QString& format, QString& problem) const;
  // The context menu with its two save commands (owned by the caller).
  QMenu* CreateContextMenu(QWidget* parent);

  // Room for the picture at its own size.
  QSize sizeHint() const override;

 protected:
  // Draws the picture scaled to the view, keeping its proportions.
  void paintEvent(QPaintEvent* event) override;
  // The save commands.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Asks for a file and saves the picture in the format.
  void SaveWithDialog(const QString& format);

  WeekCounts m_counts;
  QString m_title;
};
