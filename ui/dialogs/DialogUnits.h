#pragma once
// Dialog units of the forms, turned into pixels for the font a form is shown in, so that the
// legend, the grid panel and the About box keep the proportions of their forms.

#include <QFont>
#include <QRect>
#include <QWidget>

// The dialog base units of one font: a horizontal unit is a quarter of the average character
// width, a vertical unit an eighth of the character height.
class CDialogUnits {
 public:
  // Measures the font.
  explicit CDialogUnits(const QFont& font);
  // Pixels of a horizontal distance in dialog units.
  int X(int units) const;
  // Pixels of a vertical distance in dialog units.
  int Y(int units) const;
  // The pixel rectangle of a control placed at x,y with size cx x cy in dialog units.
  QRect Rect(int x, int y, int cx, int cy) const;
  // Places the control at x,y with size cx x cy in dialog units; returns it.
  template <typename T>
  T* Place(T* control, int x, int y, int cx, int cy) const {
    control->setGeometry(Rect(x, y, cx, cy));
    return control;
  }

 private:
  int m_nBaseX;  // average character width in pixels
  int m_nBaseY;  // character height in pixels
};
