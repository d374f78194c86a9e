/*
 * Turns a click on a column title into a new row order. SortByColumn sorts a list of row positions
 * with Compare, which reads the cell texts from the model, and hands the finished order back
 * through ApplySortOrder. Column, direction and mode live in m_sort, which the model's signals
 * also consult: a reset drops the sort column, while edits, insertions and layout changes queue a
 * check of the order. Clicks have an effect only after CreateList has connected the header.
 */
#include "ui/grid/SortListCtrl.h"

#include <QGuiApplication>
#include <algorithm>
#include <climits>
#include <numeric>

#include "core/base/TextUtil.h"

namespace {
// Shows the wait cursor while it lives.
class CWaitCursor {
 public:
  CWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time, while Qt pairs each restore with one override.
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};

const std::string kNoText;
}  // namespace

CSortListCtrl::CSortListCtrl(QWidget* pParent) : QTableView(pParent), m_header(new CSortHeaderCtrl(this)) {
  m_header->hide();
}

CSortListCtrl::~CSortListCtrl() = default;

void CSortListCtrl::CreateList() {
  if (m_bListReady) return;
  m_bListReady = true;
  // InitList is virtual, so it is run from here: called in the constructor, it would not reach an
  // override.
  InitList();
}

void CSortListCtrl::SetItemModel(CSortableItemModel* pModel) {
  m_pItemModel = pModel;
  setModel(pModel);
  if (!pModel) return;
  connect(pModel, &QAbstractItemModel::modelReset, this, [this] {
    // Without this guard, a reset raised while SortByColumn reorders the rows would wipe the sort
    // column it has just set.
    if (m_bSortingNow) return;
    // A new set of rows (or the rows put back in another order) is in no sorted order.
    m_sort.m_nSortColumn = -1;
    m_header->SetSortArrow(-1, true);
  });
  const auto check = [this] {
    // One queued check serves a whole burst of changes.
    if (m_bOrderCheckDue || m_sort.m_nSortColumn < 0) return;
    m_bOrderCheckDue = true;
    QMetaObject::invokeMethod(this, &CSortListCtrl::CheckSortOrder, Qt::QueuedConnection);
  };
  connect(pModel, &QAbstractItemModel::dataChanged, this, check);
  connect(pModel, &QAbstractItemModel::rowsInserted, this, check);
  connect(pModel, &QAbstractItemModel::layoutChanged, this, check);
}

int CSortListCtrl::SortArrowColumn() const {
  return m_sort.m_nSortColumn;
}

void CSortListCtrl::CheckSortOrder() {
  m_bOrderCheckDue = false;
  if (!m_pItemModel || m_sort.m_nSortColumn < 0) return;
  m_sort.m_pList = this;
  const int rows = m_pItemModel->rowCount();
  for (int i = 1; i < rows; ++i) {
    // Comparing neighbours is enough to prove the whole order; equal texts give 0 and pass.
    if (Compare(i - 1, i, &m_sort) > 0) {
      m_sort.m_nSortColumn = -1;
      m_header->SetSortArrow(-1, true);
      return;
    }
  }
}

void CSortListCtrl::InitList() {
  setHorizontalHeader(m_header);
  m_header->show();
  m_header->Attach();
  connect(m_header, &QHeaderView::sectionClicked, this, &CSortListCtrl::SortByColumn);
}

void CSortListCtrl::SortByColumn(int nColumn) {
  if (nColumn == m_sort.m_nSortColumn) {
    m_sort.m_bSortAscending = !m_sort.m_bSortAscending;
  } else {
    m_sort.m_bSortAscending = true;
  }
  m_sort.m_nSortColumn = nColumn;
  m_sort.m_pList = this;

  const CWaitCursor wait;
  if (m_pItemModel) {
    std::vector<int> order(static_cast<size_t>(m_pItemModel->rowCount()));
    std::iota(order.begin(), order.end(), 0);
    SortContext* pContext = &m_sort;
    // Only positions move here, so Compare reads an unchanged model throughout. Rows with equal
    // texts keep their earlier order in both directions.
    std::stable_sort(order.begin(), order.end(),
                     [pContext](int a, int b) { return pContext->m_pList->Compare(a, b, pContext) < 0; });
    m_bSortingNow = true;
    ApplySortOrder(order);
    m_bSortingNow = false;
  }
  m_header->SetSortArrow(m_sort.m_nSortColumn, m_sort.m_bSortAscending);
}

void CSortListCtrl::ApplySortOrder(const std::vector<int>& order) {
  if (m_pItemModel) m_pItemModel->ReorderItems(order);
}

int CSortListCtrl::Compare(int nIndex1, int nIndex2, SortContext* pContext) {
  const std::string& t1 = m_pItemModel ? m_pItemModel->ItemText(nIndex1, pContext->m_nSortColumn) : kNoText;
  const std::string& t2 = m_pItemModel ? m_pItemModel->ItemText(nIndex2, pContext->m_nSortColumn) : kNoText;
  long long r = 0;
  if (pContext->m_nSortMode == SORT_INT) {
    // Differences of two clamped numbers still fit; the result is kept inside the int range.
    r = static_cast<long long>(AtoI(t1)) - AtoI(t2);
    // The range is symmetric, so the negated result for a descending sort fits an int too. As
    // numbers "10" follows "9" (r = 1); as texts it comes first (r = -1).
    r = std::clamp(r, static_cast<long long>(-INT_MAX), static_cast<long long>(INT_MAX));
  } else {
    // std::string compares its bytes as unsigned values.
    const int c = t1.compare(t2);
    r = (c > 0) - (c < 0);
  }
  return static_cast<int>(pContext->m_bSortAscending ? r : -r);
}
