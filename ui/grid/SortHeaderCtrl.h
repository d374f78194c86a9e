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
  // Height of the band above the titles where the narrow arrow of a sort column is drawn when the
  // full arrow does not fit beside its title.
  static constexpr int ARROW_BAND = 5;

  // Where one section's parts go: the text drawn, its rectangle, and the arrow's (empty when the
  // section is not the sort column).
  struct ItemLayout {
    QString m_strShown;  // the title as drawn (shortened with an ellipsis only when the title
                         // alone does not fit)
    QRect m_rcTitle;     // where the title is drawn
    QRect m_rcArrow;     // where the arrow is drawn
    bool m_bFullArrow;   // the 16-pixel arrow beside the title, else the narrow one above it
  };
  // The layout of section nItem drawn in the rectangle.
  ItemLayout LayoutItem(const QRect& rect, int nItem) const;

  std::vector<QPixmap> m_imageList;  // 0: up arrow (ascending), 1: down arrow (descending)
  int m_nSortColumn = -1;            // the column that carries the arrow; -1 before the first sort
  bool m_bSortAscending = true;      // direction of the arrow

 protected:
  // Draws a section the owner's way once SetOwnerDrawAll has run.
  void paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const override;
  // Draws one section: push-button face, centred title, and on the sort column the arrow beside
  // the title where it fits, else a narrow arrow above it, so the direction is always shown.
  void DrawHeaderItem(QPainter* pDC, const QRect& rect, int nItem) const;
  // Every section is as tall as its title and the arrow band above it.
  QSize sectionSizeFromContents(int nLogicalIndex) const override;

 private:
  bool m_bOwnerDraw = false;  // SetOwnerDrawAll has run
};
