#pragma once
// The grid's text editor: a single-line field placed over a text cell. It stores nothing itself;
// it reports the end of an edit and the navigation keys to its parent window (the grid).

#include <QColor>
#include <QLineEdit>
#include <memory>

class QBrush;
class QPalette;

// The in-place text field; exported from the program for other modules.
class Q_DECL_EXPORT CInPlaceEdit : public QLineEdit {
  Q_OBJECT

 public:
  // A field without a window; the grid creates it on the first text edit.
  CInPlaceEdit();
  // Frees the background brush.
  ~CInPlaceEdit() override;

  // Creates the field as a visible child of the parent on the rectangle; bBorder draws a frame,
  // bAutoHScroll lets the text scroll sideways (without it, typing stops at the right edge).
  bool Create(QWidget* pParent, const QRect& rect, bool bBorder, bool bAutoHScroll);
  // True once Create has run.
  bool IsCreated() const { return m_bCreated; }

  // Keeps the zero-terminated Windows-1251 text and lets InitText show it, then takes the focus and
  // selects all of it.
  void SetData(const char* pszText);
  // Sets the background colour, replacing the earlier brush.
  void SetBackColor(const QColor& crBack);
  // Ends the edit as a focus loss does: reports GM_EDIT_CLOSED, then hides the field.
  void EndEdit();

  const void* m_pData = nullptr;     // the text the last SetData was given
  std::unique_ptr<QBrush> m_brBack;  // background brush; none until SetBackColor
  QColor m_crBack;                   // colour given to SetBackColor

 protected:
  // Fills the field from m_pData, read as a zero-terminated Windows-1251 text.
  virtual void InitText();
  // Reports GM_EDIT_CLOSED to the parent window and waits until it is handled.
  virtual void OnClose();

  // The field's colour request: with a brush, the palette's background becomes it; null otherwise.
  const QBrush* CtlColor(QPalette& palette) const;
  // Set-up after the window exists: margins of 3 pixels left and 2 right; 0 on success.
  int OnCreate();
  // The keys this field wants: all of them, so no dialog takes Tab, Enter or the arrows.
  unsigned OnGetDlgCode() const;
  // Maps Tab, Shift+Tab, Enter and the arrows to grid messages for the parent window.
  // Sends the key's message to the grid; false when the key has none here.
  bool OnKeyDown(int nKey, Qt::KeyboardModifiers modifiers);
  // After the usual focus-loss handling: OnClose, then the field hides itself.
  void OnKillFocus(QWidget* pNewWnd);

  // Routes Tab to the field and lets the program's shortcuts take the keys the field withholds.
  bool event(QEvent* pEvent) override;
  // Key-downs go to OnKeyDown only; typed characters are edited as usual; Alt keys are the system's.
  void keyPressEvent(QKeyEvent* pEvent) override;
  // Runs OnKillFocus unless a pop-up took the focus for a moment.
  void focusOutEvent(QFocusEvent* pEvent) override;

 private:
  // Takes the focus and selects all the text.
  void FocusAndSelectAll();
  // Puts the background brush into the field's palette.
  void ApplyBackColor();

  bool m_bCreated = false;     // Create has run
  bool m_bCancelling = false;  // Esc: the field closes without its text being committed
};
