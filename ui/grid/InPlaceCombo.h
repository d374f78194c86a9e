#pragma once
// The grid's drop-down list: placed over a cell that holds a choice list. Its entries refer to the
// cell's own strings; it reports its close-up and its focus loss to its parent window (the grid)
// and hides itself. The grid creates one per drop-down column; it goes with the grid's window.

#include <QColor>
#include <QComboBox>
#include <string>

// The in-place drop-down list.
class CInPlaceCombo : public QComboBox {
  Q_OBJECT

 public:
  // A hidden drop-down, child of the parent window.
  explicit CInPlaceCombo(QWidget* pParent);
  // Goes with its parent window.
  ~CInPlaceCombo() override;

  // Places the closed part on the rectangle; the opened list may take nListRoom pixels.
  void Create(const QRect& rect, int nListRoom);
  // Adds an entry that refers to the string (which must outlive the entry); returns its index.
  int AddEntry(const std::string* pText);
  // The string an entry refers to, or null.
  const std::string* EntryData(int nIndex) const;
  // True while the list is opened.
  bool IsListOpen() const;
  // What the close-up and the focus loss do: hide, then report GM_COMBO_CLOSED to the parent.
  void OnCloseUp();

  // Height of every entry and of the selection field: ENTRY_HEIGHT, grown to the font's height
  // where the font is taller, so that no entry is clipped.
  int MeasureItem() const { return qMax(ENTRY_HEIGHT, fontMetrics().height()); }
  // Draws one entry: light yellow, light green when selected, its string centred (from the left
  // edge when it is wider than the entry).
  void DrawItem(QPainter* pDC, const QRect& rect, bool bSelected, const std::string* pText) const;

  // The entries' least height in pixels.
  static constexpr int ENTRY_HEIGHT = 10;

  QColor m_crItemBack{255, 255, 192};  // background of every entry
  QColor m_crSelBack{128, 255, 128};   // background of the selected entry
  int m_nListRoom = 0;                 // height the opened list may take

  // Opens the list below the drop-down (above it at the screen's foot), at most m_nListRoom high.
  void showPopup() override;
  // Closing the opened list is the close-up. The combo box applies a choice made in the open list
  // only after it has closed the list, so the report waits for that choice (or, when the list was
  // closed without one, for the end of the current event).
  void hidePopup() override;

 protected:
  // The keys this drop-down wants: all of them.
  unsigned OnGetDlgCode() const;
  // Routes Tab to the drop-down so no dialog takes it.
  bool event(QEvent* pEvent) override;
  // Enter hides the drop-down (ending it through the focus loss); every key is then handled as usual,
  // Left and Right stepping like Up and Down and Alt+Up opening the list like Alt+Down.
  void keyPressEvent(QKeyEvent* pEvent) override;
  // A focus loss ends the drop-down unless its own list took the focus.
  void focusOutEvent(QFocusEvent* pEvent) override;
  // The usual face, with the chosen entry drawn in the selection field.
  void paintEvent(QPaintEvent* pEvent) override;

 private:
  // Hides the drop-down; when it holds the focus, the focus goes to the parent first.
  void HideSelf();
  // The close-up whose report waits for the choice of the just closed list, if it is still due.
  void FinishCloseUp();

  void showEvent(QShowEvent* pEvent) override;
  int m_nOpenedIndex = -1;     // the entry chosen when the drop-down opened (Esc goes back to it)
  bool m_bCloseUpDue = false;  // the list was closed and the close-up is not yet reported
};
