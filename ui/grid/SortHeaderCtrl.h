#pragma once
// The header of the sortable list: every section is drawn as a raised push button with its title
// centred, and the sort column's title carries an up or down arrow for the sort direction.

#include <QHeaderView>
#include <QPixmap>
#include <QString>
#include <vector>

// The owner-drawn header.
class CSortHeaderCtrl : public QHeaderView {
  Q_OBJECT

 public:
  // A horizontal header with no sort column.
  explicit CSortHeaderCtrl(QWidget* pParent = nullptr);

  // Set-up once the header belongs to its list: hot tracking, full drag, and the two arrows.
  void Attach();
  // Shows the arrow on the column for the direction and repaints the whole header.
  void SetSortArrow(int nColumn, bool bAscending);
  // Makes every section owner-drawn.
  void SetOwnerDrawAll();

  // Longest title the header reads, in characters.
  static constexpr int MAX_TITLE = 255;

  std::vector<QPixmap> m_imageList;  // 0: up arrow (ascending), 1: down arrow (descending)
  int m_nSortColumn = -1;            // the column that carries the arrow; -1 before the first sort
  bool m_bSortAscending = true;      // direction of the arrow

 protected:
  // Draws a section the owner's way once SetOwnerDrawAll has run.
  void paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const override;
  // Draws one section: push-button face, centred and shortened title, the arrow where it fits.
  void DrawHeaderItem(QPainter* pDC, const QRect& rect, int nItem) const;

 private:
  bool m_bOwnerDraw = false;  // SetOwnerDrawAll has run
};
