#pragma once
// The grid panel: a bar docked at the left of the main window that holds the timetable
// grid, kept 10 pixels inside the panel on every side.

#include <QDockWidget>

class CEditListCtrl;
class CGridRowList;

// The dialog bar with the timetable grid as its one member.
class CViewDialogBar : public QDockWidget {
  Q_OBJECT

 public:
  // Builds the panel from its form and lets the grid take over the form's list control.
  explicit CViewDialogBar(QWidget* parent = nullptr);
  ~CViewDialogBar() override;

  // The grid.
  CEditListCtrl& Grid() const { return *m_pGrid; }
  // The grid's window.
  QWidget* GridWidget() const;
  // The grid's items, the list the registry hands to the engine.
  CGridRowList* GridRows() const;
  // The panel's form, whose client area the grid fills less the margin.
  QWidget* Form() const { return m_pForm; }

  // The width the panel opens with: the form's, or the grid's columns where they are wider.
  int PreferredWidth() const { return m_nPreferredWidth; }

 signals:
  // The grid's columns take another width now.
  void PreferredWidthChanged();

 public:
  // The distance in pixels between the grid and each edge of the panel.
  static constexpr int GRID_MARGIN = 10;
  // The narrowest the panel gets on a small screen, in pixels.
  static constexpr int MINIMUM_WIDTH = 400;

 protected:
  // Keeps the grid inside the form when the frame lays out its bars.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Moves the grid to the form's client rectangle less the margin.
  void PlaceGrid();

  QWidget* m_pForm;                  // the panel's page, parent of the grid
  CEditListCtrl* m_pGrid = nullptr;  // the grid control
  int m_nPreferredWidth = 0;         // see PreferredWidth
};
