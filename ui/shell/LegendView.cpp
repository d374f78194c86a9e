/*
 * Builds a form of text labels from a table and shows it inside a scroll area. The constructor
 * walks the table once, translating each text and placing its label in dialog units. Entries with
 * a non-zero id are also entered in two maps under that id, one for the label and one for the
 * unaltered text. A later change looks up the label first, then updates both maps' views of the
 * item: the stored text keeps its tabs, while the label gets the form with tabs replaced by
 * blanks.
 */
#include "ui/shell/LegendView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>

#include "core/view/OrlentaView.h"
#include "ui/dialogs/DialogUnits.h"

namespace {
// One static text of the form: id (0 for the fixed texts), text, place in dialog units.
struct LegendText {
  // A non-zero id must be unique in the table, since it is the key of both maps and a second entry
  // would replace the first.
  int m_nId;
  const char* m_pszText;
  int m_nX, m_nY, m_nWidth, m_nHeight;
  bool m_bCentred;
};

// The form's texts, exactly as stored (the trailing blanks included).
const LegendText kLegendTexts[] = {
    {IDC_LEGEND_AIRPORT, QT_TRANSLATE_NOOP("Legend", "Аэропорт"), 7, 7, 123, 16, true},
    {0, QT_TRANSLATE_NOOP("Legend", "Условные обозначения"), 7, 28, 123, 16, false},
    {0, QT_TRANSLATE_NOOP("Legend", "Дни недели "), 7, 47, 123, 10, false},
    {0, QT_TRANSLATE_NOOP("Legend", "1 - Понедельник"), 7, 59, 123, 10, false},
    {0, QT_TRANSLATE_NOOP("Legend", "2 - Вторник"), 7, 68, 123, 10, false},
    {0, QT_TRANSLATE_NOOP("Legend", "3 - Среда "), 7, 78, 123, 10, false},
    {0, QT_TRANSLATE_NOOP("Legend", "4 - Четверг "), 7, 88, 123, 10, false},
    {0, QT_TRANSLATE_NOOP("Legend", "5 - Пятница "), 7, 97, 123, 10, false},
    {0, QT_TRANSLATE_NOOP("Legend", "6 - Суббота "), 7, 107, 123, 10, false},
    {0, QT_TRANSLATE_NOOP("Legend", "7 - Воскресенье "), 7, 116, 123, 10, false},
    {IDC_LEGEND_TIME, QT_TRANSLATE_NOOP("Legend", "ВРЕМЯ"), 7, 151, 123, 10, false},
    {0, QT_TRANSLATE_NOOP("Legend", "Только IFR траффик"), 7, 173, 123, 10, false},
    {0,
     "Aircraft is associated with an airline then the airline name and flight number are to be used for "
     "an ATC call sign (e.g. “Landmark 1213”)",
     7, 199, 123, 43, false},
    {IDC_LEGEND_TRAFFIC, "AI flight will only appear if the traffic percent control is    % or greater", 7,
     252, 123, 30, false},
};

// The form's size in dialog units.
constexpr int kFormWidth = 137;
// The texts span 7 to 130 across (7 + 123), which leaves a margin of 7 on both sides of the width
// 137; the lowest ends at 252 + 30 = 282.
constexpr int kFormHeight = 403;
}  // namespace

CLegendView::CLegendView(QWidget* parent) : QScrollArea(parent), m_pForm(new QWidget) {
  setObjectName(QStringLiteral("legend"));
  setFrameShape(QFrame::NoFrame);
  setBackgroundRole(QPalette::Window);
  // The units come from the font at construction; the geometry set from them below is not
  // recomputed if the font changes later.
  const CDialogUnits units(font());
  m_pForm->setFixedSize(units.X(kFormWidth), units.Y(kFormHeight));
  for (const LegendText& entry : kLegendTexts) {
    auto* label = new QLabel(m_pForm);
    // Static texts of a form wrap at word boundaries and start at their top edge.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | (entry.m_bCentred ? Qt::AlignHCenter : Qt::AlignLeft));
    label->setGeometry(units.Rect(entry.m_nX, entry.m_nY, entry.m_nWidth, entry.m_nHeight));
    m_labels.push_back(label);
    if (entry.m_nId != 0) {
      label->setObjectName(QStringLiteral("legend%1").arg(entry.m_nId));
      m_items[entry.m_nId] = label;
    }
    // The macro in the table only marks texts for translation; the lookup happens here, once, so a
    // translator must be installed before the view is built.
    const std::string text = QCoreApplication::translate("Legend", entry.m_pszText).toStdString();
    if (entry.m_nId != 0) m_texts[entry.m_nId] = text;
    label->setText(TextForDisplay(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
  }
  // The scroll area takes ownership of the form, and with it the labels, which are the form's
  // children.
  setWidget(m_pForm);
  // The legend keeps its form's width (with room for the scroll bar it shows on a low screen);
  // the grid panel beside it gives way first.
  setMinimumWidth(m_pForm->width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
}

void CLegendView::SetItemText(int id, const std::string& text) {
  QLabel* label = Item(id);
  if (!label) return;
  // Reached only for an id that has a label, so this never adds a key the label map lacks.
  m_texts[id] = text;
  label->setText(TextForDisplay(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
}

std::string CLegendView::GetItemText(int id) const {
  const auto it = m_texts.find(id);
  return it == m_texts.end() ? std::string() : it->second;
}

QLabel* CLegendView::Item(int id) const {
  const auto it = m_items.find(id);
  return it == m_items.end() ? nullptr : it->second;
}

QString CLegendView::TextForDisplay(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('\t')) {
      shown += text[i];
      continue;
    }
    while (i + 1 < text.size() && text[i + 1] == QLatin1Char('\t')) ++i;
    const bool blankBefore = !shown.isEmpty() && shown.back() == QLatin1Char(' ');
    // The loop above left i on the last tab of the run, so i + 1 is the first character after it.
    const bool blankAfter = i + 1 < text.size() && text[i + 1] == QLatin1Char(' ');
    // A blank already beside the run serves as the separator: "A\t\tB" and "A \tB" both give "A
    // B". A run at the start or end of the text still yields a blank, and runs of ordinary blanks
    // are left as they are.
    if (!blankBefore && !blankAfter) shown += QLatin1Char(' ');
  }
  return shown;
}
