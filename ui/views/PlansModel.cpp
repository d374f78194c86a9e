/*
 * Presents the home plans, followed by read-only plans derived from grid rows, as a two-level
 * tree: plans on top, their legs below. Refresh rebuilds the lists the tree is read from, and all
 * lookups go through the position of a top line in them. An edit passes from setData to
 * SetPlanField or SetLegField, which check the text and change a copy of the plan's values.
 * PushValues then puts that copy on the undo stack as a CPlanCommand, whose redo and undo write to
 * the plan list and call Refresh. Times are shown and typed as local times and converted back
 * before they are stored.
 */
#include "ui/views/PlansModel.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>

#include "core/base/TextUtil.h"
#include "core/check/TimetableFacts.h"
#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRowList.h"
#include "core/rows/TimetableRow.h"
#include "core/time/DayTexts.h"
#include "core/time/TimeTexts.h"
#include "core/timetable/RowEditing.h"
#include "core/timetable/TrafficWriter.h"
#include "core/view/OrlentaView.h"
#include "ui/grid/GridMessages.h"

namespace {
QString Text(const std::string& bytes) {
  return CellTextToQString(bytes);
}

// A number as the grid takes it (digits, leading zeros dropped) within the bounds; empty when not.
std::string NumberText(const QString& text, int low, int high) {
  // Surrounding spaces are dropped, and at most nine digits are taken so that toInt can't
  // overflow. For bounds 1 to 100, " 075" gives "75", while "0", "101" and "7a" give an empty
  // string.
  const QString digits = text.trimmed();
  if (digits.isEmpty() || digits.size() > 9) return {};
  for (const QChar c : digits) {
    // isDigit also accepts the digits of other scripts; the comparison with '9' leaves only ASCII
    // ones.
    if (!c.isDigit() || c.unicode() > '9') return {};
  }
  const int n = digits.toInt();
  return n >= low && n <= high ? std::to_string(n) : std::string();
}

// What no field of a plan line can hold: a comma or "//" would end the field or start a comment.
bool BreaksTheLine(const std::string& bytes) {
  // Control characters are refused as well. The cast to unsigned char matters: where char is
  // signed, Cyrillic bytes of Windows-1251 are negative and would count as below 0x20.
  return bytes.find(',') != std::string::npos || bytes.find("//") != std::string::npos ||
         std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}
}  // namespace

// One change of a plan of the list (values, deleted or added) as a step of the undo stack.
class CPlanCommand : public QUndoCommand {
 public:
  // Values swaps m_before and m_after, Delete sets the deleted mark, and Add appends a plan or
  // lifts that mark again.
  enum Kind { Values, Delete, Add };
  CPlanCommand(CPlansModel& model, Kind kind, int plan, PlanValues before, PlanValues after,
               const QString& text)
      : QUndoCommand(text),
        m_model(model),
        m_kind(kind),
        m_nPlan(plan),
        m_before(std::move(before)),
        m_after(std::move(after)) {}
  // QUndoStack::push calls this at once, so the first execution of a change happens here too and
  // not in the code that pushes the command.
  void redo() override {
    CHomePlanList& plans = m_model.m_plans;
    switch (m_kind) {
      case Values:
        plans.SetValues(static_cast<size_t>(m_nPlan), m_after);
        break;
      case Delete:
        plans.SetDeleted(static_cast<size_t>(m_nPlan), true);
        break;
      case Add:
        if (m_nPlan < 0) {
          // Add starts with plan number -1 and keeps the number it gets here. A redo after an undo
          // then revives the same entry instead of appending a second one.
          m_nPlan = static_cast<int>(plans.AddNew(m_after));
        } else {
          plans.SetDeleted(static_cast<size_t>(m_nPlan), false);
        }
        break;
    }
    // The model is reset after each step, so a QModelIndex taken before it must not be used
    // afterwards; KeyAt and IndexOfKey carry a position across.
    m_model.Refresh();
  }
  void undo() override {
    CHomePlanList& plans = m_model.m_plans;
    switch (m_kind) {
      case Values:
        plans.SetValues(static_cast<size_t>(m_nPlan), m_before);
        break;
      case Delete:
        plans.SetDeleted(static_cast<size_t>(m_nPlan), false);
        break;
      case Add:
        // An added plan stays in the list, deleted, so that the indexes of later plans hold.
        plans.SetDeleted(static_cast<size_t>(m_nPlan), true);
        break;
    }
    m_model.Refresh();
  }

 private:
  // The command holds a reference, so the model must outlive the commands on the undo stack.
  CPlansModel& m_model;
  Kind m_kind;
  int m_nPlan;
  PlanValues m_before, m_after;
};

// The plan list, the view and the undo stack are held by reference and must outlive the model.
CPlansModel::CPlansModel(CHomePlanList& plans, COrlentaView& view, QUndoStack& undo, QObject* parent)
    : QAbstractItemModel(parent), m_plans(plans), m_view(view), m_undo(undo) {
  Refresh();
}

// Rebuilds everything between beginResetModel and endResetModel: the undeleted plans, the
// time-order findings and the grid rows' plans. Needed after each change of the plan list, because
// rows and findings are served from these copies.
void CPlansModel::Refresh() {
  beginResetModel();
  m_shown.clear();
  for (size_t i = 0; i < m_plans.Size(); ++i) {
    if (!m_plans.At(i).m_bDeleted) m_shown.push_back(static_cast<int>(i));
  }
  m_orderFindings.clear();
  for (CheckFinding& finding : CheckPlans(m_plans, FactsOfView(m_view))) {
    if (finding.m_kind == FindingKind::TimeOrder) m_orderFindings.push_back(std::move(finding));
  }
  ReadRows();
  endResetModel();
}

// Leaves the list empty when rows are switched off or no row list is set. The grid's item number i
// is kept with the values, since skipped rows make it differ from the position in m_rowPlans.
void CPlansModel::ReadRows() {
  m_rowPlans.clear();
  if (!m_bShowRows || !m_pRows) return;
  for (int i = 0; i < m_pRows->GetItemCount(); ++i) {
    const TimetableRow* row = m_pRows->GetRowAt(i);
    if (!row) continue;
    std::optional<PlanValues> values = RowPlanValues(*row, m_view.m_strAirport);
    // A row the grid marks as unwritable (no installed aircraft) is the grid's to show.
    if (values) m_rowPlans.push_back({i, row->m_strNumber, std::move(*values)});
  }
}

void CPlansModel::SetShowRows(bool show) {
  if (show == m_bShowRows) return;
  m_bShowRows = show;
  Refresh();
}

const PlanValues* CPlansModel::ValuesAtTop(size_t top) const {
  if (top < m_shown.size()) return &m_plans.At(static_cast<size_t>(m_shown[top])).m_values;
  top -= m_shown.size();
  return top < m_rowPlans.size() ? &m_rowPlans[top].m_values : nullptr;
}

// Gives the grid item behind a line or behind one of its legs, and -1 for a plan or an invalid
// index. The test against m_shown comes before the subtraction because size_t would wrap below
// zero.
int CPlansModel::RowAt(const QModelIndex& index) const {
  if (!index.isValid()) return -1;
  const size_t top = index.internalId() == 0 ? static_cast<size_t>(index.row()) : index.internalId() - 1;
  if (top < m_shown.size() || top - m_shown.size() >= m_rowPlans.size()) return -1;
  return m_rowPlans[top - m_shown.size()].m_nItem;
}

// Packs both sorts of top line into one number: a plan is its own number, grid item 0 is -2, item
// 3 is -5, and -1 means nothing. A leg gives the key of its parent line.
int CPlansModel::KeyAt(const QModelIndex& index) const {
  const int plan = PlanAt(index);
  if (plan >= 0) return plan;
  const int row = RowAt(index);
  return row >= 0 ? -2 - row : -1;
}

// Reverses KeyAt and returns column 0 of the top line. The key -1 turns into item -1, which no row
// has, so it gives an invalid index, as does a plan that is deleted.
QModelIndex CPlansModel::IndexOfKey(int key) const {
  if (key >= 0) return IndexOf(key);
  for (size_t i = 0; i < m_rowPlans.size(); ++i) {
    if (m_rowPlans[i].m_nItem == -2 - key) return index(static_cast<int>(m_shown.size() + i), 0);
  }
  return {};
}

// The facts are copied into the returned function, so it doesn't refer to a local that is gone
// when it is called.
ZoneOfCode CPlansModel::Zones() const {
  const TimetableFacts facts = FactsOfView(m_view);
  return [facts](const std::string& code) { return facts.ZoneOf(code); };
}

std::vector<PlanLegTimes> CPlansModel::TimesOf(const PlanValues& values) const {
  return LocalTimesOf(values, Zones());
}

QModelIndex CPlansModel::index(int row, int column, const QModelIndex& parent) const {
  if (column < 0 || column >= PLANS_COLUMNS || row < 0) return {};
  if (!parent.isValid()) {
    return ValuesAtTop(static_cast<size_t>(row)) ? createIndex(row, column, quintptr(0)) : QModelIndex();
  }
  // A leg has no children.
  if (parent.internalId() != 0) return {};
  const PlanValues* values = ValuesAtTop(static_cast<size_t>(parent.row()));
  if (!values || static_cast<size_t>(row) >= values->m_legs.size()) return {};
  return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex CPlansModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == 0) return {};
  return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr(0));
}

int CPlansModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return static_cast<int>(m_shown.size() + m_rowPlans.size());
  // As Qt's tree models do by convention, only column 0 reports children.
  if (parent.internalId() != 0 || parent.column() != 0) return 0;
  const PlanValues* values = ValuesAtTop(static_cast<size_t>(parent.row()));
  return values ? static_cast<int>(values->m_legs.size()) : 0;
}

int CPlansModel::columnCount(const QModelIndex&) const {
  return PLANS_COLUMNS;
}

// For a leg this is the number of the plan it belongs to. Lines that come from the grid give -1,
// which is how callers tell them from plans.
int CPlansModel::PlanAt(const QModelIndex& index) const {
  if (!index.isValid()) return -1;
  const size_t row = index.internalId() == 0 ? static_cast<size_t>(index.row()) : index.internalId() - 1;
  return row < m_shown.size() ? m_shown[row] : -1;
}

int CPlansModel::LegAt(const QModelIndex& index) {
  return index.isValid() && index.internalId() != 0 ? index.row() : -1;
}

// Takes a plan's number in the list, not its line. A negative leg asks for the plan's own line;
// for a leg the parent is built in column 0 and the column applies to the leg. A plan that isn't
// shown gives an invalid index.
QModelIndex CPlansModel::IndexOf(int plan, int leg, int column) const {
  const auto it = std::find(m_shown.begin(), m_shown.end(), plan);
  if (it == m_shown.end()) return {};
  const QModelIndex planIndex = index(static_cast<int>(it - m_shown.begin()), leg < 0 ? column : 0);
  return leg < 0 ? planIndex : index(leg, column, planIndex);
}

QVariant CPlansModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The macro only marks the texts for translation; the translation itself is looked up at each
  // call, so it follows the translator installed then. The section indexes the table directly and
  // must be below PLANS_COLUMNS.
  static const char* const kTitles[PLANS_COLUMNS] = {QT_TRANSLATE_NOOP("PlansModel", "План / перелет"),
                                                     QT_TRANSLATE_NOOP("PlansModel", "ВС / день вылета"),
                                                     QT_TRANSLATE_NOOP("PlansModel", "Борт / вылет"),
                                                     QT_TRANSLATE_NOOP("PlansModel", "Траф % / день прилета"),
                                                     QT_TRANSLATE_NOOP("PlansModel", "Период / прилет"),
                                                     QT_TRANSLATE_NOOP("PlansModel", "Правила / высота"),
                                                     QT_TRANSLATE_NOOP("PlansModel", "Флаг"),
                                                     QT_TRANSLATE_NOOP("PlansModel", "Рейс"),
                                                     QT_TRANSLATE_NOOP("PlansModel", "Маршрут / аэропорт")};
  return QCoreApplication::translate("PlansModel", kTitles[section]);
}

QString CPlansModel::TimeOrderFinding(int plan, int leg) const {
  for (const CheckFinding& finding : m_orderFindings) {
    // A negative leg accepts a finding on any leg, so the plan's line shows the first one found
    // even while its legs are folded away.
    if (finding.m_nPlan == plan && (leg < 0 || finding.m_nLeg == leg))
      return QString::fromStdString(finding.m_strText);
  }
  return {};
}

QVariant CPlansModel::data(const QModelIndex& index, int role) const {
  const int plan = PlanAt(index);
  if (plan < 0) {
    const size_t top = index.internalId() == 0 ? static_cast<size_t>(index.row()) : index.internalId() - 1;
    // This check also catches an invalid index and makes the subtraction below valid, as it proves
    // that the line lies past the shown plans.
    if (RowAt(index) < 0) return {};
    const size_t row = top - m_shown.size();
    if (LegAt(index) < 0) return RowData(row, index.column(), role);
    // A row's legs: shown as the plan's, read only.
    if (role == Qt::ForegroundRole) return QBrush(QColor(90, 90, 90));
    if (role == Qt::EditRole) return {};
    // The plan number -1 stands for no plan, since the time-order findings were gathered for the
    // plans of the list.
    return LegData(m_rowPlans[row].m_values, -1, LegAt(index), index.column(), role);
  }
  const HomePlanEntry& entry = m_plans.At(static_cast<size_t>(plan));
  const int leg = LegAt(index);
  return leg < 0 ? PlanData(entry, plan, index.column(), role)
                 : LegData(entry.m_values, plan, leg, index.column(), role);
}

QVariant CPlansModel::PlanData(const HomePlanEntry& entry, int plan, int column, int role) const {
  const PlanValues& v = entry.m_values;
  const bool notInstalled = !FactsOfView(m_view).TypeOfNumber(v.AircraftNumber());
  const QString order = TimeOrderFinding(plan, -1);
  // A plan with a time-order finding is tinted across all its columns, and the same text takes
  // precedence over the other tooltips.
  if (role == Qt::BackgroundRole && !order.isEmpty()) return QBrush(QColor(255, 214, 214));
  if (role == Qt::FontRole) {
    QFont font;
    font.setBold(true);
    return font;
  }
  if (role == Qt::ToolTipRole) {
    if (!order.isEmpty()) return order;
    if (column == PLANS_COL_FIRST && notInstalled)
      return QCoreApplication::translate(
          "PlansModel", "ВС с этим номером не установлен: план сохраняется как есть, ВС не меняется");
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("PlansModel", "Строка файла"),
                                         QT_TRANSLATE_NOOP("PlansModel", "ВС"),
                                         QT_TRANSLATE_NOOP("PlansModel", "Борт"),
                                         QT_TRANSLATE_NOOP("PlansModel", "Процент трафика"),
                                         QT_TRANSLATE_NOOP("PlansModel", "Период"),
                                         QT_TRANSLATE_NOOP("PlansModel", "Правила полета"),
                                         "",
                                         "",
                                         QT_TRANSLATE_NOOP("PlansModel", "Маршрут")};
    return QCoreApplication::translate("PlansModel", kNames[column]);
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  if (column == PLANS_COL_NAME) {
    // The name column is made up for display and has no value to edit.
    if (role == Qt::EditRole) return {};
    // A plan read from a file shows its line there, with a star once it is changed: "строка 12*".
    return entry.m_source ? QCoreApplication::translate("PlansModel", "строка %1%2")
                                .arg(entry.m_source->m_nLine)
                                .arg(entry.IsChanged() ? "*" : "")
                          : QCoreApplication::translate("PlansModel", "новый план");
  }
  return HeadData(v, column, role);
}

// Shows a grid row's plan in grey italics with a tooltip that sends the user to the grid. The edit
// role stays empty because the values can be changed only there.
QVariant CPlansModel::RowData(size_t row, int column, int role) const {
  const RowPlan& r = m_rowPlans[row];
  if (role == Qt::ForegroundRole) return QBrush(QColor(90, 90, 90));
  if (role == Qt::FontRole) {
    QFont font;
    font.setItalic(true);
    return font;
  }
  if (role == Qt::ToolTipRole)
    return QCoreApplication::translate(
               "PlansModel",
               "Строка таблицы № %1: правится в таблице (Enter или двойной щелчок — перейти к ней)")
        .arg(Text(r.m_strName));
  if (role == Qt::EditRole) return {};
  if (role != Qt::DisplayRole) return {};
  if (column == PLANS_COL_NAME)
    return QCoreApplication::translate("PlansModel", "таблица № %1").arg(Text(r.m_strName));
  return HeadData(r.m_values, column, role);
}

// Shared by plans and grid rows. For the edit role it gives the bare value without the decoration,
// so that an editor starts with text that SetPlanField accepts: "75" rather than "75 %".
QVariant CPlansModel::HeadData(const PlanValues& v, int column, int role) const {
  switch (column) {
    case PLANS_COL_FIRST: {
      if (role == Qt::EditRole) return Text(v.m_strAircraft);
      const auto* type = FactsOfView(m_view).TypeOfNumber(v.AircraftNumber());
      return Text(v.m_strAircraft) + (type ? QStringLiteral(" (%1)").arg(Text(type->first))
                                           : QCoreApplication::translate("PlansModel", " (не установлен)"));
    }
    case PLANS_COL_SECOND:
      return Text(v.m_strTail);
    case PLANS_COL_THIRD:
      return role == Qt::EditRole ? Text(v.m_strPercent) : Text(v.m_strPercent) + QStringLiteral(" %");
    case PLANS_COL_FOURTH:
      return Text(v.m_strPeriod);
    case PLANS_COL_FIFTH:
      return Text(v.m_strRules);
    case PLANS_COL_AIRPORT: {
      if (role == Qt::EditRole || v.m_legs.empty()) return {};
      // A plan is a closed round, so it starts where its last leg ends. Legs to B, C and A read "A
      // – B – C – A".
      QString route = Text(v.m_legs.back().m_strDest);
      for (const PlanLegValues& leg : v.m_legs) route += QStringLiteral(" – ") + Text(leg.m_strDest);
      return route;
    }
    default:
      return {};
  }
}

QVariant CPlansModel::LegData(const PlanValues& values, int plan, int leg, int column, int role) const {
  const PlanLegValues& v = values.m_legs[static_cast<size_t>(leg)];
  const QString order = TimeOrderFinding(plan, leg);
  if (role == Qt::BackgroundRole && !order.isEmpty()) return QBrush(QColor(255, 214, 214));
  if (role == Qt::ToolTipRole) return order.isEmpty() ? QVariant() : QVariant(order);
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  // The whole plan is converted even for one leg.
  const PlanLegTimes times = TimesOf(values)[static_cast<size_t>(leg)];
  // A negative day means that the plan has no weekdays and is shown as an empty cell.
  const auto day = [](int d) { return d < 0 ? QString() : QString::number(d); };
  switch (column) {
    case PLANS_COL_NAME:
      return role == Qt::EditRole
                 ? QVariant()
                 : QVariant(QCoreApplication::translate("PlansModel", "перелет %1").arg(leg + 1));
    case PLANS_COL_FIRST:
      return day(times.m_nDepDay);
    case PLANS_COL_SECOND:
      return QString::fromStdString(FormatGridTime(times.m_dep));
    case PLANS_COL_THIRD:
      return day(times.m_nArrDay);
    case PLANS_COL_FOURTH:
      return QString::fromStdString(FormatGridTime(times.m_arr));
    case PLANS_COL_FIFTH:
      return Text(v.m_strAlt);
    case PLANS_COL_FLAG:
      return Text(v.m_strFlag);
    case PLANS_COL_FLIGHT:
      return Text(v.m_strFlight);
    case PLANS_COL_AIRPORT:
      return Text(v.m_strDest);
    default:
      return {};
  }
}

Qt::ItemFlags CPlansModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const int plan = PlanAt(index);
  // A grid row's plan can be selected but not edited; an index that belongs to neither list gets
  // no flags at all.
  if (plan < 0) return RowAt(index) >= 0 ? base : Qt::NoItemFlags;
  const PlanValues& values = m_plans.At(static_cast<size_t>(plan)).m_values;
  const int column = index.column();
  if (LegAt(index) < 0) {
    // The aircraft of a plan whose aircraft is not installed stays as it is.
    const bool aircraftLocked =
        column == PLANS_COL_FIRST && !FactsOfView(m_view).TypeOfNumber(values.AircraftNumber());
    const bool editable = column >= PLANS_COL_FIRST && column <= PLANS_COL_FIFTH && !aircraftLocked;
    return editable ? base | Qt::ItemIsEditable : base;
  }
  const bool dayColumn = column == PLANS_COL_FIRST || column == PLANS_COL_THIRD;
  // Days can be edited only in a weekly plan, as the other periods carry none. The leg's number is
  // never editable.
  const bool editable = column != PLANS_COL_NAME && (!dayColumn || values.IsWeekly());
  return editable ? base | Qt::ItemIsEditable : base;
}

// Returns false so that a setter can report the reason and leave in one statement, before anything
// has been pushed.
bool CPlansModel::Refuse(const QString& why) {
  emit Refused(why);
  return false;
}

bool CPlansModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Asks flags, so locked cells and grid rows are refused here and the setters can count on a
  // valid plan and an editable column.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  // Plan and leg are taken out of the index first, because a successful change resets the model
  // and makes the index stale. That reset also stands in for a dataChanged signal.
  const int plan = PlanAt(index);
  const int leg = LegAt(index);
  const QString text = value.toString();
  const bool ok =
      leg < 0 ? SetPlanField(plan, index.column(), text) : SetLegField(plan, leg, index.column(), text);
  // An empty reason tells listeners that the last refusal no longer applies.
  if (ok) emit Refused(QString());
  return ok;
}

// Works on a copy: a refused text returns early and leaves the list and the undo stack untouched.
bool CPlansModel::SetPlanField(int plan, int column, const QString& text) {
  PlanValues after = m_plans.At(static_cast<size_t>(plan)).m_values;
  std::string bytes;
  if (!QStringToCellText(text.trimmed(), bytes) || BreaksTheLine(bytes))
    return Refuse(QCoreApplication::translate(
        "PlansModel", "Поле не может содержать запятую, // или знаки вне кодировки Windows-1251"));
  switch (column) {
    case PLANS_COL_FIRST: {
      // The text must be AC in either case, a '#' and a number: "ac#12" splits at position 2 into
      // "ac" and "12". The second check then wants that number among the installed aircraft. What
      // is stored is the text as typed.
      const size_t hash = bytes.find('#');
      if (hash == std::string::npos || !EqualsNoCase(bytes.substr(0, hash), "AC") ||
          NumberText(QString::fromStdString(bytes.substr(hash + 1)), 1, 999999999).empty())
        return Refuse(QCoreApplication::translate("PlansModel", "ВС — номер вида AC#12"));
      if (!FactsOfView(m_view).TypeOfNumber(AtoI(std::string_view(bytes).substr(hash + 1))))
        return Refuse(QCoreApplication::translate("PlansModel", "ВС с этим номером не установлен"));
      after.m_strAircraft = bytes;
      break;
    }
    case PLANS_COL_SECOND:
      if (bytes.empty())
        return Refuse(QCoreApplication::translate("PlansModel", "Борт не может быть пустым"));
      after.m_strTail = bytes;
      break;
    case PLANS_COL_THIRD: {
      QString number = text.trimmed();
      // The sign shown in the cell may be typed back: "75 %" loses the sign here, and NumberText
      // trims the space.
      if (number.endsWith(QLatin1Char('%'))) number.chop(1);
      const std::string percent = NumberText(number, 1, 100);
      if (percent.empty())
        return Refuse(QCoreApplication::translate("PlansModel", "Процент трафика — число от 1 до 100"));
      after.m_strPercent = percent;
      break;
    }
    case PLANS_COL_FOURTH: {
      if (PeriodDayText(bytes).empty())
        return Refuse(
            QCoreApplication::translate("PlansModel", "Период — WEEK, 24Hr, 12Hr, 8Hr, 6Hr или 4Hr"));
      // The times stay as they are shown; a plan made weekly flies on Monday, as far as its times go.
      std::vector<PlanLegTimes> times = TimesOf(after);
      // The local times were read above while the copy still had its old period. The new period is
      // set before they are written back, so SetLocalTimes stores them in its form.
      const bool weekly = PeriodDayText(bytes) == "WEEK";
      after.m_strPeriod = bytes;
      // Day 1 is Monday, since the days count from 0 for Sunday.
      int day = 1;
      for (PlanLegTimes& t : times) {
        if (!weekly) {
          // Periods other than a week have no weekdays, so both days are cleared to -1.
          t.m_nDepDay = t.m_nArrDay = -1;
          continue;
        }
        if (t.m_nDepDay >= 0) break;  // weekly before: its days stay
        t.m_nDepDay = day;
        // An arrival earlier than its departure falls on the next day, and the next leg departs on
        // the day of this arrival. Leaving on day 1 at 23:00 and landing at 01:00 gives arrival
        // day 2, and the next leg leaves on day 2. The remainder turns day 6 into 0.
        day = t.m_nArrDay = t.m_arr < t.m_dep ? (day + 1) % DAYS_PER_WEEK : day;
      }
      SetLocalTimes(after, times, Zones());
      break;
    }
    case PLANS_COL_FIFTH:
      if (!EqualsNoCase(bytes, "IFR") && !EqualsNoCase(bytes, "VFR"))
        return Refuse(QCoreApplication::translate("PlansModel", "Правила — IFR или VFR"));
      after.m_strRules = ToUpperAscii(bytes);
      break;
    default:
      return false;
  }
  PushValues(plan, std::move(after), QCoreApplication::translate("PlansModel", "изменение плана"));
  return true;
}

// Changes one leg in copies of the values and of the plan's local times. The references t and v
// point into those copies, so day and time edits reach the plan only through SetLocalTimes at the
// end, while the other fields are written to v directly.
bool CPlansModel::SetLegField(int plan, int leg, int column, const QString& text) {
  PlanValues after = m_plans.At(static_cast<size_t>(plan)).m_values;
  std::vector<PlanLegTimes> times = TimesOf(after);
  PlanLegTimes& t = times[static_cast<size_t>(leg)];
  PlanLegValues& v = after.m_legs[static_cast<size_t>(leg)];
  std::string bytes;
  if (!QStringToCellText(text.trimmed(), bytes) || BreaksTheLine(bytes))
    return Refuse(QCoreApplication::translate(
        "PlansModel", "Поле не может содержать запятую, // или знаки вне кодировки Windows-1251"));
  // Accepts exactly one digit from 0 to 6 and leaves the day as it was otherwise.
  const auto readDay = [&](int& day) {
    if (bytes.size() != 1 || bytes[0] < '0' || bytes[0] > '6') return false;
    day = bytes[0] - '0';
    return true;
  };
  // Text longer than five characters, the length of "23:59", is refused before parsing; the time
  // changes only if the parse succeeds.
  const auto readTime = [&](DayMinute& time) {
    const std::optional<DayMinute> typed = bytes.size() <= 5 ? ParseTypedTime(bytes) : std::nullopt;
    if (typed) time = *typed;
    return typed.has_value();
  };
  switch (column) {
    case PLANS_COL_FIRST:
      if (!readDay(t.m_nDepDay))
        return Refuse(QCoreApplication::translate("PlansModel", "День — цифра от 0 (воскресенье) до 6"));
      break;
    case PLANS_COL_SECOND:
      if (!readTime(t.m_dep))
        return Refuse(QCoreApplication::translate("PlansModel", "Время — ЧЧ:ММ, от 00:00 до 23:59"));
      break;
    case PLANS_COL_THIRD:
      if (!readDay(t.m_nArrDay))
        return Refuse(QCoreApplication::translate("PlansModel", "День — цифра от 0 (воскресенье) до 6"));
      break;
    case PLANS_COL_FOURTH:
      if (!readTime(t.m_arr))
        return Refuse(QCoreApplication::translate("PlansModel", "Время — ЧЧ:ММ, от 00:00 до 23:59"));
      break;
    case PLANS_COL_FIFTH: {
      // Takes the number in hundreds of feet and drops leading zeros: "0350" is stored as "350",
      // while "9" and "401" are refused.
      const std::string altitude = NumberText(text, 10, 400);
      if (altitude.empty())
        return Refuse(QCoreApplication::translate("PlansModel", "Высота — число от 10 до 400 (сотни футов)"));
      v.m_strAlt = altitude;
      break;
    }
    case PLANS_COL_FLAG:
      if (!EqualsNoCase(bytes, "F") && !EqualsNoCase(bytes, "R"))
        return Refuse(QCoreApplication::translate("PlansModel", "Флаг — F или R"));
      v.m_strFlag = ToUpperAscii(bytes);
      break;
    case PLANS_COL_FLIGHT: {
      // A number with an airline code is tried first. If the text isn't one, it has to be a plain
      // number, so "0012" becomes "12".
      const std::optional<std::string> coded = AirlineFlightText(text.trimmed().toStdString());
      const std::string flight = coded ? *coded : NumberText(text, 1, 99999);
      if (flight.empty())
        return Refuse(QCoreApplication::translate(
            "PlansModel", "Рейс — число от 1 до 99999, можно с кодом авиакомпании впереди (SU1101)"));
      v.m_strFlight = flight;
      break;
    }
    case PLANS_COL_AIRPORT: {
      const std::string code = ToUpperAscii(bytes);
      // The code is put in capitals before the lookup, so lower case input finds the airport too,
      // and the capital form is stored.
      if (!g_AirportTable.Find(code))
        return Refuse(QCoreApplication::translate("PlansModel", "Аэропорт не найден в списке аэропортов"));
      // Its zone is asked for once it is taken; the times stay as they are shown.
      m_view.EnsureTimeZone(code);
      v.m_strDest = code;
      break;
    }
    default:
      return false;
  }
  // Comes after the switch because the conversion must use the leg's new airport. Zones is built
  // afresh here, after EnsureTimeZone, so it reads the facts as they are now. The times read at
  // the start were local under the old airport and keep their clock reading under the new one.
  SetLocalTimes(after, times, Zones());
  PushValues(plan, std::move(after), QCoreApplication::translate("PlansModel", "изменение перелета"));
  return true;
}

// The one way for changed values to reach the list. Equal values push nothing, so retyping the
// same text adds no undo step. The command copies the old values when it is built, before its redo
// overwrites the entry that before refers to.
void CPlansModel::PushValues(int plan, PlanValues after, const QString& what) {
  const PlanValues& before = m_plans.At(static_cast<size_t>(plan)).m_values;
  if (after == before) return;
  m_undo.push(new CPlanCommand(*this, CPlanCommand::Values, plan, before, std::move(after), what));
}

void CPlansModel::AddLegAfter(int plan, int leg) {
  if (plan < 0) return;
  PlanValues after = m_plans.At(static_cast<size_t>(plan)).m_values;
  // Without a valid leg the new one goes to the end.
  if (leg < 0 || static_cast<size_t>(leg) >= after.m_legs.size())
    leg = static_cast<int>(after.m_legs.size()) - 1;
  // The new leg is a copy of the one before it: legs to B and A with leg 0 chosen become B, B, A.
  // The user then edits the copy. Its m_nFrom is reset to -1 so that two legs don't carry the same
  // value.
  PlanLegValues added = after.m_legs[static_cast<size_t>(leg)];
  added.m_nFrom = -1;
  after.m_legs.insert(after.m_legs.begin() + leg + 1, added);
  PushValues(plan, std::move(after), QCoreApplication::translate("PlansModel", "новый перелет"));
}

void CPlansModel::DeleteLeg(int plan, int leg) {
  if (plan < 0 || leg < 0) return;
  PlanValues after = m_plans.At(static_cast<size_t>(plan)).m_values;
  // A plan flies at least there and back.
  if (after.m_legs.size() <= 2) {
    emit Refused(QCoreApplication::translate("PlansModel", "В плане не меньше двух перелетов"));
    return;
  }
  // Later legs move up by one, so a leg number kept from before points to another leg now. The
  // removal is undone as a change of values, since the command holds the whole plan.
  after.m_legs.erase(after.m_legs.begin() + leg);
  PushValues(plan, std::move(after), QCoreApplication::translate("PlansModel", "удаление перелета"));
}

void CPlansModel::CopyPlan(int plan) {
  if (plan < 0) return;
  const PlanValues& values = m_plans.At(static_cast<size_t>(plan)).m_values;
  // The number -1 makes the command append a new plan on its first redo. The command keeps its own
  // copies of the values, so it doesn't depend on the reference into the list that is about to
  // grow.
  m_undo.push(new CPlanCommand(*this, CPlanCommand::Add, -1, values, values,
                               QCoreApplication::translate("PlansModel", "копия плана")));
}

void CPlansModel::DeletePlan(int plan) {
  if (plan < 0) return;
  const PlanValues& values = m_plans.At(static_cast<size_t>(plan)).m_values;
  // Only the deleted mark is set, so the other plans keep their numbers and undo needs just to
  // lift it. The values are passed because the constructor takes them; this kind of command
  // doesn't use them.
  m_undo.push(new CPlanCommand(*this, CPlanCommand::Delete, plan, values, values,
                               QCoreApplication::translate("PlansModel", "удаление плана")));
}
