#include "ui/grid/EditListCtrl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "core/rows/TimetableColumns.h"
#include "ui/grid/GridMessages.h"
#include "ui/grid/InPlaceCombo.h"

namespace {

// The widths above are pixels of the program's dialog font, whose average letter is 6 pixels wide.
constexpr double DIALOG_FONT_LETTER_WIDTH = 6.0;

// A column's width for the font: a wider font widens every column by the same factor, so that
// what fits a cell in the dialog font (a time in column 2, say) fits in this one too.
int ColumnWidthFor(int nWidth, const QFont& font) {
  const QFontMetricsF metrics(font);
  const double letter =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
      52.0;
  return qRound(nWidth * std::max(1.0, letter / DIALOG_FONT_LETTER_WIDTH));
}

// The column whose commit may have brought up the zone prompt over the grid.
constexpr int COL_AIRPORT_CELL = 8;
// The columns of names (type, airline), whose widths follow the rows' names.
constexpr int COL_TYPE_CELL = 6;
constexpr int COL_AIRLINE_CELL = 7;
// The room left and right of a cell's text.
constexpr int CELL_TEXT_MARGIN = 4;
// First and last column the editing keys move through.
constexpr int FIRST_EDIT_COLUMN = 1;
constexpr int LAST_EDIT_COLUMN = TIMETABLE_COLUMNS - 1;

// Pointer shapes over the cells: loaded once.
const QCursor& TextCursor() {
  static const QCursor cursor(Qt::IBeamCursor);
  return cursor;
}
const QCursor& HandCursor() {
  static const QCursor cursor(Qt::PointingHandCursor);
  return cursor;
}
const QCursor& ArrowCursor() {
  static const QCursor cursor(Qt::ArrowCursor);
  return cursor;
}

}  // namespace

// Draws every cell the grid's way: no selection colour, text top-left inside the margins.
class CGridRowDelegate : public QStyledItemDelegate {
 public:
  explicit CGridRowDelegate(CEditListCtrl* pGrid) : QStyledItemDelegate(pGrid), m_pGrid(pGrid) {}

  void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    m_pGrid->DrawCell(pPainter, option.rect, index);
  }

  // As wide as the text with the margins the cell draws it in, so that a double click on a
  // divider fits the column to its longest text.
  QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const override {
    const QString text = index.data(Qt::DisplayRole).toString();
    return {m_pGrid->fontMetrics().horizontalAdvance(text) + TEXT_MARGINS + 2,
            m_pGrid->verticalHeader()->defaultSectionSize()};
  }

  // A text cut off at the cell's edge shows in full in a tool tip.
  bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (!pEvent || pEvent->type() != QEvent::ToolTip) return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (m_pGrid->fontMetrics().horizontalAdvance(text) > option.rect.width() - TEXT_MARGINS) {
      QToolTip::showText(pEvent->globalPos(), text, pView->viewport(), option.rect);
    } else {
      QToolTip::hideText();
    }
    return true;
  }

  // The cell's text sits 4 pixels in from the left and 2 from the right.
  static constexpr int TEXT_MARGINS = 6;

 private:
  CEditListCtrl* m_pGrid;
};

CEditListCtrl::CEditListCtrl(QWidget* pParent) : CSortListCtrl(pParent) {
  m_rows.SetObserver(this);
  SetItemModel(&m_model);
  CreateList();
}

QColor CEditListCtrl::CurrentRowColour() {
  return {222, 234, 250};
}

CEditListCtrl::~CEditListCtrl() {
  m_rows.SetObserver(nullptr);
  SetItemModel(nullptr);
}

void CEditListCtrl::InitList() {
  CSortListCtrl::InitList();

  // Grid lines, full-row selection, and scroll bars that are always there.
  setShowGrid(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalHeader()->hide();

  for (int col = 0; col < TIMETABLE_COLUMNS; ++col)
    m_model.InsertColumn(col, QCoreApplication::translate("Columns", TIMETABLE_COLUMN_TABLE[col].m_pszTitle));
  m_header->setSectionResizeMode(QHeaderView::Interactive);
  m_header->SetOwnerDrawAll();

  // Every row is drawn by the grid, at the list's height for its font.
  setItemDelegate(new CGridRowDelegate(this));
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FitToFont();

  viewport()->setMouseTracking(true);
  m_header->viewport()->installEventFilter(this);
  connect(this, &QAbstractItemView::clicked, this, &CEditListCtrl::OnClick);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { HideActiveEditor(); });
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] { HideActiveEditor(); });
}

void CEditListCtrl::FitToFont() {
  // The editors carry the grid's font, as they got it when they were created.
  if (m_edit.IsCreated()) m_edit.setFont(font());
  for (const auto& [nCol, pCombo] : m_mapCombos) pCombo->setFont(font());
  for (int col = 0; col < TIMETABLE_COLUMNS; ++col)
    setColumnWidth(col, ColumnWidthFor(TIMETABLE_COLUMN_TABLE[col].m_nWidth, font()));
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  // Every row measured again in the new font.
  m_nFitFirst = 0;
  m_nFitLast = m_rows.GetItemCount() - 1;
  FitNameColumns();
}

void CEditListCtrl::ScheduleFitNameColumns(int nFirst, int nLast) {
  const bool due = m_nFitFirst <= m_nFitLast;
  m_nFitFirst = due ? std::min(m_nFitFirst, nFirst) : nFirst;
  m_nFitLast = due ? std::max(m_nFitLast, nLast) : nLast;
  if (!due) QMetaObject::invokeMethod(this, &CEditListCtrl::FitNameColumns, Qt::QueuedConnection);
}

void CEditListCtrl::FitNameColumns() {
  const int first = std::max(0, m_nFitFirst);
  const int last = std::min(m_nFitLast, m_rows.GetItemCount() - 1);
  m_nFitFirst = 0;
  m_nFitLast = -1;
  // The type and the airline are names: their columns grow (up to twice their width) until the
  // longest name of the rows fits; what is longer still shows whole in the cell's tool tip. Only
  // the rows that came or changed since are measured: a column never narrows.
  const QFontMetrics metrics(font());
  for (const int col : {COL_TYPE_CELL, COL_AIRLINE_CELL}) {
    const int base = ColumnWidthFor(TIMETABLE_COLUMN_TABLE[col].m_nWidth, font());
    int widest = 0;
    for (int row = first; row <= last; ++row) {
      if (const TimetableRow* pRow = m_rows.GetRowAt(row))
        widest = std::max(widest, metrics.horizontalAdvance(CellTextToQString(pRow->GetCellText(col))));
    }
    const int wanted = std::clamp(widest + 2 * CELL_TEXT_MARGIN + 2, base, 2 * base);
    if (wanted > columnWidth(col)) setColumnWidth(col, wanted);
  }
}

void CEditListCtrl::changeEvent(QEvent* pEvent) {
  CSortListCtrl::changeEvent(pEvent);
  if (pEvent->type() == QEvent::FontChange && m_model.columnCount() == TIMETABLE_COLUMNS) FitToFont();
}

int CEditListCtrl::Compare(int nIndex1, int nIndex2, SortContext* pContext) {
  pContext->m_nSortMode = pContext->m_nSortColumn == 0 ? SORT_INT : SORT_TEXT;
  return CSortListCtrl::Compare(nIndex1, nIndex2, pContext);
}

int CEditListCtrl::CellType(int nRow, int nCol) const {
  const TimetableRow* pRow = m_rows.GetRowAt(nRow);
  if (!pRow || nCol < 0 || nCol >= TIMETABLE_COLUMNS) return CELL_NONE;
  return pRow->m_nCellType[nCol];
}

void CEditListCtrl::DrawCell(QPainter* pDC, const QRect& rect, const QModelIndex& index) const {
  // The whole cell takes the window colour, whatever the selection, and the current row a light
  // blue, so that the user sees which row Delete removes; the text sits 4 pixels in from the left
  // and 2 from the right, top-left aligned and clipped.
  pDC->save();
  if (index.row() == m_rows.m_nCurRow)
    pDC->fillRect(rect, CurrentRowColour());
  else
    pDC->fillRect(rect, palette().brush(QPalette::Base));
  QRect textRect = rect;
  textRect.setLeft(textRect.left() + 4);
  textRect.setRight(textRect.right() - 2);
  pDC->setClipRect(textRect);
  pDC->setPen(palette().color(QPalette::Text));
  pDC->setFont(font());
  pDC->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
                index.data(Qt::DisplayRole).toString());
  pDC->restore();
}

void CEditListCtrl::paintEvent(QPaintEvent* pEvent) {
  CSortListCtrl::paintEvent(pEvent);
  const QModelIndex focused = currentIndex();
  if (!hasFocus() || !focused.isValid() || m_model.columnCount() == 0) return;
  const QRect first = visualRect(m_model.index(focused.row(), 0));
  const QRect last = visualRect(m_model.index(focused.row(), m_model.columnCount() - 1));
  QPainter painter(viewport());
  QPen pen(palette().color(QPalette::Text));
  pen.setStyle(Qt::DotLine);
  painter.setPen(pen);
  painter.drawRect(first.united(last).adjusted(0, 0, -1, -1));
  // The current cell in a frame of its own, as spreadsheets draw it.
  if (m_nCurCol > 0 && m_nCurCol < m_model.columnCount()) {
    QPen cellPen(palette().color(QPalette::Highlight));
    cellPen.setWidth(2);
    painter.setPen(cellPen);
    painter.drawRect(visualRect(m_model.index(focused.row(), m_nCurCol)).adjusted(1, 1, -1, -1));
  }
}

void CEditListCtrl::EditCurrentCell() {
  const int nRow = m_rows.m_nCurRow;
  const int nCol = m_nCurCol;
  TimetableRow* pRow = m_rows.GetRowAt(nRow);
  const int nType = CellType(nRow, nCol);
  if (nType == CELL_NONE || !pRow) {
    m_pActiveEditor = nullptr;
  } else {
    SyncCurrentIndex();
    // The field is never typed into out of sight.
    const QModelIndex cell = m_model.index(nRow, nCol);
    scrollTo(cell);
    QRect rect = visualRect(cell);
    rect.setLeft(rect.left() + 1);
    rect.setBottom(rect.bottom() - 1);
    if (nType == CELL_EDIT) {
      if (!m_edit.IsCreated()) {
        // The field scrolls its text sideways: nothing typed past its right edge is dropped.
        m_edit.Create(viewport(), rect, false, true);
        m_edit.setFont(font());
        m_edit.SetBackColor(QColor(255, 255, 255));
        m_edit.setTextMargins(5, 0, 3, 0);
      } else {
        m_edit.setGeometry(rect);
        m_edit.show();
      }
      m_edit.SetData(pRow->m_cells[nCol].GetText().c_str());
      if (m_refused.m_nRow == nRow && m_refused.m_nCol == nCol) {
        // The refused text stays in its cell, marked, with the reason at hand.
        m_edit.setText(m_refused.m_strText);
        m_edit.selectAll();
        m_edit.SetBackColor(QColor(255, 215, 215));
        m_edit.setToolTip(m_refused.m_strReason);
      } else {
        m_edit.SetBackColor(QColor(255, 255, 255));
        m_edit.setToolTip(QString());
      }
      m_pActiveEditor = &m_edit;
    } else {
      OpenCombo(rect, pRow->m_cells[nCol]);
      m_pActiveEditor = nullptr;
    }
    // A cell without an editor leaves this to the next one that opens.
    if (m_bRepaintPending) {
      viewport()->update();
      m_bRepaintPending = false;
    }
  }
}

void CEditListCtrl::OpenCombo(const QRect& rect, GridCell& cell) {
  CInPlaceCombo* pCombo = nullptr;
  const auto found = m_mapCombos.find(m_nCurCol);
  if (found != m_mapCombos.end()) {
    pCombo = found->second;
    pCombo->setGeometry(rect);
    pCombo->clear();
  } else {
    pCombo = new CInPlaceCombo(viewport());
    QRect created = rect;
    created.setTop(created.top() - 1);
    pCombo->Create(created, DROPDOWN_ROOM);
    pCombo->setFont(font());
    m_mapCombos[m_nCurCol] = pCombo;
  }
  for (const std::string& entry : cell.m_items) pCombo->AddEntry(&entry);
  pCombo->setCurrentIndex(cell.m_nIndex);
  pCombo->show();
  pCombo->setFocus(Qt::OtherFocusReason);
}

bool CEditListCtrl::CommitText() {
  // A character that the cell's code page cannot hold is refused like any other refused text.
  std::string text;
  if (!QStringToCellText(m_edit.text(), text)) {
    Refused(QCoreApplication::translate(
        "EditListCtrl", "В тексте есть знак, которого нет в кодировке файлов расписания (Windows-1251)"));
    return false;
  }
  if (!CommitCellText(m_rows.m_nCurRow, m_nCurCol, text)) {
    Refused(QString::fromStdString(m_strLastRefusal));
    return false;
  }
  if (m_refused.m_nRow == m_rows.m_nCurRow && m_refused.m_nCol == m_nCurCol) m_refused = {};
  return true;
}

void CEditListCtrl::Refused(const QString& reason) {
  m_refused = {
      m_rows.m_nCurRow, m_nCurCol, m_edit.text(),
      reason.isEmpty() ? QCoreApplication::translate("EditListCtrl", "Значение не принимается") : reason};
  emit CellRefused(m_refused.m_strReason);
}

void CEditListCtrl::ReturnToRefusedCell() {
  if (!HasRefusedText() || m_edit.isVisible() || QApplication::activeModalWidget()) return;
  if (!m_rows.GetRowAt(m_refused.m_nRow)) {
    m_refused = {};
    return;
  }
  m_rows.m_nCurRow = m_refused.m_nRow;
  m_nCurCol = m_refused.m_nCol;
  EditCurrentCell();
}

bool CEditListCtrl::CommitCellText(int nRow, int nCol, const std::string& text) {
  TimetableRow* pRow = m_rows.GetRowAt(nRow);
  if (!pRow || nCol < 0 || nCol >= TIMETABLE_COLUMNS) return false;
  GridCell& cell = pRow->m_cells[nCol];
  // What the cell's row held before, so that the edit can be undone.
  const TimetableRow before = *pRow;
  if (pRow->m_pfnValidate) {
    CellEditInfo info;
    info.m_strIn = text;
    info.m_pRow = pRow;
    info.m_nCol = nCol;
    if (!pRow->m_pfnValidate(&info)) {
      m_strLastRefusal = info.m_strReason;
      return false;
    }
    cell.SetText(info.m_strOut);
  } else {
    cell.SetText(text);
  }
  // A text committed as it was changes nothing: no repaint, no recount, no undo step.
  if (CGridUndo::SameCells(before, *pRow)) return true;
  m_model.CellChanged(nRow, nCol);
  m_undo.CellEdited(nRow, nCol, before, *pRow);
  return true;
}

void CEditListCtrl::SelectCell(int nRow, int nCol) {
  if (!m_rows.GetRowAt(nRow) || nCol < 0 || nCol >= TIMETABLE_COLUMNS) return;
  CloseEditors();
  m_rows.m_nCurRow = nRow;
  m_nCurCol = nCol;
  const QModelIndex cell = m_model.index(nRow, nCol);
  setCurrentIndex(cell);
  selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(cell);
  setFocus(Qt::OtherFocusReason);
  EditCurrentCell();
}

std::vector<int> CEditListCtrl::SelectedRows() const {
  std::vector<int> rows;
  if (selectionModel()) {
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  }
  if (rows.empty() && m_rows.GetRowAt(m_rows.m_nCurRow)) rows.push_back(m_rows.m_nCurRow);
  std::sort(rows.begin(), rows.end());
  return rows;
}

void CEditListCtrl::HideActiveEditor() {
  if (!m_pActiveEditor || m_pActiveEditor->isHidden()) return;
  // Taking the focus makes the field commit and hide itself.
  if (m_pActiveEditor->hasFocus()) setFocus(Qt::OtherFocusReason);
  // A field without the focus (its window inactive) still commits before it goes.
  if (!m_pActiveEditor->isHidden()) m_pActiveEditor->EndEdit();
}

void CEditListCtrl::CloseEditors() {
  HideActiveEditor();
  for (const auto& [nCol, pCombo] : m_mapCombos) {
    if (!pCombo->isHidden()) pCombo->OnCloseUp();
  }
}

void CEditListCtrl::CloseEditor() {
  CloseEditors();
}

void CEditListCtrl::OnRowAppended(int nIndex) {
  m_bRowsChanging = true;
  m_model.RowAppended(nIndex);
  m_bRowsChanging = false;
  if (const TimetableRow* pRow = m_rows.GetRowAt(nIndex)) m_undo.RowInserted(nIndex, *pRow);
  SyncCurrentIndex();
  ScheduleFitNameColumns(nIndex, nIndex);
}

void CEditListCtrl::OnRowsAppended(int nFirst, int nCount) {
  m_bRowsChanging = true;
  m_model.RowsAppended(nFirst, nCount);
  m_bRowsChanging = false;
  if (m_undo.IsRecording()) {
    for (int i = nFirst; i < nFirst + nCount; ++i) {
      if (const TimetableRow* pRow = m_rows.GetRowAt(i)) m_undo.RowInserted(i, *pRow);
    }
  }
  SyncCurrentIndex();
  ScheduleFitNameColumns(nFirst, nFirst + nCount - 1);
}

void CEditListCtrl::OnRowAboutToBeRemoved(int nIndex) {
  m_bRowsChanging = true;
  if (const TimetableRow* pRow = m_rows.GetRowAt(nIndex); pRow && m_undo.IsRecording()) m_removing = *pRow;
  m_model.RowAboutToBeRemoved(nIndex);
}

void CEditListCtrl::OnRowRemoved(int nIndex) {
  m_refused = {};
  m_model.RowRemoved();
  m_bRowsChanging = false;
  m_undo.RowDeleted(nIndex, m_removing);
  m_removing = TimetableRow();
  // The row list moves its current row after this report; the list's own index follows then.
  QMetaObject::invokeMethod(this, &CEditListCtrl::SyncCurrentIndex, Qt::QueuedConnection);
  viewport()->update();
}

void CEditListCtrl::OnAboutToReset() {
  CloseEditors();
  m_bRowsChanging = true;
  m_model.AboutToReset();
}

void CEditListCtrl::OnReset() {
  m_refused = {};
  m_model.Reset();
  m_bRowsChanging = false;
  // Every item went: what the stack remembers belongs to rows that are no more.
  if (!m_bSorting) m_undo.Clear();
  SyncCurrentIndex();
}

void CEditListCtrl::ApplySortOrder(const std::vector<int>& order) {
  ApplyOrder(order);
  m_undo.Sorted(order);
}

void CEditListCtrl::ApplyOrder(const std::vector<int>& order) {
  m_bSorting = true;
  m_model.ReorderItems(order);
  m_bSorting = false;
  SyncCurrentIndex();
}

void CEditListCtrl::SyncCurrentIndex() {
  const QModelIndex cell = m_model.index(m_rows.m_nCurRow, qBound(0, m_nCurCol, TIMETABLE_COLUMNS - 1));
  if (cell.isValid() && selectionModel() && currentIndex() != cell) {
    const bool bWasChanging = m_bRowsChanging;
    m_bRowsChanging = true;  // the grid's own cell is already right
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_bRowsChanging = bWasChanging;
  }
  viewport()->update();
}

void CEditListCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  CSortListCtrl::currentChanged(current, previous);
  if (m_bRowsChanging || !current.isValid()) return;
  // An open editor commits at its own cell before the current cell moves on.
  CloseEditors();
  m_rows.m_nCurRow = current.row();
  m_nCurCol = current.column();
  viewport()->update();
}

void CEditListCtrl::SetCurrentCell(int nRow, int nCol) {
  m_rows.m_nCurRow = nRow;
  m_nCurCol = nCol;
  SyncCurrentIndex();
  const QModelIndex cell = m_model.index(nRow, nCol);
  if (cell.isValid()) scrollTo(cell);
}

void CEditListCtrl::RestoreRowCells(int nRow, int nCol, const TimetableRow& contents) {
  TimetableRow* pRow = m_rows.GetRowAt(nRow);
  if (!pRow) return;
  CloseEditors();
  for (int col = 0; col < TIMETABLE_COLUMNS; ++col) pRow->m_cells[col] = contents.m_cells[col];
  m_model.RowChanged(nRow);
  SetCurrentCell(nRow, nCol);
}

void CEditListCtrl::PutRowBack(int nRow, const TimetableRow& row) {
  CloseEditors();
  if (m_rows.InsertRow(nRow, std::make_unique<TimetableRow>(row))) SetCurrentCell(nRow, qMax(1, m_nCurCol));
}

void CEditListCtrl::TakeRowAway(int nRow) {
  CloseEditors();
  m_rows.RemoveRowAt(nRow);
  SyncCurrentIndex();
}

bool CEditListCtrl::event(QEvent* pEvent) {
  if (pEvent->type() == CGridMessageEvent::EventType()) {
    auto* pMessage = static_cast<CGridMessageEvent*>(pEvent);
    pMessage->m_nResult = OnGridMessage(pMessage->m_nCode, pMessage->m_pParam);
    return true;
  }
  if (pEvent->type() == QEvent::KeyPress) {
    // The grid wants every key: Tab stays with it instead of moving to the next control.
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    if (pKey->key() == Qt::Key_Tab || pKey->key() == Qt::Key_Backtab) {
      keyPressEvent(pKey);
      pKey->accept();
      return true;
    }
  }
  return CSortListCtrl::event(pEvent);
}

bool CEditListCtrl::viewportEvent(QEvent* pEvent) {
  if (pEvent->type() == CGridMessageEvent::EventType()) return event(pEvent);
  return CSortListCtrl::viewportEvent(pEvent);
}

bool CEditListCtrl::eventFilter(QObject* pWatched, QEvent* pEvent) {
  // A press on the header starts a divider drag or a title click (a sort): the editor goes first.
  if (pWatched == m_header->viewport() && pEvent->type() == QEvent::MouseButtonPress) CloseEditors();
  return CSortListCtrl::eventFilter(pWatched, pEvent);
}

int CEditListCtrl::OnGridMessage(int nCode, QObject* pParam) {
  switch (nCode) {
    case GM_EDIT_CLOSED:
      OnEditClosed();
      break;
    case GM_EDIT_CANCELLED:
      m_refused = {};
      break;
    case GM_COMBO_CLOSED:
      OnComboClosed(qobject_cast<CInPlaceCombo*>(pParam));
      break;
    case GM_NEXT_CELL:
      OnNextCell();
      break;
    case GM_PREV_CELL:
      OnPrevCell();
      break;
    case GM_ENTER:
    case GM_NEXT_ROW:
      OnNextRow();
      break;
    case GM_PREV_ROW:
      OnPrevRow();
      break;
    default:
      break;
  }
  return 0;
}

void CEditListCtrl::OnEditClosed() {
  if (CommitText()) {
    if (m_nCurCol == COL_AIRPORT_CELL) m_bRepaintPending = true;
    return;
  }
  // The focus went elsewhere with a refused text: the field comes back to its cell with it.
  QMetaObject::invokeMethod(
      this, [this] { ReturnToRefusedCell(); }, Qt::QueuedConnection);
}

void CEditListCtrl::OnComboClosed(CInPlaceCombo* pCombo) {
  const int nRow = m_rows.m_nCurRow;
  TimetableRow* pRow = m_rows.GetRowAt(nRow);
  if (!pCombo || !pRow || m_nCurCol < 0 || m_nCurCol >= TIMETABLE_COLUMNS) return;
  // Only the drop-down of the current column speaks for the current cell.
  const auto found = m_mapCombos.find(m_nCurCol);
  if (found == m_mapCombos.end() || found->second != pCombo) return;
  GridCell& cell = pRow->m_cells[m_nCurCol];
  const TimetableRow before = *pRow;
  const int nChosen = pCombo->currentIndex();
  if (nChosen >= 0 && nChosen < static_cast<int>(cell.m_items.size())) cell.m_nIndex = nChosen;
  if (pRow->m_pfnValidate) {
    CellEditInfo info;
    info.m_pRow = pRow;
    info.m_nCol = m_nCurCol;
    pRow->m_pfnValidate(&info);
  }
  m_model.RowChanged(nRow);
  m_undo.CellEdited(nRow, m_nCurCol, before, *pRow);
  ScheduleFitNameColumns(nRow, nRow);
}

bool CEditListCtrl::CommitCurrent() {
  // A drop-down has stored its choice when it closed; only a text cell commits the field.
  return CellType(m_rows.m_nCurRow, m_nCurCol) == CELL_COMBO || CommitText();
}

void CEditListCtrl::OnNextCell() {
  HideActiveEditor();
  // Every column takes its turn, the drop-downs too.
  if (CommitCurrent()) {
    if (m_nCurCol < LAST_EDIT_COLUMN) {
      ++m_nCurCol;
    } else if (m_rows.m_nCurRow < m_rows.GetItemCount() - 1) {
      ++m_rows.m_nCurRow;
      m_nCurCol = FIRST_EDIT_COLUMN;
    }
  }
  EditCurrentCell();
}

void CEditListCtrl::OnPrevCell() {
  HideActiveEditor();
  if (CommitCurrent()) {
    if (m_nCurCol > FIRST_EDIT_COLUMN) {
      --m_nCurCol;
    } else if (m_rows.m_nCurRow > 0) {
      --m_rows.m_nCurRow;
      m_nCurCol = LAST_EDIT_COLUMN;
    }
  }
  EditCurrentCell();
}

void CEditListCtrl::OnNextRow() {
  HideActiveEditor();
  if (m_rows.m_nCurRow < m_rows.GetItemCount() - 1 && CommitCurrent()) ++m_rows.m_nCurRow;
  EditCurrentCell();
}

void CEditListCtrl::OnPrevRow() {
  HideActiveEditor();
  if (m_rows.m_nCurRow > 0 && CommitCurrent()) --m_rows.m_nCurRow;
  EditCurrentCell();
}

void CEditListCtrl::OnClick(const QModelIndex& index) {
  if (index.row() < 0 || index.column() <= 0) return;
  // A click normally took the focus already, so the open editor has committed at its own cell;
  // a click that did not (one made by a program) must not let it commit into the new one.
  CloseEditors();
  // A refused text keeps its cell until it is corrected or cancelled.
  if (HasRefusedText() && m_rows.GetRowAt(m_refused.m_nRow)) {
    ReturnToRefusedCell();
    return;
  }
  m_rows.m_nCurRow = index.row();
  m_nCurCol = index.column();
  EditCurrentCell();
}

void CEditListCtrl::keyPressEvent(QKeyEvent* pEvent) {
  const int nKey = pEvent->key();
  const bool bPlain = (pEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (bPlain && (nKey == Qt::Key_Return || nKey == Qt::Key_Enter || nKey == Qt::Key_F2)) {
    // As in every spreadsheet: the current cell's editor opens.
    pEvent->accept();
    EditCurrentCell();
    return;
  }
  if (bPlain && (nKey == Qt::Key_Space || nKey == Qt::Key_F4)) {
    pEvent->accept();
    if (CellType(m_rows.m_nCurRow, m_nCurCol) != CELL_COMBO) return;
    EditCurrentCell();
    const auto found = m_mapCombos.find(m_nCurCol);
    if (found != m_mapCombos.end() && found->second->isVisible()) found->second->showPopup();
    return;
  }
  CSortListCtrl::keyPressEvent(pEvent);
}

void CEditListCtrl::mouseMoveEvent(QMouseEvent* pEvent) {
  const QModelIndex cell = indexAt(pEvent->position().toPoint());
  if (!cell.isValid()) return;
  switch (CellType(cell.row(), cell.column())) {
    case CELL_EDIT:
      viewport()->setCursor(TextCursor());
      break;
    case CELL_COMBO:
      viewport()->setCursor(HandCursor());
      break;
    default:
      viewport()->setCursor(ArrowCursor());
      break;
  }
  CSortListCtrl::mouseMoveEvent(pEvent);
}

void CEditListCtrl::wheelEvent(QWheelEvent* pEvent) {
  HideActiveEditor();
  CSortListCtrl::wheelEvent(pEvent);
}
