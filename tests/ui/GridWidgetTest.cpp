// The timetable grid, its header and its in-place editors, driven with key and mouse events, as a
// user drives them (on Qt's offscreen platform; on Windows on the desktop).

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/timetable/RowEditing.h"
#include "core/view/OrlentaView.h"
#include "tests/support/CleanState.h"
#include "tests/support/ScriptedPlatform.h"
#include "ui/grid/EditListCtrl.h"
#include "ui/grid/GridMessages.h"
#include "ui/grid/InPlaceCombo.h"
#include "ui/grid/InPlaceEdit.h"
#include "ui/grid/SortHeaderCtrl.h"
#include "ui/grid/SortListCtrl.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Helpers

// One call of a validation callback as the test saw it.
struct CallbackCall {
  // Record copies both texts, so they stay readable after the CellEditInfo of the call is gone.
  std::string m_strIn;
  std::string m_strOut;
  // Borrowed, not owned: good for comparing with the address of a row that is still in the grid,
  // not for reading once that row may have been deleted.
  TimetableRow* m_pRow;
  int m_nCol;
};
// The callbacks below are free functions with no fixture to write to, so their calls are collected
// in a global. GridTest::SetUp empties it, which is what lets a test expect exactly one entry.
std::vector<CallbackCall> g_calls;
// Item count of the grid under test at each call (shows whether a commit came before a delete).
CGridRowList* g_pCallRows = nullptr;
std::vector<int> g_callItemCounts;

void Record(const CellEditInfo& info) {
  g_calls.push_back({info.m_strIn, info.m_strOut, info.m_pRow, info.m_nCol});
  g_callItemCounts.push_back(g_pCallRows ? g_pCallRows->GetItemCount() : -1);
}

// Accepts every text unchanged.
bool AcceptAll(CellEditInfo* pInfo) {
  // The callback has to fill m_strOut, because that is the text the cell stores. Copying m_strIn
  // makes even a bare "7" acceptable in a time column, which the navigation tests rely on.
  pInfo->m_strOut = pInfo->m_strIn;
  Record(*pInfo);
  return true;
}

// The program's own callback, watched.
bool WatchedValidateCell(CellEditInfo* pInfo) {
  // ValidateCell runs first, so the record holds the text as it rewrote it. Refused calls are
  // recorded as well, which lets a test see the refused text as the last entry.
  const bool bAccepted = ValidateCell(pInfo);
  Record(*pInfo);
  return bAccepted;
}

// Windows-1251 bytes of a UTF-8 text.
std::string Cp1251(const char* utf8) {
  // EXPECT rather than ASSERT, because an ASSERT macro returns without a value and cannot be used
  // in a function that returns a string. A text with no Windows-1251 form fails the test here, and
  // the caller goes on with whatever is in bytes.
  std::string bytes;
  EXPECT_TRUE(Utf8ToCp1251(utf8, bytes)) << utf8;
  return bytes;
}

// A row with the program's cell kinds, plain texts and the callback.
std::unique_ptr<TimetableRow> MakeRow(ValidateCellFn pfnValidate, const std::string& flight = "100") {
  // The table has one text per column. The entries for columns 4, 6 and 7 are placeholders that
  // are overwritten after the loop with the flight number and the two choice lists.
  auto row = std::make_unique<TimetableRow>();
  const char* texts[TIMETABLE_COLUMNS] = {"",     "1234567", "08:00", "09:00", "",     "310", "",   "",
                                          "UUDD", "1234567", "10:00", "11:00", "3832", "320", "100"};
  // Column 0 is left out because the grid fills it with the row number: the first appended row
  // shows "0", the second "1".
  for (int col = 1; col < TIMETABLE_COLUMNS; ++col) {
    row->m_nCellType[col] = CELL_EDIT;
    row->m_cells[col].m_items = {texts[col]};
  }
  row->m_cells[4].m_items = {flight};
  // Columns 6 and 7 are the two drop-downs. The tests that step through cells use these two
  // numbers to decide whether to expect a drop-down or the text field.
  row->m_nCellType[6] = row->m_nCellType[7] = CELL_COMBO;
  row->m_cells[6].m_items = {"A320", "B737"};
  row->m_cells[7].m_items = {"Aeroflot", "S7"};
  // May be null: the model test appends rows without a callback, as it edits no cell.
  row->m_pfnValidate = pfnValidate;
  return row;
}

// The grid messages a window received, in order.
class CMessageRecorder : public QWidget {
 public:
  // Runs parallel to m_params: entry i of both comes from the same message.
  std::vector<int> m_codes;
  std::vector<QObject*> m_params;

 protected:
  // The cast is valid only after the type check, since the event type is the only sign that this
  // is a CGridMessageEvent. Returning true marks the message as handled; other events go on to
  // QWidget, which a shown window needs in order to work.
  bool event(QEvent* pEvent) override {
    if (pEvent->type() == CGridMessageEvent::EventType()) {
      auto* pMessage = static_cast<CGridMessageEvent*>(pEvent);
      m_codes.push_back(pMessage->m_nCode);
      m_params.push_back(pMessage->m_pParam);
      return true;
    }
    return QWidget::event(pEvent);
  }
};

// Shows the window and waits until it is active, so focus changes arrive as they do for a user.
void ShowActive(QWidget& window) {
  // The ASSERT returns from this helper alone, not from its caller. It is called from the
  // fixtures' SetUp, where a fatal failure makes GoogleTest skip the test body, so no test runs on
  // a window that did not become active.
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Moves the mouse over the widget without a button held.
void MoveMouse(QWidget* widget, QPoint pos) {
  // The event is sent straight to the widget and handled before sendEvent returns, so the real
  // pointer's position plays no part. The widget's own and the global position have to agree,
  // hence mapToGlobal.
  QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// Counts the pixels of a colour inside a rectangle of the image.
int CountColour(const QImage& image, const QRect& rect, QRgb colour) {
  // Both ends are included, as QRect's bottom and right are its last row and column: a rectangle
  // of 60 by 10 covers 600 pixels. Points outside the image are skipped, so a rectangle may reach
  // over its edge. The mask drops the alpha byte, so images with and without alpha compare alike.
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
  return n;
}

// The arrows' fill colour (res/arrow_*.png).
constexpr QRgb ARROW_BLUE = 0x2050C8;

// True when the arrow drawn in the rectangle points up: the base of its head (its widest row)
// lies in the lower half of the 16-pixel picture.
bool ArrowPointsUp(const QImage& image, const QRect& rect) {
  // With no blue in the rectangle widestRow stays -1 and the result is false, the same as for an
  // arrow pointing down. Callers therefore check first that an arrow was drawn at all. A widest
  // row at offset 10 gives true, one at offset 5 gives false.
  int widestRow = -1, widest = 0;
  for (int y = rect.top(); y < rect.top() + 16; ++y) {
    const int width = CountColour(image, QRect(rect.left(), y, rect.width(), 1), ARROW_BLUE);
    // The strict comparison keeps the topmost of several equally wide rows.
    if (width > widest) widest = width, widestRow = y - rect.top();
  }
  return widestRow >= 8;
}

// ---------------------------------------------------------------------------------------------
// The grid in a window, with a field outside it that can take the focus.

class GridTest : public ::testing::Test {
 protected:
  // The recorded calls of the previous test are dropped before any grid exists. The window is
  // shown last, when its children have their places, because the tests need an active window for
  // focus changes to reach the field and the grid.
  void SetUp() override {
    g_calls.clear();
    g_callItemCounts.clear();
    m_window.resize(900, 420);
    // The window owns the grid and the outside field as their parent and deletes them with itself,
    // so the fixture holds plain pointers and deletes nothing.
    m_pGrid = new CEditListCtrl(&m_window);
    m_pGrid->setGeometry(0, 0, 880, 380);
    m_pOutside = new QLineEdit(&m_window);
    m_pOutside->setGeometry(0, 390, 200, 24);
    g_pCallRows = &m_pGrid->Rows();
    ShowActive(m_window);
  }
  // The rows belong to a grid that dies with m_window, after TearDown. Clearing the global here
  // keeps a later callback from reading through a stale pointer.
  void TearDown() override { g_pCallRows = nullptr; }

  // Appends n rows made by MakeRow.
  void AddRows(int n, ValidateCellFn pfnValidate = AcceptAll) {
    // The rows are alike except for the number in column 0, so a test that has to tell rows apart
    // by content makes its own with MakeRow and different flight numbers.
    for (int i = 0; i < n; ++i) m_pGrid->AppendRow(MakeRow(pfnValidate));
  }
  // The record of an item.
  TimetableRow& Row(int index) { return *m_pGrid->Rows().GetRowAt(index); }
  // The text of a cell.
  const std::string& Text(int row, int col) { return Row(row).GetCellText(col); }
  // A cell's rectangle in the viewport.
  QRect CellRect(int row, int col) { return m_pGrid->visualRect(m_pGrid->Model().index(row, col)); }
  // Clicks a cell as a user does.
  void ClickCell(int row, int col) {
    // The press goes to the viewport, where the cells are painted, and in its coordinates, so the
    // cell has to be scrolled into view. As with a real click the focus moves too, which is what
    // commits an editor left open elsewhere.
    QTest::mouseClick(m_pGrid->viewport(), Qt::LeftButton, {}, CellRect(row, col).center());
  }
  // Opens the editor of a cell as the grid does after a click.
  void OpenCell(int row, int col) {
    // EditCurrentCell takes no cell as argument, so both parts of the current cell must be set
    // before it. No mouse or key event is sent, which lets a test open a cell whatever its place
    // on the screen.
    m_pGrid->Rows().m_nCurRow = row;
    m_pGrid->m_nCurCol = col;
    m_pGrid->EditCurrentCell();
  }
  // The cell is current with its drop-down open and focused, the text field closed.
  void ExpectDropDownOn(int row, int col) {
    EXPECT_EQ(m_pGrid->Rows().m_nCurRow, row);
    EXPECT_EQ(m_pGrid->m_nCurCol, col);
    EXPECT_FALSE(m_pGrid->m_edit.isVisible());
    // The drop-down is found through the focus instead of the grid's map, so this also proves that
    // it can be typed into. If the focus is elsewhere the cast gives null and the ASSERT leaves
    // the helper before the pointer is used.
    const auto* combo = qobject_cast<CInPlaceCombo*>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isVisible());
  }
  // The text field is open on the cell with a text the cell refused: kept, all selected, marked,
  // the reason in its tool tip; the cell holds what it held.
  void ExpectRefusedOn(int row, int col, const QString& typed, const char* reasonWords) {
    // The focus is not checked here, unlike in ExpectEditorOn, because the helper is also used
    // after the focus was sent to another widget. The cell's stored text is left to the caller,
    // who knows what it was.
    EXPECT_EQ(m_pGrid->Rows().m_nCurRow, row);
    EXPECT_EQ(m_pGrid->m_nCurCol, col);
    const CInPlaceEdit& edit = m_pGrid->m_edit;
    EXPECT_TRUE(edit.isVisible());
    EXPECT_EQ(edit.text(), typed);
    // For an empty refused text both sides are empty, so the check also holds for the empty value
    // tried in column 14.
    EXPECT_EQ(edit.selectedText(), typed);
    EXPECT_TRUE(m_pGrid->HasRefusedText());
    EXPECT_TRUE(edit.toolTip().contains(QString::fromUtf8(reasonWords))) << edit.toolTip().toStdString();
    // The field's usual background is taken to be white; any other base colour counts as the mark.
    EXPECT_NE(edit.palette().color(QPalette::Base), QColor(255, 255, 255));
  }
  // The text editor is open on the cell, showing its stored text, all of it selected.
  void ExpectEditorOn(int row, int col) {
    EXPECT_EQ(m_pGrid->Rows().m_nCurRow, row);
    EXPECT_EQ(m_pGrid->m_nCurCol, col);
    const CInPlaceEdit& edit = m_pGrid->m_edit;
    EXPECT_TRUE(edit.isVisible());
    EXPECT_TRUE(edit.hasFocus());
    // The cell stores Windows-1251 bytes and the field shows Unicode, so the stored text is
    // converted to UTF-8 before the two are compared.
    EXPECT_EQ(edit.text().toStdString(), Cp1251ToUtf8(Text(row, col)));
    EXPECT_EQ(edit.selectedText(), edit.text());
    // The field takes the cell's rectangle less one pixel on the left and one at the bottom.
    // setLeft and setBottom move one edge and leave the opposite one, so a cell at x 100 that is
    // 42 wide and 20 high gives a field at x 101, 41 wide and 19 high, with the same top.
    QRect expected = CellRect(row, col);
    expected.setLeft(expected.left() + 1);
    expected.setBottom(expected.bottom() - 1);
    EXPECT_EQ(edit.geometry(), expected);
  }
  // The drop-down of a column, or null.
  CInPlaceCombo* Combo(int col) {
    // Drop-downs are made when a cell of their column is first opened, so null is a normal answer
    // before that. One object serves all rows of its column, and the grid keeps it in the map
    // afterwards.
    const auto it = m_pGrid->m_mapCombos.find(col);
    return it == m_pGrid->m_mapCombos.end() ? nullptr : it->second;
  }
  // Clicks a column title.
  void ClickTitle(int col) {
    // Section positions are in the coordinates of the header's viewport. The middle of the section
    // is clicked because a press near its edge takes hold of the divider instead of sorting.
    CSortHeaderCtrl* header = m_pGrid->m_header;
    const QPoint centre(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
  }

  QWidget m_window;
  CEditListCtrl* m_pGrid = nullptr;
  QLineEdit* m_pOutside = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Model and columns

TEST(TimetableModelTest, PassesTheModelTesterThroughAppendsDeletesSortsAndEmptying) {
  // Qt's model tester watches the model and logs a warning for each broken rule, such as a row
  // count that does not match the announced change. The test collects these messages and expects
  // none.
  QStringList problems;
  // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture anything.
  // A static variable can be used without a capture and carries the address of the list.
  static QStringList* s_pProblems = nullptr;
  s_pProblems = &problems;
  // The previous handler is put back only after the inner block, so messages logged while the
  // tester and the grid are being destroyed are counted too.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) s_pProblems->append(text);
      });
  {
    CEditListCtrl grid;
    // Declared after the grid, so it is destroyed before the model it watches.
    QAbstractItemModelTester tester(&grid.Model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    for (const char* flight : {"9", "10", "100", "50", "5"}) grid.AppendRow(MakeRow(nullptr, flight));
    // DeleteCurrentRow goes by this index, so row 2, flight 100, is the one removed.
    grid.Rows().m_nCurRow = 2;
    EXPECT_TRUE(grid.DeleteCurrentRow());
    grid.SortByColumn(4);
    grid.SortByColumn(0);
    // Emptying takes two calls in this order, first the records and then the items. The row
    // appended afterwards shows that the model can be filled again.
    grid.FreeAllRows();
    grid.DeleteAllItems();
    grid.AppendRow(MakeRow(nullptr));
    EXPECT_EQ(grid.Model().rowCount(), 1);
    EXPECT_EQ(grid.Model().columnCount(), TIMETABLE_COLUMNS);
  }
  qInstallMessageHandler(previous);
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST_F(GridTest, HasTheFifteenTitledColumnsWithTheirWidthsInTheDialogFont) {
  const struct {
    const char* title;
    int width;
  } columns[] = {{"№", 36},      {"День", 60},   {"Вылет", 42},         {"Прилет", 46},   {"Рейс", 42},
                 {"Высота", 50}, {"Тип ВС", 70}, {"Авиакомпания", 116}, {"Аэропорт", 58}, {"День", 60},
                 {"Вылет", 42},  {"Прилет", 46}, {"Рейс", 42},          {"Высота", 50},   {"Траф %", 46}};
  // A font no wider than the program's dialog font (6-pixel letters) keeps the pixel widths.
  QFont small = m_pGrid->font();
  small.setPixelSize(8);
  m_pGrid->setFont(small);
  ASSERT_EQ(m_pGrid->Model().columnCount(), TIMETABLE_COLUMNS);
  for (int col = 0; col < TIMETABLE_COLUMNS; ++col) {
    EXPECT_EQ(m_pGrid->Model().headerData(col, Qt::Horizontal).toString(),
              QString::fromUtf8(columns[col].title));
    EXPECT_EQ(m_pGrid->columnWidth(col), columns[col].width) << col;
  }
}

// The default widths are a lower bound that larger letters push up. It matters because the field
// stops taking characters at its right edge: in a column too narrow for the font the last digit of
// "23:59" would not get in.
TEST_F(GridTest, AWiderFontWidensTheColumnsSoATimeStillFitsItsCell) {
  AddRows(1, WatchedValidateCell);
  for (int pixels : {11, 16, 24}) {
    QFont font = m_pGrid->font();
    font.setPixelSize(pixels);
    m_pGrid->setFont(font);
    EXPECT_GE(m_pGrid->columnWidth(2), 42) << pixels;
    EXPECT_GE(m_pGrid->columnWidth(7), 116) << pixels;
    OpenCell(0, 2);
    // Opening a cell selects its whole text, so the first key replaces what is there and nothing
    // has to be cleared first.
    QTest::keyClicks(&m_pGrid->m_edit, "23:59");
    EXPECT_EQ(m_pGrid->m_edit.text(), "23:59") << pixels;
    // Moving the focus out of the field is what stores its text; no key is needed.
    m_pOutside->setFocus();
    EXPECT_EQ(Text(0, 2), "23:59") << pixels;
  }
}

TEST_F(GridTest, ShowsTheRecordsBytesDecodedFromWindows1251) {
  AddRows(2);
  // Records hold bytes in the program's code page, so a test that writes to a row directly has to
  // convert the text itself. The cell shows the item at m_nIndex, here the first of the two.
  Row(1).m_cells[7].m_items = {Cp1251("Аэрофлот"), "S7"};
  EXPECT_EQ(m_pGrid->Model().index(1, 7).data().toString(), QString::fromUtf8("Аэрофлот"));
  EXPECT_EQ(m_pGrid->Model().index(1, 0).data().toString(), "1");  // the row number
  EXPECT_EQ(m_pGrid->Model().index(0, 4).data().toString(), "100");
}

// ---------------------------------------------------------------------------------------------
// Editing

TEST_F(GridTest, ClickingATextCellOpensTheFieldAndWhatIsTypedIsStoredOnTheNextClick) {
  AddRows(2);
  ClickCell(0, 4);
  ExpectEditorOn(0, 4);
  EXPECT_EQ(m_pGrid->m_pActiveEditor, &m_pGrid->m_edit);
  EXPECT_EQ(m_pGrid->m_edit.textMargins(), QMargins(5, 0, 3, 0));
  EXPECT_FALSE(m_pGrid->m_edit.hasFrame());
  QTest::keyClicks(&m_pGrid->m_edit, "77");

  // The click takes the focus from the open field, which commits to the cell it was opened on, and
  // only then does the field open on the new cell. That order is why the recorded call names row 0
  // and column 4 although the current cell is already (1, 2) afterwards.
  ClickCell(1, 2);
  EXPECT_EQ(Text(0, 4), "77");
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].m_strIn, "77");
  EXPECT_EQ(g_calls[0].m_pRow, &Row(0));
  EXPECT_EQ(g_calls[0].m_nCol, 4);
  ExpectEditorOn(1, 2);
}

TEST_F(GridTest, AClickThatTookNoFocusStillCommitsTheOpenEditorsAtTheirOwnCells) {
  AddRows(2);
  // Clicks a program makes: the events alone, without the focus change of a real click.
  const auto click = [this](int row, int col) {
    // sendEvent delivers the press without the focus handling that Qt adds for a real click, so
    // the field sees no focus loss. The grid has to commit the open editor by itself when the next
    // cell opens.
    const QPointF pos = CellRect(row, col).center();
    QMouseEvent press(QEvent::MouseButtonPress, pos, m_pGrid->viewport()->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_pGrid->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, m_pGrid->viewport()->mapToGlobal(pos),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_pGrid->viewport(), &release);
  };
  click(0, 3);
  QTest::keyClicks(&m_pGrid->m_edit, "10:00");
  click(1, 7);
  EXPECT_EQ(Text(0, 3), "10:00");
  // If the open text were written to the newly clicked cell, "10:00" would have replaced the
  // airline list here.
  EXPECT_EQ(Row(1).m_cells[7].m_items, (std::vector<std::string>{"Aeroflot", "S7"}));
  // Down moves row 1's choice from entry 0 to entry 1. The next click opens the same drop-down
  // object for row 0, so the grid must store the 1 in row 1 before it loads row 0's choice, or the
  // choice would be lost or end up in the wrong row.
  QTest::keyClick(Combo(7), Qt::Key_Down);
  click(0, 7);
  EXPECT_EQ(Row(1).m_cells[7].m_nIndex, 1);
  EXPECT_EQ(Row(0).m_cells[7].m_nIndex, 0);
  EXPECT_EQ(Combo(7)->currentIndex(), 0);
}

// The cell still becomes the current one, so row commands work after a click on the number; it
// just has no editor. The empty map shows that not even a hidden drop-down was made.
TEST_F(GridTest, ClickingColumnZeroOpensNothing) {
  AddRows(1);
  ClickCell(0, 0);
  EXPECT_FALSE(m_pGrid->m_edit.isVisible());
  EXPECT_TRUE(m_pGrid->m_mapCombos.empty());
  EXPECT_EQ(m_pGrid->m_nCurCol, 0);
}

TEST_F(GridTest, TypedTextIsStoredInWindows1251AndACharacterItCannotHoldIsRefused) {
  const struct {
    // UTF-8, as the source file is written.
    const char* typed;
    std::string stored;  // empty: refused, the old text stays
  } cases[] = {{"Ёж", "\xA8\xE6"}, {"Шереметьево", Cp1251("Шереметьево")}, {"Zürich", ""}, {"abc", "abc"}};
  // One row is used for all cases, so the order of the cases must not matter; the loop takes care
  // of that.
  AddRows(1);
  for (const auto& c : cases) {
    // The cell is reset for each case, so that a refusal, which leaves "UUDD", cannot be mistaken
    // for a text stored by the case before. "Zürich" is refused because Windows-1251 has no byte
    // for ü, while "Ёж" becomes the two bytes A8 E6.
    Row(0).m_cells[8].m_items = {"UUDD"};
    OpenCell(0, 8);
    m_pGrid->m_edit.setText(QString::fromUtf8(c.typed));
    m_pOutside->setFocus();
    EXPECT_EQ(Text(0, 8), c.stored.empty() ? "UUDD" : c.stored) << c.typed;
  }
}

// Tab, Shift+Tab, Enter and the arrows in the text field.
struct NavigationCase {
  // Becomes part of the test's name through the generator of the suite, so it must be unique
  // within the suite and made of letters, digits and underscores.
  const char* name;
  int row, col;  // where the field is open
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int endRow, endCol;  // where it opens next
};

// GoogleTest finds this by the argument's type and prints the name when a case fails; without it
// the message would show the raw bytes of the struct.
void PrintTo(const NavigationCase& c, std::ostream* os) {
  *os << c.name;
}

// Both bases are needed: one gives the grid and its helpers, the other GetParam.
class GridNavigationTest : public GridTest, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(GridNavigationTest, CommitsAndOpensTheNextCell) {
  const NavigationCase& c = GetParam();
  // Three rows make row 2 the last one and row 1 the one with neighbours on both sides. The cases
  // ending in "Stays" use rows 0 and 2.
  AddRows(3);
  OpenCell(c.row, c.col);
  // The "7" replaces the selected text and leaves the caret behind it. Right is therefore at the
  // end of the text at once and leaves the cell with one press, while Left needs a first press to
  // bring the caret from 1 to 0.
  QTest::keyClicks(&m_pGrid->m_edit, "7");
  // Left moves the caret first; at the start of the text it goes on to the previous cell.
  if (c.key == Qt::Key_Left) QTest::keyClick(&m_pGrid->m_edit, c.key, c.modifiers);
  QTest::keyClick(&m_pGrid->m_edit, c.key, c.modifiers);
  // The text is checked in the cell that was left. Where the move has nowhere to go, the same cell
  // opens again and shows the new "7", all selected.
  EXPECT_EQ(Text(c.row, c.col), "7");
  if (c.endCol == 6 || c.endCol == 7)
    ExpectDropDownOn(c.endRow, c.endCol);
  else
    ExpectEditorOn(c.endRow, c.endCol);
}

// Tab and Shift+Tab go on from a drop-down as from a text cell; Esc there keeps the entry.
TEST_F(GridTest, TabAndEscInADropDown) {
  AddRows(2);
  OpenCell(0, 5);
  QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Tab);
  ExpectDropDownOn(0, 6);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ExpectDropDownOn(0, 7);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ExpectEditorOn(0, 8);
  QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Tab, Qt::ShiftModifier);
  ExpectDropDownOn(0, 7);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  ExpectDropDownOn(0, 6);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // After Esc the focus may be on the grid or nowhere; it just must not be on a drop-down. The
  // current cell stays where it was.
  EXPECT_FALSE(QApplication::focusWidget() && qobject_cast<CInPlaceCombo*>(QApplication::focusWidget()));
  EXPECT_EQ(m_pGrid->m_nCurCol, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GridNavigationTest,
    ::testing::Values(NavigationCase{"TabReachesTheDropDowns", 0, 5, Qt::Key_Tab, {}, 0, 6},
                      NavigationCase{"ShiftTabReachesThemBack", 0, 8, Qt::Key_Tab, Qt::ShiftModifier, 0, 7},
                      NavigationCase{"BacktabToo", 0, 8, Qt::Key_Backtab, Qt::ShiftModifier, 0, 7},
                      NavigationCase{"RightAtTheEndIsTab", 0, 4, Qt::Key_Right, {}, 0, 5},
                      NavigationCase{"LeftAtTheStartIsShiftTab", 0, 5, Qt::Key_Left, {}, 0, 4},
                      NavigationCase{"TabAtTheRowEnd", 0, 14, Qt::Key_Tab, {}, 1, 1},
                      NavigationCase{"ShiftTabAtTheRowStart", 1, 1, Qt::Key_Tab, Qt::ShiftModifier, 0, 14},
                      NavigationCase{"TabInTheLastCellStays", 2, 14, Qt::Key_Tab, {}, 2, 14},
                      NavigationCase{"ShiftTabInTheFirstCellStays", 0, 1, Qt::Key_Tab, Qt::ShiftModifier, 0,
                                     1},
                      NavigationCase{"EnterGoesDown", 0, 3, Qt::Key_Return, {}, 1, 3},
                      NavigationCase{"DownGoesDown", 1, 3, Qt::Key_Down, {}, 2, 3},
                      NavigationCase{"UpGoesUp", 1, 3, Qt::Key_Up, {}, 0, 3},
                      NavigationCase{"EnterOnTheLastRowStays", 2, 3, Qt::Key_Enter, Qt::KeypadModifier, 2, 3},
                      NavigationCase{"DownOnTheLastRowStays", 2, 3, Qt::Key_Down, {}, 2, 3},
                      NavigationCase{"UpOnTheFirstRowStays", 0, 3, Qt::Key_Up, {}, 0, 3}),
    [](const ::testing::TestParamInfo<NavigationCase>& info) { return std::string(info.param.name); });

// The parameter is the key pressed after the refused text. Each one would normally commit and move
// on; Right does so because the caret stands behind the last character.
class GridRefusedTextTest : public GridTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(GridRefusedTextTest, KeepsTheRefusedTextInItsCellMarkedUntilEsc) {
  AddRows(3, WatchedValidateCell);
  // The spy has to exist before the text is refused, since it records only signals sent after it
  // was connected.
  QSignalSpy said(m_pGrid, &CEditListCtrl::CellRefused);
  OpenCell(1, 2);
  // "2400" has the four digits of a time, but hour 24 does not exist, so the real callback turns
  // it down.
  QTest::keyClicks(&m_pGrid->m_edit, "2400");
  QTest::keyClick(&m_pGrid->m_edit, GetParam());
  EXPECT_EQ(Text(1, 2), "08:00");
  ExpectRefusedOn(1, 2, QStringLiteral("2400"), "Время: ЧЧ:ММ");
  ASSERT_FALSE(g_calls.empty());
  EXPECT_EQ(g_calls.back().m_strIn, "2400");
  // At least one signal, not exactly one: the same refusal may be announced again when the focus
  // moves.
  ASSERT_GE(said.count(), 1);
  EXPECT_TRUE(said.last().at(0).toString().startsWith(QStringLiteral("Время")));
  // A click on another cell does not leave it either.
  ClickCell(2, 3);
  // Lets queued events run before the state is checked, so that a focus or editor change still
  // waiting cannot slip past the test.
  QApplication::processEvents();
  ExpectRefusedOn(1, 2, QStringLiteral("2400"), "Время");
  // Esc cancels: the cell keeps what it held.
  QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Escape);
  EXPECT_FALSE(m_pGrid->HasRefusedText());
  EXPECT_FALSE(m_pGrid->m_edit.isVisible());
  EXPECT_EQ(Text(1, 2), "08:00");
}

INSTANTIATE_TEST_SUITE_P(Keys, GridRefusedTextTest,
                         ::testing::Values(Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Up,
                                           Qt::Key_Down, Qt::Key_Right));

// Each column says what it takes; the focus leaving for another window keeps the refused text.
TEST_F(GridTest, ARefusedTextSaysWhatTheColumnTakesAndSurvivesTheFocusLeaving) {
  AddRows(2, WatchedValidateCell);
  const struct {
    int col;
    const char* typed;
    const char* words;
  } cases[] = {{1, "8", "Дни: цифры от 1 до 7"},   {4, "abc", "Номер рейса"},
               {5, "5000", "Высота: число от 10"}, {8, "XXXX", "нет в списке аэропортов"},
               {8, "ГГЕЕ", "латинскими буквами"},  {14, "", "Пустое значение"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    OpenCell(0, c.col);
    m_pGrid->m_edit.setText(QString::fromUtf8(c.typed));
    m_pOutside->setFocus();
    QApplication::processEvents();
    ExpectRefusedOn(0, c.col, QString::fromUtf8(c.typed), c.words);
    // Leaves the refused state so that the next case can open its own cell.
    QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Escape);
    EXPECT_FALSE(m_pGrid->HasRefusedText());
  }
}

// What the cell stores is the callback's m_strOut, not the typed text: "0730" goes in and "07:30"
// is stored. The move by Tab then goes on as for any accepted text.
TEST_F(GridTest, AnAcceptedTimeIsStoredInItsNormalForm) {
  AddRows(2, WatchedValidateCell);
  OpenCell(0, 2);
  QTest::keyClicks(&m_pGrid->m_edit, "0730");
  QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Tab);
  EXPECT_EQ(Text(0, 2), "07:30");
  ExpectEditorOn(0, 3);
}

// The program's catalogue and view around one grid, so ValidateCell refills airlines.
class GridCatalogueTest : public GridTest {
 protected:
  // The order matters. The base makes the grid whose rows are registered here, and the catalogue
  // must hold its types before FillAircraftChoices reads it for the two rows.
  void SetUp() override {
    GridTest::SetUp();
    AircraftType airbus;
    // A320 gets two airlines and B737 three. The tests use these counts, 2 and 3, to tell which
    // type's list a row holds.
    airbus.m_variants = {{"A320 SU", Cp1251("Аэрофлот"), 1}, {"A320 FV", Cp1251("Россия"), 2}};
    AircraftType boeing;
    boeing.m_variants = {{"B737 S7", "S7", 3}, {"B737 UT", "UTair", 4}, {"B737 KL", "KLM", 5}};
    g_AircraftCatalogue.Insert("A320", airbus);
    g_AircraftCatalogue.Insert("B737", boeing);
    m_view = std::make_unique<COrlentaView>(m_platform);
    m_registry.Register(TIMETABLE_GRID_KEY, &m_pGrid->Rows());
    m_view->SetFrameRegistry(&m_registry);
    m_view->AttachGridRegistry();
    for (int i = 0; i < 2; ++i) {
      auto row = MakeRow(WatchedValidateCell);
      FillAircraftChoices(*row);
      m_pGrid->AppendRow(std::move(row));
    }
  }
  void TearDown() override {
    // The view was given the address of the registry, which in turn points at the grid's rows, so
    // it goes first, while both still exist.
    m_view.reset();
    GridTest::TearDown();
  }

  CScriptedPlatform m_platform;
  GridRegistry m_registry;
  // Declared last, so it is also destroyed before the platform and the registry it was given.
  std::unique_ptr<COrlentaView> m_view;
};

TEST_F(GridCatalogueTest, ChoosingAnotherTypeRefillsTheAirlinesAndSelectsTheFirst) {
  // Starts on the second airline, so the 0 expected after the refill can come only from the reset.
  Row(0).m_cells[7].m_nIndex = 1;
  ClickCell(0, 6);
  CInPlaceCombo* combo = Combo(6);
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->isVisible());
  EXPECT_TRUE(combo->hasFocus());
  EXPECT_FALSE(combo->view()->isVisible());  // shown closed
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentIndex(), 0);
  // m_pActiveEditor stands for the text field only; it stays null while a drop-down is open.
  EXPECT_EQ(m_pGrid->m_pActiveEditor, nullptr);

  QTest::keyClick(combo, Qt::Key_Down);  // changes the entry without opening the list
  EXPECT_FALSE(combo->view()->isVisible());
  // Enter hides the drop-down, and its loss of focus stores entry 1, B737. The callback then fills
  // the airline list from the catalogue: two entries with the second chosen become S7, UTair and
  // KLM with the first chosen.
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_FALSE(combo->isVisible());
  EXPECT_EQ(Row(0).m_cells[6].m_nIndex, 1);
  EXPECT_EQ(Row(0).m_cells[7].m_items, (std::vector<std::string>{"S7", "UTair", "KLM"}));
  EXPECT_EQ(Row(0).m_cells[7].m_nIndex, 0);
  EXPECT_EQ(Row(1).m_cells[7].m_items.size(), 2u);  // other rows keep theirs
  // Enter on a closed drop-down reports once, through its focus loss, with empty texts.
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].m_nCol, 6);
  EXPECT_EQ(g_calls[0].m_strIn, "");
  EXPECT_EQ(g_calls[0].m_strOut, "");
}

TEST_F(GridCatalogueTest, OneDropDownPerColumnIsReusedForEveryRow) {
  ClickCell(0, 7);
  CInPlaceCombo* first = Combo(7);
  ASSERT_NE(first, nullptr);
  // Row 1 is made a B737 by hand and refilled before the airline index is set, because index 2,
  // KLM, exists only in the list of three.
  Row(1).m_cells[6].m_nIndex = 1;
  FillAircraftChoices(Row(1));
  Row(1).m_cells[7].m_nIndex = 2;
  ClickCell(1, 7);
  EXPECT_EQ(m_pGrid->m_mapCombos.size(), 1u);
  // The same object now shows the other row's list, index and place. Code that holds on to a
  // drop-down must therefore not take it for the editor of one particular row.
  EXPECT_EQ(Combo(7), first);
  EXPECT_EQ(first->count(), 3);
  EXPECT_EQ(first->itemText(0), "S7");
  EXPECT_EQ(first->currentIndex(), 2);
  EXPECT_EQ(first->geometry().top(), CellRect(1, 7).top());
  EXPECT_EQ(first->m_nListRoom, CEditListCtrl::DROPDOWN_ROOM);
  ClickCell(0, 6);
  EXPECT_EQ(m_pGrid->m_mapCombos.size(), 2u);
  EXPECT_NE(Combo(6), first);
}

// The text field and the drop-down are separate widgets, so opening one has to store and hide the
// other. The drop-down must also start on the row's stored choice, entry 1, not on its first
// entry.
TEST_F(GridTest, ClickingADropDownCellShowsItsChoiceAndCommitsTheOpenField) {
  AddRows(1);
  Row(0).m_cells[7].m_nIndex = 1;
  ClickCell(0, 4);
  QTest::keyClicks(&m_pGrid->m_edit, "12");
  ClickCell(0, 7);
  EXPECT_EQ(Text(0, 4), "12");
  EXPECT_FALSE(m_pGrid->m_edit.isVisible());
  ASSERT_NE(Combo(7), nullptr);
  EXPECT_EQ(Combo(7)->currentIndex(), 1);
  EXPECT_EQ(Combo(7)->currentText(), "S7");
}

TEST_F(GridTest, TheOpenedListHasTheRoomOfSixHundredPixels) {
  AddRows(1);
  // Together with the two from MakeRow this makes 102 entries, far more than fit into the room, so
  // the limit decides the height.
  for (int i = 0; i < 100; ++i) Row(0).m_cells[7].m_items.push_back("airline " + std::to_string(i));
  ClickCell(0, 7);
  CInPlaceCombo* combo = Combo(7);
  ASSERT_NE(combo, nullptr);
  combo->showPopup();
  QWidget* popup = combo->view()->window();
  EXPECT_TRUE(popup->isVisible());
  EXPECT_LE(popup->height(), CEditListCtrl::DROPDOWN_ROOM);
  // Integer division rounds down, so whole entries are shown and the list does not exceed the
  // room. In a room of 600 pixels, entries of 16 pixels would give 37 of them, 592 pixels high.
  EXPECT_EQ(combo->maxVisibleItems(), CEditListCtrl::DROPDOWN_ROOM / combo->MeasureItem());
  EXPECT_EQ(combo->view()->visualRect(combo->model()->index(0, 0)).height(), combo->MeasureItem());
  combo->hidePopup();
}

// The window is moved so that the cell has room below it in one case and almost none in the other.
// The list has to touch the cell without covering it and stay on the screen either way.
TEST_F(GridTest, TheOpenedListDropsBelowTheCellOrAboveItWhereTheScreenEnds) {
  AddRows(3);
  for (int i = 0; i < 12; ++i) Row(1).m_cells[7].m_items.push_back("airline " + std::to_string(i));
  // Entry 9 of 14. It is chosen before the list opens, so the list has to bring it into view by
  // itself if it does not show all entries.
  Row(1).m_cells[7].m_nIndex = 9;
  const QRect screen = m_window.screen()->availableGeometry();
  const struct {
    const char* name;
    int windowTop;  // where the grid's window sits on the screen
    bool below;
  } cases[] = {{"room below", screen.top(), true}, {"no room below", screen.bottom() - 80, false}};
  for (const auto& c : cases) {
    m_window.move(screen.left(), c.windowTop);
    QApplication::processEvents();
    ClickCell(1, 7);
    CInPlaceCombo* combo = Combo(7);
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QWidget* popup = combo->view()->window();
    ASSERT_TRUE(popup->isVisible()) << c.name;
    const QRect list = popup->frameGeometry();
    // The popup is a window of its own with screen coordinates, so the cell's rectangle is
    // converted to the same system.
    const QRect cell(combo->mapToGlobal(QPoint(0, 0)), combo->size());
    if (c.below) {
      // QRect's bottom is the last row inside the rectangle, so the first row of a touching list
      // is one further down.
      EXPECT_EQ(list.top(), cell.bottom() + 1) << c.name;
    } else {
      EXPECT_EQ(list.bottom(), cell.top() - 1) << c.name;
    }
    EXPECT_LE(list.height(), CEditListCtrl::DROPDOWN_ROOM) << c.name;
    EXPECT_TRUE(screen.contains(list)) << c.name;
    // The chosen entry is in sight.
    const QRect entry = combo->view()->visualRect(combo->model()->index(9, 0));
    EXPECT_TRUE(combo->view()->viewport()->rect().contains(entry)) << c.name;
    // The list is closed before the window moves, so the next pass opens it at the new place.
    combo->hidePopup();
  }
}

TEST_F(GridTest, DeleteInAnOpenFieldDeletesTextAndTheRowOnlyWhenNoFieldIsOpen) {
  AddRows(3);
  // The frame's Delete key deletes the current row.
  QAction deleteRow(&m_window);
  // Qt offers a key to the focused widget before it runs a shortcut with the same key. The field
  // has to claim Delete at that point; otherwise the action would remove the row while the user
  // edits text.
  deleteRow.setShortcut(Qt::Key_Delete);
  m_window.addAction(&deleteRow);
  QObject::connect(&deleteRow, &QAction::triggered, [this] { m_pGrid->DeleteCurrentRow(); });
  OpenCell(1, 4);
  // From "557", Home and Delete leave "57"; End and Left put the caret between the two digits, and
  // Backspace removes the 5, leaving "7". A key that went astray would give another text or one
  // row less.
  QTest::keyClicks(&m_pGrid->m_edit, "557");
  QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Home);
  QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Delete);
  QTest::keyClick(&m_pGrid->m_edit, Qt::Key_End);
  QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Left);
  QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Backspace);
  EXPECT_EQ(m_pGrid->m_edit.text(), "7");
  EXPECT_EQ(m_pGrid->GetItemCount(), 3);
  EXPECT_TRUE(m_pGrid->m_edit.isVisible());
  // With the field closed Delete is the frame's again.
  QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Return);
  EXPECT_EQ(Text(1, 4), "7");
  m_pGrid->CloseEditors();
  m_pGrid->setFocus();
  QTest::keyClick(m_pGrid, Qt::Key_Delete);
  EXPECT_EQ(m_pGrid->GetItemCount(), 2);
}

TEST_F(GridTest, EmptyingTheGridWithAnOpenEditorLosesNothingAndCrashesNothing) {
  AddRows(2);
  OpenCell(1, 4);
  QTest::keyClicks(&m_pGrid->m_edit, "9");
  // The field is still open on row 1 when the records go. It must not write its text to a row that
  // no longer exists, and it must be hidden when the grid is empty.
  m_pGrid->FreeAllRows();
  m_pGrid->DeleteAllItems();
  EXPECT_FALSE(m_pGrid->m_edit.isVisible());
  EXPECT_EQ(m_pGrid->Model().rowCount(), 0);
  OpenCell(0, 4);  // no such row: nothing opens
  EXPECT_FALSE(m_pGrid->m_edit.isVisible());
}

// ---------------------------------------------------------------------------------------------
// Scrolling, dividers, pointer, repaint, drawing

TEST_F(GridTest, TheFieldCommitsAndHidesBeforeEveryScrollAndDividerDrag) {
  // Enough rows to exceed the grid's height, so the vertical scroll bar has somewhere to go.
  AddRows(60);
  const struct {
    const char* name;
    std::function<void()> act;
  } cases[] = {
      {"wheel",
       [this] {
         // An angle of -120 is one notch of an ordinary wheel, turned towards the user.
         QWheelEvent wheel(QPointF(50, 50), m_pGrid->viewport()->mapToGlobal(QPointF(50, 50)), {}, {0, -120},
                           Qt::NoButton, {}, Qt::NoScrollPhase, false);
         QApplication::sendEvent(m_pGrid->viewport(), &wheel);
       }},
      {"vertical scroll bar",
       [this] { m_pGrid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
      {"horizontal scroll bar",
       [this] { m_pGrid->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
      {"divider drag",
       [this] {
         CSortHeaderCtrl* header = m_pGrid->m_header;
         // The last pixel column of section 2, where a press takes hold of the divider. Press and
         // release happen at the same spot, so the commit must come from the press and not from a
         // change of width.
         const int divider = header->sectionViewportPosition(2) + header->sectionSize(2) - 1;
         QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(divider, header->height() / 2));
         QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(divider, header->height() / 2));
       }},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Back to the top, because the cases before have scrolled the grid.
    m_pGrid->verticalScrollBar()->setValue(0);
    // Each case types another number, so a text left over from an earlier case cannot pass for a
    // commit.
    const std::string typed = std::to_string(++n);
    OpenCell(0, 4);
    QTest::keyClicks(&m_pGrid->m_edit, QString::fromStdString(typed));
    c.act();
    EXPECT_FALSE(m_pGrid->m_edit.isVisible()) << c.name;
    EXPECT_EQ(Text(0, 4), typed) << c.name;
  }
}

TEST_F(GridTest, ThePointerFollowsTheCellTypeAndStaysOutsideTheItems) {
  AddRows(2);
  const struct {
    int row, col;
    Qt::CursorShape shape;
  } cases[] = {{0, 4, Qt::IBeamCursor},
               {1, 6, Qt::PointingHandCursor},
               {0, 0, Qt::ArrowCursor},
               {1, 13, Qt::IBeamCursor}};
  // The order of the cases counts: the last one leaves the text pointer, which the check after the
  // loop expects to find unchanged.
  for (const auto& c : cases) {
    MoveMouse(m_pGrid->viewport(), CellRect(c.row, c.col).center());
    EXPECT_EQ(m_pGrid->viewport()->cursor().shape(), c.shape) << c.row << "," << c.col;
  }
  // Thirty pixels below the last of the two rows there is no item. The grid leaves the pointer as
  // it was there instead of putting back the arrow.
  MoveMouse(m_pGrid->viewport(), QPoint(40, CellRect(1, 0).bottom() + 30));
  EXPECT_EQ(m_pGrid->viewport()->cursor().shape(), Qt::IBeamCursor);  // left as it was
}

// A commit in column 8 only notes that a repaint is due, and opening the next editor carries it
// out. Column 4 with the same text notes nothing, so it is the column that decides.
TEST_F(GridTest, ACommittedAirportRepaintsTheGridWhenTheNextEditorOpens) {
  AddRows(2);
  const struct {
    int col;
    bool pending;
  } cases[] = {{4, false}, {8, true}};
  for (const auto& c : cases) {
    OpenCell(0, c.col);
    QTest::keyClicks(&m_pGrid->m_edit, "UUEE");
    m_pOutside->setFocus();
    EXPECT_EQ(m_pGrid->m_bRepaintPending, c.pending) << c.col;
    OpenCell(1, 2);
    EXPECT_FALSE(m_pGrid->m_bRepaintPending);
  }
}

TEST_F(GridTest, ACellWithoutAnEditorLeavesThePendingRepaintToTheNextEditor) {
  AddRows(1);
  // A cell of this type has no editor at all, so EditCurrentCell ends without opening one. The
  // flag must survive that, or the repaint would be lost.
  Row(0).m_nCellType[3] = CELL_NONE;
  m_pGrid->m_bRepaintPending = true;
  OpenCell(0, 3);
  EXPECT_EQ(m_pGrid->m_pActiveEditor, nullptr);
  EXPECT_FALSE(m_pGrid->m_edit.isVisible());
  EXPECT_TRUE(m_pGrid->m_bRepaintPending);
  OpenCell(0, 4);
  EXPECT_FALSE(m_pGrid->m_bRepaintPending);
}

TEST_F(GridTest, TheCurrentRowIsMarkedWithoutTheSelectionColourAndHasItsFocusRectangle) {
  AddRows(3);
  m_pGrid->setFocus();
  m_pGrid->selectRow(1);
  // Selecting the row and moving Qt's current cell are separate steps. The move has to carry over
  // to the grid's own m_nCurRow and m_nCurCol, which editing and deleting go by.
  m_pGrid->setCurrentIndex(m_pGrid->Model().index(1, 2));
  QApplication::processEvents();
  // The list's current cell is the grid's: the row Delete would remove.
  EXPECT_EQ(m_pGrid->Rows().m_nCurRow, 1);
  EXPECT_EQ(m_pGrid->m_nCurCol, 2);
  const QImage image = m_pGrid->viewport()->grab().toImage();
  const QRect cell = CellRect(1, 9);
  const QRgb base = m_pGrid->palette().color(QPalette::Base).rgb();
  const QRgb highlight = m_pGrid->palette().color(QPalette::Highlight).rgb();
  const QRgb current = CEditListCtrl::CurrentRowColour().rgb();
  // The row is selected, yet its cells must show none of the highlight colour. The margin of two
  // pixels keeps the cell's edges and the focus rectangle out of the count.
  EXPECT_EQ(CountColour(image, cell.adjusted(2, 2, -2, -2), highlight), 0);
  // More pixels than one full line of the cell: the text covers part of the background, so an
  // exact number cannot be expected.
  EXPECT_GT(CountColour(image, cell.adjusted(2, 2, -2, -2), current), cell.width());
  EXPECT_GT(CountColour(image, CellRect(2, 9).adjusted(2, 2, -2, -2), base), cell.width());
  EXPECT_EQ(CountColour(image, CellRect(2, 9).adjusted(2, 2, -2, -2), current), 0);
  // The dotted rectangle runs along the top of the whole row and not along the other rows.
  const QRgb text = m_pGrid->palette().color(QPalette::Text).rgb();
  const QRect rowTop(0, cell.top(), CellRect(1, 14).right(), 1);
  // In a dotted line only some of the pixels have the text colour, so a fifth of the width is
  // asked for. The rectangle starts at 0, which makes the right edge of the last column its width.
  EXPECT_GT(CountColour(image, rowTop, text), rowTop.width() / 5);
  const QRect otherTop(0, CellRect(2, 0).top(), CellRect(2, 14).right(), 1);
  EXPECT_EQ(CountColour(image, otherTop, text), 0);
}

// ---------------------------------------------------------------------------------------------
// Sorting

struct SortCase {
  const char* name;
  std::vector<int> clicks;           // column titles clicked in turn
  // The number a row was given when it was added travels with it. The list therefore shows where
  // each row came from: "9" first means that the tenth row added, flight "0", is now at the top.
  std::vector<std::string> numbers;  // column 0 afterwards, top to bottom
  int arrowColumn;
  bool ascending;
};

void PrintTo(const SortCase& c, std::ostream* os) {
  *os << c.name;
}

class GridSortTest : public GridTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(GridSortTest, SortsByTheClickedColumnAndShowsTheArrowThere) {
  const SortCase& c = GetParam();
  // Chosen so that text order and number order differ. As text the flights run 0, 1, 10, 100, 11,
  // 2, 30, 5, 50, 9, 99, which in row numbers is 9, 8, 1, 2, 5, 6, 7, 4, 3, 0, 10.
  for (const char* flight : {"9", "10", "100", "50", "5", "11", "2", "30", "1", "0", "99"})
    m_pGrid->AppendRow(MakeRow(AcceptAll, flight));
  // Wide enough for the arrow beside the title (columns can be resized freely).
  for (int col = 0; col < TIMETABLE_COLUMNS; ++col) m_pGrid->setColumnWidth(col, 90);
  // A click on another column starts ascending, and a further click on the same one reverses it.
  // Column 0 is compared as integers, so row 10 comes after row 9 and not after row 1.
  for (int col : c.clicks) ClickTitle(col);
  std::vector<std::string> numbers;
  for (int i = 0; i < m_pGrid->GetItemCount(); ++i) numbers.push_back(Text(i, 0));
  EXPECT_EQ(numbers, c.numbers);
  CSortHeaderCtrl* header = m_pGrid->m_header;
  EXPECT_EQ(header->m_nSortColumn, c.arrowColumn);
  EXPECT_EQ(header->m_bSortAscending, c.ascending);

  // The arrow is drawn in the sort column's section only, pointing the sort's way.
  const QImage image = header->grab().toImage();
  for (int col = 0; col < TIMETABLE_COLUMNS; ++col) {
    const QRect section(header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height());
    const int blue = CountColour(image, section, ARROW_BLUE);
    if (col != c.arrowColumn) {
      EXPECT_EQ(blue, 0) << col;
      continue;
    }
    // ArrowPointsUp answers false where there is no arrow, so its presence has to be established
    // before its direction is judged.
    ASSERT_GT(blue, 10) << col;
    EXPECT_EQ(ArrowPointsUp(image, section), c.ascending) << "direction of the arrow";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, GridSortTest,
    ::testing::Values(
        SortCase{"FlightsAsText", {4}, {"9", "8", "1", "2", "5", "6", "7", "4", "3", "0", "10"}, 4, true},
        SortCase{"FlightsAsTextDescending",
                 {4, 4},
                 {"10", "0", "3", "4", "7", "6", "5", "2", "1", "8", "9"},
                 4,
                 false},
        SortCase{
            "NumbersAsIntegers", {4, 0}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 0, true},
        SortCase{"NumbersDescending",
                 {4, 0, 0},
                 {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"},
                 0,
                 false},
        SortCase{"ThirdClickAscendingAgain",
                 {0, 0, 0},
                 {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                 0,
                 true}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

// Row 2 changes from 10 to 40 and then sorts as 40, to the bottom, still carrying its number 2. If
// the sort came first, the row would move to the top as 10 and the rows would end up out of order.
TEST_F(GridTest, AClickOnATitleCommitsTheOpenFieldBeforeSorting) {
  for (const char* flight : {"30", "20", "10"}) m_pGrid->AppendRow(MakeRow(AcceptAll, flight));
  OpenCell(2, 4);
  QTest::keyClicks(&m_pGrid->m_edit, "40");
  ClickTitle(4);
  EXPECT_FALSE(m_pGrid->m_edit.isVisible());
  EXPECT_EQ(Text(0, 4), "20");
  EXPECT_EQ(Text(1, 4), "30");
  EXPECT_EQ(Text(2, 4), "40");
  EXPECT_EQ(Text(2, 0), "2");
}

// A one-column model of plain byte texts for the list on its own.
class CTextModel : public CSortableItemModel {
 public:
  explicit CTextModel(std::vector<std::string> texts) : m_texts(std::move(texts)) {}
  // A valid parent is an item, and items of a flat list have no children, hence 0. Qt's views and
  // model classes expect this.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(m_texts.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // The display text is decoded for the view, while ItemText hands out the raw bytes.
    return CellTextToQString(m_texts[size_t(index.row())]);
  }
  QVariant headerData(int, Qt::Orientation, int role) const override {
    return role == Qt::DisplayRole ? QVariant(m_title) : QVariant();
  }
  // The reference points into m_texts, so it is void once ReorderItems has replaced the vector.
  const std::string& ItemText(int row, int) const override { return m_texts[size_t(row)]; }
  // order[i] is the old row that moves to place i: the texts b, c, a with the order 2, 0, 1 become
  // a, b, c. The reset tells attached views to drop everything they know about the old rows.
  void ReorderItems(const std::vector<int>& order) override {
    beginResetModel();
    std::vector<std::string> sorted;
    for (int i : order) sorted.push_back(m_texts[size_t(i)]);
    m_texts = sorted;
    endResetModel();
  }

  std::vector<std::string> m_texts;
  QString m_title = "Рейс";
};

struct CompareCase {
  const char* name;
  int mode;
  std::vector<const char*> texts;  // UTF-8, stored as Windows-1251
  std::vector<const char*> ascending;
};

void PrintTo(const CompareCase& c, std::ostream* os) {
  *os << c.name;
}

class SortCompareTest : public ::testing::TestWithParam<CompareCase> {};

// In code page order Ё (A8) and ё (B8) come before А (C0), and all capitals from А to Я before the
// small letters, so this is not the alphabet's order. In integer mode "x" counts as 0 and lands
// between "-3" and " 7", whose leading space is skipped.
TEST_P(SortCompareTest, OrdersTheTextsByTheMode) {
  const CompareCase& c = GetParam();
  std::vector<std::string> texts;
  for (const char* text : c.texts) texts.push_back(Cp1251(text));
  CTextModel model(texts);
  CSortListCtrl list;
  list.CreateList();
  list.SetItemModel(&model);
  list.m_sort.m_nSortMode = c.mode;
  // The first call sorts ascending and the second one, on the same column, reverses it. No two
  // texts of a case compare as equal, so the descending result is exactly the ascending one turned
  // round.
  for (bool ascending : {true, false}) {
    list.SortByColumn(0);
    std::vector<std::string> expected;
    for (const char* text : c.ascending) expected.push_back(Cp1251(text));
    if (!ascending) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(model.m_texts, expected) << (ascending ? "ascending" : "descending");
    EXPECT_EQ(list.m_sort.m_bSortAscending, ascending);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SortCompareTest,
    ::testing::Values(CompareCase{"CyrillicInCodePageOrder",
                                  SORT_TEXT,
                                  {"Б", "а", "я", "А", "ё", "Я", "Ё", "б"},
                                  {"Ё", "ё", "А", "Б", "Я", "а", "б", "я"}},
                      CompareCase{
                          "DigitsAsText", SORT_TEXT, {"9", "12", "100", "50"}, {"100", "12", "50", "9"}},
                      CompareCase{"CapitalsFirst", SORT_TEXT, {"b", "B", "a", "A"}, {"A", "B", "a", "b"}},
                      CompareCase{"NumbersLikeAtoi",
                                  SORT_INT,
                                  {"9", "12", "100", "-3", "x", " 7"},
                                  {"-3", "x", " 7", "9", "12", "100"}}),
    [](const ::testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Header drawing

class HeaderDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_list.CreateList();
    m_list.SetItemModel(&m_model);
    m_list.resize(400, 200);
  }
  // The header as drawn, with the sort arrow on column 0 and the section that wide.
  QImage Draw(int width, bool ascending = true) {
    // The section gets the wanted width and the header 50 pixels more, so the section's right edge
    // is inside the picture. grab paints into an image, so the list does not have to be shown.
    m_list.setColumnWidth(0, width);
    m_list.m_header->SetOwnerDrawAll();
    m_list.m_header->SetSortArrow(0, ascending);
    m_list.m_header->resize(width + 50, 24);
    return m_list.m_header->grab().toImage();
  }
  // Width of the four spaces appended to the sort column's title beside the full arrow.
  int metricsSpaces() { return QFontMetrics(m_list.m_header->font()).horizontalAdvance("    "); }
  // Width of the sort column's extended title.
  int TitleWidth() {
    // The title is measured as it is drawn beside the full arrow, with four spaces after it. The
    // arrow needs 16 pixels beyond this width.
    return QFontMetrics(m_list.m_header->font()).horizontalAdvance(m_model.m_title + "    ");
  }

  CTextModel m_model{{"1"}};
  CSortListCtrl m_list;
};

TEST_F(HeaderDrawingTest, TheArrowSitsRightOfTheTitleWhereItFitsAndAboveItOtherwise) {
  const int w = TitleWidth();
  const int titleWidth = QFontMetrics(m_list.m_header->font()).horizontalAdvance(m_model.m_title);
  const struct {
    int width;
    bool full;  // the 16-pixel arrow beside the title, else the narrow one above it
  } cases[] = {{w + 60, true}, {w + 17, true}, {w + 16, true}, {w + 15, false}, {titleWidth + 2, false}};
  for (bool ascending : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.width);
      const QImage image = Draw(c.width, ascending);
      const QRect section(0, 0, c.width, image.height());
      ASSERT_GT(CountColour(image, section, ARROW_BLUE), 0);
      const CSortHeaderCtrl::ItemLayout layout = m_list.m_header->LayoutItem(section, 0);
      EXPECT_EQ(layout.m_bFullArrow, c.full);
      // The title is never cut for the arrow's sake.
      EXPECT_EQ(layout.m_strShown.trimmed(), m_model.m_title);
      // The four trailing spaces are taken off the title's rectangle first, as only an overlap
      // with the letters themselves would matter.
      EXPECT_FALSE(layout.m_rcArrow.intersects(layout.m_rcTitle.adjusted(0, 0, -metricsSpaces(), 0)));
      if (c.full) {
        // x = L + w + (R - L - w - 16) / 2; the arrow picture's blue starts in its fourth column.
        const int x = w + (c.width - w - 16) / 2;
        EXPECT_EQ(CountColour(image, QRect(0, 0, x + 2, image.height()), ARROW_BLUE), 0);
        EXPECT_GT(CountColour(image, QRect(x, 0, 16, 16), ARROW_BLUE), 10);
        EXPECT_EQ(ArrowPointsUp(image, QRect(x, 0, 16, 16)), ascending);
        continue;
      }
      // The narrow arrow lies in the band above the titles, its point up for ascending.
      const int band = CSortHeaderCtrl::ARROW_BAND;
      EXPECT_EQ(CountColour(image, QRect(0, band, c.width, image.height() - band), ARROW_BLUE), 0);
      const QRect arrow = layout.m_rcArrow;
      // An arrow pointing up starts narrow and ends wide, so its top line has fewer blue pixels
      // than its bottom line.
      const int top = CountColour(image, QRect(0, arrow.top(), c.width, 1), ARROW_BLUE);
      const int bottom = CountColour(image, QRect(0, arrow.bottom(), c.width, 1), ARROW_BLUE);
      EXPECT_EQ(top < bottom, ascending) << top << " " << bottom;
    }
  }
}

TEST_F(HeaderDrawingTest, EverySectionIsARaisedPushButton) {
  const QImage image = Draw(100);
  const QPalette palette = m_list.m_header->palette();
  const int middle = image.height() / 2;
  // Looking across the middle line of the button: the light edge is at pixel 0, the dark one at
  // 99, the last pixel of a section 100 wide, and the plain face at pixel 3, before the title
  // begins.
  EXPECT_EQ(image.pixel(0, middle) & 0xFFFFFF, palette.color(QPalette::Light).rgb() & 0xFFFFFF);
  EXPECT_EQ(image.pixel(99, middle) & 0xFFFFFF, palette.color(QPalette::Shadow).rgb() & 0xFFFFFF);
  EXPECT_EQ(image.pixel(3, middle) & 0xFFFFFF, palette.color(QPalette::Button).rgb() & 0xFFFFFF);
}

// ---------------------------------------------------------------------------------------------
// The text field on its own

class InPlaceEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_parent.resize(300, 100);
    // The field is a member, not a heap object, and has the window as its Qt parent, so it has to
    // be gone before the window deletes its children. The declaration order below sees to that.
    ASSERT_TRUE(m_edit.Create(&m_parent, QRect(10, 10, 120, 20), false, false));
    m_pOther = new QLineEdit(&m_parent);
    m_pOther->setGeometry(10, 50, 100, 20);
    ShowActive(m_parent);
  }

  // Stands in for the grid as the parent, so the messages the field sends can be checked without
  // one.
  CMessageRecorder m_parent;
  // Keep it after m_parent: members are destroyed in reverse order, so the field leaves its parent
  // in time and is not deleted a second time.
  CInPlaceEdit m_edit;
  QLineEdit* m_pOther = nullptr;
};

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int message;  // 0: none
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class InPlaceEditKeyTest : public InPlaceEditTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(InPlaceEditKeyTest, SendsTheKeysMessageAndLeavesTheTextAlone) {
  const KeyCase& c = GetParam();
  m_edit.SetData("0730");
  // The caret stands in the middle, and moving it drops the selection SetData made. A key the
  // field wrongly used for editing would then show as a changed text or caret.
  m_edit.setCursorPosition(2);
  QTest::keyClick(&m_edit, c.key, c.modifiers);
  // The whole list is compared, so a second message from the same key would fail the test too.
  EXPECT_EQ(m_parent.m_codes, c.message ? std::vector<int>{c.message} : std::vector<int>{});
  EXPECT_EQ(m_edit.text(), "0730");
  EXPECT_EQ(m_edit.cursorPosition(), 2);
  EXPECT_TRUE(m_edit.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InPlaceEditKeyTest,
    ::testing::Values(KeyCase{"Tab", Qt::Key_Tab, {}, GM_NEXT_CELL},
                      KeyCase{"ShiftTab", Qt::Key_Tab, Qt::ShiftModifier, GM_PREV_CELL},
                      KeyCase{"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, GM_PREV_CELL},
                      KeyCase{"Return", Qt::Key_Return, {}, GM_ENTER},
                      KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, GM_ENTER},
                      KeyCase{"Up", Qt::Key_Up, {}, GM_PREV_ROW},
                      KeyCase{"Down", Qt::Key_Down, {}, GM_NEXT_ROW},
                      KeyCase{"Insert", Qt::Key_Insert, {}, 0},
                      // Shift and Ctrl change nothing but Tab's direction; Ctrl with an arrow goes
                      // to the next cell wherever the caret is.
                      KeyCase{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, GM_NEXT_CELL},
                      KeyCase{"CtrlShiftTab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
                              GM_PREV_CELL},
                      KeyCase{"CtrlRight", Qt::Key_Right, Qt::ControlModifier, GM_NEXT_CELL},
                      KeyCase{"CtrlLeft", Qt::Key_Left, Qt::ControlModifier, GM_PREV_CELL},
                      KeyCase{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, GM_ENTER},
                      KeyCase{"CtrlDown", Qt::Key_Down, Qt::ControlModifier, GM_NEXT_ROW},
                      KeyCase{"CtrlA", Qt::Key_A, Qt::ControlModifier, 0},
                      // With Alt held a key is the system's (menus, window switching): the field
                      // neither moves nor types.
                      KeyCase{"AltLeft", Qt::Key_Left, Qt::AltModifier, 0},
                      KeyCase{"AltDown", Qt::Key_Down, Qt::AltModifier, 0},
                      KeyCase{"AltReturn", Qt::Key_Return, Qt::AltModifier, 0},
                      KeyCase{"AltLetter", Qt::Key_A, Qt::AltModifier, 0},
                      KeyCase{"AltDigit", Qt::Key_5, Qt::AltModifier, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The keys that edit inside the field: caret, selection and Delete; Left at the start and Right at
// the end go on to the neighbouring cell; Esc puts the text back and closes.
TEST_F(InPlaceEditTest, HomeEndArrowsAndDeleteEditTheFieldAndEscCancels) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int caretBefore;
    const char* text;
    int caret;
    int message;
  } cases[] = {
      {"Left", Qt::Key_Left, {}, 2, "0730", 1, 0},
      {"Right", Qt::Key_Right, {}, 2, "0730", 3, 0},
      {"Home", Qt::Key_Home, {}, 2, "0730", 0, 0},
      {"End", Qt::Key_End, {}, 2, "0730", 4, 0},
      {"Delete", Qt::Key_Delete, {}, 2, "070", 2, 0},
      {"ShiftHomeSelects", Qt::Key_Home, Qt::ShiftModifier, 2, "0730", 0, 0},
      {"LeftAtTheStart", Qt::Key_Left, {}, 0, "0730", 0, GM_PREV_CELL},
      {"RightAtTheEnd", Qt::Key_Right, {}, 4, "0730", 4, GM_NEXT_CELL},
  };
  // Left and Right are tried both inside the text and at its ends: from 2 the caret moves to 1 or
  // 3 and nothing is sent, while from 0 or 4 it stays and the message for the neighbouring cell
  // goes out. Delete at 2 removes the 3 and leaves "070".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_parent.m_codes.clear();
    m_edit.SetData("0730");
    m_edit.setCursorPosition(c.caretBefore);
    QTest::keyClick(&m_edit, c.key, c.modifiers);
    EXPECT_EQ(m_edit.text(), c.text);
    EXPECT_EQ(m_edit.cursorPosition(), c.caret);
    EXPECT_EQ(m_parent.m_codes, c.message ? std::vector<int>{c.message} : std::vector<int>{});
  }
  m_parent.m_codes.clear();
  m_edit.SetData("0730");
  // Replaces the whole text, since SetData selected it. Esc brings back the text last given to
  // SetData.
  QTest::keyClicks(&m_edit, "12");
  QTest::keyClick(&m_edit, Qt::Key_Escape);
  EXPECT_EQ(m_edit.text(), "0730");
  EXPECT_FALSE(m_edit.isVisible());
  // One message only: hiding the field also takes its focus away, and that must not add a
  // GM_EDIT_CLOSED, which would stand for a commit.
  EXPECT_EQ(m_parent.m_codes, std::vector<int>{GM_EDIT_CANCELLED});
}

TEST_F(InPlaceEditTest, TypedCharactersAndBackspaceEditAsUsual) {
  m_edit.SetData("");
  QTest::keyClicks(&m_edit, "ab1");
  QTest::keyClick(&m_edit, Qt::Key_Backspace);
  EXPECT_EQ(m_edit.text(), "ab");
  EXPECT_TRUE(m_parent.m_codes.empty());
}

TEST_F(InPlaceEditTest, TypingStopsAtTheRightEdgeOfTheField) {
  m_edit.SetData("");
  // Forty wide letters cannot fit into 120 pixels in any ordinary font. Where exactly typing stops
  // depends on the font, so the test sets only loose limits and compares the width of the text
  // with that of the field.
  QTest::keyClicks(&m_edit, QString(40, 'W'));
  const int typed = static_cast<int>(m_edit.text().size());
  EXPECT_GT(typed, 3);
  EXPECT_LT(typed, 40);
  EXPECT_LE(m_edit.fontMetrics().horizontalAdvance(m_edit.text()), m_edit.width());
}

TEST_F(InPlaceEditTest, LosingTheFocusReportsOnceAndHides) {
  m_edit.SetData("x");
  m_pOther->setFocus();
  // Exactly one message, although the field hides itself as part of closing.
  EXPECT_EQ(m_parent.m_codes, std::vector<int>{GM_EDIT_CLOSED});
  EXPECT_FALSE(m_edit.isVisible());
}

TEST_F(InPlaceEditTest, SetDataShowsTheTextAllSelectedWithTheFocus) {
  const std::string cyrillic = Cp1251("Внуково");
  const struct {
    const char* name;
    std::function<void()> set;
    QString shown;
    const void* data;
  } cases[] = {
      {"text", [&] { m_edit.SetData(cyrillic.c_str()); }, QString::fromUtf8("Внуково"), cyrillic.c_str()},
      {"none", [&] { m_edit.SetData(nullptr); }, QString(), nullptr},
  };
  for (const auto& c : cases) {
    m_pOther->setFocus();
    // The focus change just above has hidden the field, so it has to be shown again before SetData
    // can give it the focus.
    m_edit.show();
    c.set();
    EXPECT_EQ(m_edit.text(), c.shown) << c.name;
    EXPECT_EQ(m_edit.selectedText(), c.shown) << c.name;
    EXPECT_TRUE(m_edit.hasFocus()) << c.name;
    // The field keeps the very pointer it was given, so the bytes have to live at least as long as
    // they are read through m_pData. Null is a legal value and shows as an empty text.
    EXPECT_EQ(m_edit.m_pData, c.data) << c.name;
  }
}

TEST_F(InPlaceEditTest, TheLastBackColourFillsTheField) {
  EXPECT_EQ(m_edit.textMargins(), QMargins(3, 0, 2, 0));  // as created
  m_edit.SetData("");
  m_edit.SetBackColor(QColor(200, 10, 10));
  m_edit.SetBackColor(QColor(10, 200, 10));
  const QImage image = m_edit.grab().toImage();
  // With no text in the field a pixel near the right edge shows plain background. 0x0AC80A is 10,
  // 200, 10, the second colour set.
  EXPECT_EQ(image.pixel(image.width() - 2, image.height() / 2) & 0xFFFFFF, 0x0AC80Au);
  EXPECT_EQ(m_edit.m_crBack, QColor(10, 200, 10));
}

// ---------------------------------------------------------------------------------------------
// The drop-down on its own

class InPlaceComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_parent.resize(300, 200);
    m_pCombo = new CInPlaceCombo(&m_parent);
    m_pCombo->Create(QRect(10, 10, 120, 20), 600);
    // The loop variable is a reference because AddEntry takes an address: it must be that of the
    // string in m_entries, not of a copy that ends with each pass.
    for (const std::string& entry : m_entries) m_pCombo->AddEntry(&entry);
    ShowActive(m_parent);
    m_pCombo->show();
    m_pCombo->setFocus();
  }

  // Declared first and so destroyed last, after the window and the drop-down inside it. The vector
  // must not grow during a test either, since that could move the strings.
  std::vector<std::string> m_entries{"A320", "B737", Cp1251("Ту-154")};
  CMessageRecorder m_parent;
  CInPlaceCombo* m_pCombo = nullptr;
};

TEST_F(InPlaceComboTest, EntriesAreLightYellowAndTheSelectedOneLightGreen) {
  const struct {
    bool selected;
    QRgb colour;
  } cases[] = {{false, qRgb(255, 255, 192)}, {true, qRgb(128, 255, 128)}};
  for (const auto& c : cases) {
    QImage image(60, 10, QImage::Format_RGB32);
    // Blue is neither of the two expected colours, so a pixel that was not painted would be
    // noticed. The corner pixel is used because the text does not reach it.
    image.fill(Qt::blue);
    QPainter painter(&image);
    m_pCombo->DrawItem(&painter, image.rect(), c.selected, &m_entries[0]);
    painter.end();
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, c.colour & 0xFFFFFF);
  }
  QFont small = m_pCombo->font();
  small.setPixelSize(7);
  m_pCombo->setFont(small);
  // An entry is as high as the font, but at least 10 pixels. The tiny font hits that lower limit,
  // the large one goes by its own height.
  EXPECT_EQ(m_pCombo->MeasureItem(), 10);
  QFont large = m_pCombo->font();
  large.setPixelSize(20);
  m_pCombo->setFont(large);
  EXPECT_EQ(m_pCombo->MeasureItem(), m_pCombo->fontMetrics().height());
  EXPECT_GT(m_pCombo->MeasureItem(), 10);
}

TEST_F(InPlaceComboTest, AnEntryIsCentredAndOneTooWideForItsRoomShowsItsStart) {
  const QFont font = m_pCombo->font();
  const QString longText = QString::fromUtf8("Аэрофлот - Российские авиалинии");
  // Half the width of the long text, so it cannot fit. Centred, it would lose its beginning and
  // its end; drawn from the left it keeps the beginning, which tells the airlines apart.
  const int width = QFontMetrics(font).horizontalAdvance(longText) / 2;
  const struct {
    QString text;
    Qt::Alignment alignment;
  } cases[] = {{"A320", Qt::AlignCenter}, {longText, Qt::AlignLeft | Qt::AlignVCenter}};
  for (const auto& c : cases) {
    std::string bytes;
    ASSERT_TRUE(QStringToCellText(c.text, bytes));
    QImage drawn(width, 20, QImage::Format_RGB32);
    QPainter painter(&drawn);
    m_pCombo->DrawItem(&painter, drawn.rect(), false, &bytes);
    painter.end();
    QImage expected(drawn.size(), QImage::Format_RGB32);
    // The expected picture is built with the drop-down's own background, font and text colour, and
    // the two images must agree in every pixel. DrawItem therefore has to paint the background as
    // well, since the other image is not filled beforehand.
    expected.fill(m_pCombo->m_crItemBack);
    QPainter reference(&expected);
    reference.setFont(font);
    reference.setPen(m_pCombo->palette().color(QPalette::Text));
    reference.drawText(expected.rect(), static_cast<int>(c.alignment) | Qt::TextSingleLine, c.text);
    reference.end();
    EXPECT_EQ(drawn, expected) << c.text.toStdString();
  }
}

TEST_F(InPlaceComboTest, AnEmptyDropDownDrawsNoEntries) {
  m_pCombo->clear();
  QImage image(60, 10, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QPainter painter(&image);
  // A null entry draws nothing, not even the background of a selected one, so all 60 times 10
  // pixels stay blue.
  m_pCombo->DrawItem(&painter, image.rect(), true, nullptr);
  painter.end();
  EXPECT_EQ(CountColour(image, image.rect(), qRgb(0, 0, 255)), 600);
}

TEST_F(InPlaceComboTest, TheArrowsChangeTheEntryWithoutOpeningTheList) {
  const struct {
    Qt::Key key;
    int index;  // the entry afterwards
  } cases[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1},
               {Qt::Key_Up, 0},    {Qt::Key_Left, 0},  {Qt::Key_Down, 1}};
  m_pCombo->setCurrentIndex(0);
  // The steps build on each other, starting from entry 0: 1, 2, 2, 1, 0, 0, 1. The repeated 2 and
  // 0 show that the choice stops at either end and does not wrap round.
  for (const auto& c : cases) {
    QTest::keyClick(m_pCombo, c.key);
    EXPECT_EQ(m_pCombo->currentIndex(), c.index) << c.key;
    EXPECT_FALSE(m_pCombo->view()->isVisible()) << c.key;
  }
  EXPECT_TRUE(m_pCombo->isVisible());
  // Unlike in the text field, Left and Right at the ends do not go on to another cell, so the
  // parent hears nothing.
  EXPECT_TRUE(m_parent.m_codes.empty());
}

TEST_F(InPlaceComboTest, AltUpAndAltDownOpenTheList) {
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
    // The middle entry, so a step in either direction would be seen.
    m_pCombo->setCurrentIndex(1);
    QTest::keyClick(m_pCombo, key, Qt::AltModifier);
    EXPECT_TRUE(m_pCombo->view()->isVisible()) << key;
    EXPECT_EQ(m_pCombo->currentIndex(), 1) << key;
    m_pCombo->hidePopup();
    // Closing the list can hide the whole drop-down, so it is shown and focused again for the
    // second key.
    m_pCombo->show();
    m_pCombo->setFocus();
  }
}

TEST_F(InPlaceComboTest, EnterOnTheClosedListHidesAndReportsOnce) {
  QTest::keyClick(m_pCombo, Qt::Key_Return);
  EXPECT_FALSE(m_pCombo->isVisible());
  // Enter hides the drop-down, which also loses the focus by that, yet the parent is told once.
  EXPECT_EQ(m_parent.m_codes, std::vector<int>{GM_COMBO_CLOSED});
  EXPECT_EQ(m_parent.m_params, std::vector<QObject*>{m_pCombo});
}

TEST_F(InPlaceComboTest, AChoiceWithTheMouseInTheOpenListIsReportedTwice) {
  std::vector<int> chosen;
  QObject::connect(m_pCombo, &QComboBox::currentIndexChanged,
                   [&chosen](int index) { chosen.push_back(index); });
  m_pCombo->showPopup();
  QAbstractItemView* list = m_pCombo->view();
  ASSERT_TRUE(list->isVisible());
  const QRect entry = list->visualRect(m_pCombo->model()->index(2, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
  EXPECT_FALSE(m_pCombo->isVisible());
  // Here the parent gets the message twice, so whoever handles GM_COMBO_CLOSED must put up with a
  // second one for the same choice. The index itself changes just once.
  EXPECT_EQ(m_parent.m_codes, (std::vector<int>{GM_COMBO_CLOSED, GM_COMBO_CLOSED}));
  EXPECT_EQ(m_pCombo->currentIndex(), 2);
  EXPECT_EQ(chosen, std::vector<int>{2});
}

// ---------------------------------------------------------------------------------------------
// Choices in the opened list, the current row, the field's width, keys, undo, tool tips

// How a choice is made in the opened list of a drop-down.
enum class ListChoice { Mouse, Enter, Escape };

struct ListChoiceCase {
  const char* name;
  ListChoice how;
  bool stored;  // the entry reached in the list is stored in the cell
};

void PrintTo(const ListChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class GridListChoiceTest : public GridCatalogueTest, public ::testing::WithParamInterface<ListChoiceCase> {};

TEST_P(GridListChoiceTest, AnEntryChosenInTheOpenedListIsStoredAndRefillsTheAirlines) {
  const ListChoiceCase& c = GetParam();
  ClickCell(0, 6);
  CInPlaceCombo* combo = Combo(6);
  ASSERT_NE(combo, nullptr);
  combo->showPopup();  // Qt's own popup list, as a click on the arrow opens it
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(list->isVisible());
  // The popup ignores a release that comes as quickly as a double click after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  switch (c.how) {
    case ListChoice::Mouse: {
      const QRect entry = list->visualRect(combo->model()->index(1, 0));
      // The pointer is first moved onto the entry, as a user's would be, so the list has marked it
      // before the click.
      QTest::mouseMove(list->viewport(), entry.center());
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
      break;
    }
    case ListChoice::Enter:
    case ListChoice::Escape:
      // Down goes from A320 to B737 inside the list. Enter takes that entry; Escape closes the
      // list and the cell keeps A320 and its two airlines.
      QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, c.how == ListChoice::Enter ? Qt::Key_Return : Qt::Key_Escape);
      break;
  }
  QApplication::processEvents();
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(combo->isVisible());
  EXPECT_EQ(Row(0).m_cells[6].m_nIndex, c.stored ? 1 : 0);
  EXPECT_EQ(Row(0).m_cells[7].m_items.size(), c.stored ? 3u : 2u);  // B737 has three airlines
  EXPECT_EQ(m_pGrid->Model().index(0, 6).data().toString(), c.stored ? "B737" : "A320");
  // Only the last call is examined, as a choice may be reported more than once. Escape leads to a
  // call for column 6 as well, so a call alone does not mean that the value changed.
  ASSERT_FALSE(g_calls.empty());
  EXPECT_EQ(g_calls.back().m_nCol, 6);
}

INSTANTIATE_TEST_SUITE_P(Ways, GridListChoiceTest,
                         ::testing::Values(ListChoiceCase{"Mouse", ListChoice::Mouse, true},
                                           ListChoiceCase{"Enter", ListChoice::Enter, true},
                                           ListChoiceCase{"Escape", ListChoice::Escape, false}),
                         [](const ::testing::TestParamInfo<ListChoiceCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GridTest, DeleteAfterASortRemovesTheRowTheUserChose) {
  for (const char* flight : {"30", "10", "20", "50", "40", "60"})
    m_pGrid->AppendRow(MakeRow(AcceptAll, flight));
  ClickCell(4, 4);  // flight 40
  TimetableRow* chosen = &Row(4);
  // Flight 40 moves from row 4 to row 3. The current row has to follow the record and not the
  // position, or Delete would take flight 50, which is at row 4 now.
  ClickTitle(4);  // sorted: 10 20 30 40 50 60
  EXPECT_EQ(m_pGrid->Rows().m_nCurRow, 3);
  // The same address as before the sort: sorting rearranges the records without making new ones.
  EXPECT_EQ(&Row(3), chosen);
  EXPECT_EQ(m_pGrid->currentIndex().row(), 3);
  // The row Delete removes is the one marked.
  QApplication::processEvents();
  const QImage image = m_pGrid->viewport()->grab().toImage();
  const QRgb current = CEditListCtrl::CurrentRowColour().rgb();
  EXPECT_GT(CountColour(image, CellRect(3, 9).adjusted(2, 2, -2, -2), current), 0);
  EXPECT_EQ(CountColour(image, CellRect(4, 9).adjusted(2, 2, -2, -2), current), 0);
  ASSERT_TRUE(m_pGrid->DeleteCurrentRow());
  std::vector<std::string> flights;
  for (int i = 0; i < m_pGrid->GetItemCount(); ++i) flights.push_back(Text(i, 4));
  EXPECT_EQ(flights, (std::vector<std::string>{"10", "20", "30", "50", "60"}));
}

TEST_F(GridTest, TheArrowKeysMoveTheCurrentCellThatDeleteAndEnterUse) {
  AddRows(3);
  ClickCell(0, 4);
  m_pGrid->setFocus();  // the field commits and hides
  // With no editor open the grid handles the arrows itself: from (0, 4) two steps down and one to
  // the right lead to (2, 5).
  QTest::keyClick(m_pGrid, Qt::Key_Down);
  QTest::keyClick(m_pGrid, Qt::Key_Down);
  QTest::keyClick(m_pGrid, Qt::Key_Right);
  EXPECT_EQ(m_pGrid->Rows().m_nCurRow, 2);
  EXPECT_EQ(m_pGrid->m_nCurCol, 5);
}

// A key on the grid with no editor open, and what it opens on the current cell.
struct OpenKeyCase {
  const char* name;
  Qt::Key key;
  int col;
  bool field;  // the text field opens
  bool list;   // the drop-down opens with its list shown
};

void PrintTo(const OpenKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class GridOpenKeyTest : public GridTest, public ::testing::WithParamInterface<OpenKeyCase> {};

TEST_P(GridOpenKeyTest, OpensTheCurrentCellsEditorFromTheKeyboard) {
  const OpenKeyCase& c = GetParam();
  AddRows(2);
  m_pGrid->setFocus();
  // Moves Qt's current cell, as the arrow keys do, and the key then has to open that cell. Row 1
  // is used so that a grid still at row 0 would be caught.
  m_pGrid->setCurrentIndex(m_pGrid->Model().index(1, c.col));
  QTest::keyClick(m_pGrid, c.key);
  EXPECT_EQ(m_pGrid->m_edit.isVisible(), c.field);
  if (c.field) ExpectEditorOn(1, c.col);
  CInPlaceCombo* combo = Combo(c.col);
  // Null, hidden and closed all count as not open, since a cell without a drop-down never gets an
  // object in the map.
  EXPECT_EQ(combo && combo->isVisible() && combo->view()->isVisible(), c.list);
  // The list is a window of its own and is closed before the grid goes.
  if (combo) combo->hidePopup();
  QApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Keys, GridOpenKeyTest,
                         ::testing::Values(OpenKeyCase{"EnterOnText", Qt::Key_Return, 4, true, false},
                                           OpenKeyCase{"F2OnText", Qt::Key_F2, 2, true, false},
                                           OpenKeyCase{"SpaceOnText", Qt::Key_Space, 4, false, false},
                                           OpenKeyCase{"SpaceOnChoice", Qt::Key_Space, 6, false, true},
                                           OpenKeyCase{"F4OnChoice", Qt::Key_F4, 7, false, true},
                                           OpenKeyCase{"EnterOnNumber", Qt::Key_Return, 0, false, false}),
                         [](const ::testing::TestParamInfo<OpenKeyCase>& info) {
                           return std::string(info.param.name);
                         });

// What is typed into a flight number at the column's default width, and what the cell keeps.
struct FlightCase {
  const char* typed;
  const char* stored;
};

TEST_F(GridTest, AFiveDigitFlightNumberCanBeTypedAndNothingTypedIsDropped) {
  AddRows(1, WatchedValidateCell);
  // The order matters, as all cases share one cell: "100000" is refused, so the cell still holds
  // "99999" from the case before it.
  const FlightCase cases[] = {{"12345", "12345"}, {"99999", "99999"}, {"100000", "99999"}, {"5", "5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    OpenCell(0, 4);
    QTest::keyClicks(&m_pGrid->m_edit, c.typed);
    EXPECT_EQ(m_pGrid->m_edit.text().toStdString(), c.typed);  // every character is in the field
    // With a single row Enter cannot move down, so the same cell stays open whether the number was
    // accepted or refused.
    QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Return);
    EXPECT_EQ(Text(0, 4), c.stored);
    // A refused number stays in the field; Esc gives the cell back what it holds.
    if (c.typed != c.stored) {
      EXPECT_EQ(m_pGrid->m_edit.text().toStdString(), c.typed);
      QTest::keyClick(&m_pGrid->m_edit, Qt::Key_Escape);
      EXPECT_FALSE(m_pGrid->HasRefusedText());
    }
    m_pOutside->setFocus();
  }
}

// The arrow on a column title shows only while the rows are in that column's order.
TEST_F(GridTest, TheSortArrowShowsOnlyWhileTheRowsAreInItsOrder) {
  for (const char* flight : {"30", "10", "20"}) m_pGrid->AppendRow(MakeRow(AcceptAll, flight));
  m_pGrid->SortByColumn(4);
  // Queued events are let through before each look at the arrow, in case the grid brings it up to
  // date later than the change itself.
  QApplication::processEvents();
  EXPECT_EQ(m_pGrid->SortArrowColumn(), 4);
  m_pGrid->Undo().Stack().undo();  // the order before the sort
  QApplication::processEvents();
  EXPECT_EQ(m_pGrid->SortArrowColumn(), -1);
  m_pGrid->SortByColumn(4);
  QApplication::processEvents();
  // The sorted rows 10, 20, 30 become 10, 20, 15, so the arrow would no longer tell the truth and
  // has to go.
  ASSERT_TRUE(m_pGrid->CommitCellText(2, 4, "15"));  // out of order now
  QApplication::processEvents();
  EXPECT_EQ(m_pGrid->SortArrowColumn(), -1);
  m_pGrid->SortByColumn(4);
  QApplication::processEvents();
  // The change is in column 1, while the rows are sorted by column 4, so their order still holds
  // and the arrow stays.
  ASSERT_TRUE(m_pGrid->CommitCellText(0, 1, "1"));  // another column: still in order
  QApplication::processEvents();
  EXPECT_EQ(m_pGrid->SortArrowColumn(), 4);
  m_pGrid->FreeAllRows();
  m_pGrid->DeleteAllItems();
  EXPECT_EQ(m_pGrid->SortArrowColumn(), -1);
}

TEST_F(GridTest, UndoAndRedoTakeBackEveryEditInsertDeleteAndSortInTurn) {
  for (const char* flight : {"30", "10", "20"}) m_pGrid->AppendRow(MakeRow(AcceptAll, flight));
  QUndoStack& stack = m_pGrid->Undo().Stack();
  // Appending the three rows can be undone too, so the stack is emptied to count just the five
  // steps that follow.
  stack.clear();
  // Writes each row as its flight and its number, for example "30#0", so that a row can be
  // followed through edits and moves.
  const auto flights = [this] {
    std::vector<std::string> out;
    for (int i = 0; i < m_pGrid->GetItemCount(); ++i) out.push_back(Text(i, 4) + "#" + Text(i, 0));
    return out;
  };
  const auto before = flights();
  // An edit, a drop-down choice, an added row, a deleted row and a sort.
  OpenCell(0, 4);
  QTest::keyClicks(&m_pGrid->m_edit, "35");
  m_pOutside->setFocus();
  Row(1).m_cells[7].m_nIndex = 0;
  ClickCell(1, 7);
  QTest::keyClick(Combo(7), Qt::Key_Down);
  QTest::keyClick(Combo(7), Qt::Key_Return);
  m_pGrid->AppendRow(MakeRow(AcceptAll, "40"));
  m_pGrid->Rows().m_nCurRow = 1;
  // Removes flight 10 from row 1, in the middle, so that undoing it has to find the right place
  // and not just add the row at the end.
  ASSERT_TRUE(m_pGrid->DeleteCurrentRow());
  ClickTitle(4);
  const auto after = flights();
  EXPECT_EQ(after, (std::vector<std::string>{"20#2", "35#0", "40#3"}));
  ASSERT_EQ(stack.count(), 5);

  // Entry i is the state after i + 1 undos. The entries for the added row and for the airline look
  // the same, because the texts compared do not include the airline; that step is checked by its
  // index in the loop.
  const std::vector<std::vector<std::string>> steps = {
      {"35#0", "20#2", "40#3"},          // the sort undone
      {"35#0", "10#1", "20#2", "40#3"},  // the delete undone: row 1 is back in its place
      {"35#0", "10#1", "20#2"},          // the added row goes
      {"35#0", "10#1", "20#2"},          // the airline choice
      before,                            // the edit
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    stack.undo();
    EXPECT_EQ(flights(), steps[i]) << "undo " << i;
    if (i == 3) {
      EXPECT_EQ(Row(1).m_cells[7].m_nIndex, 0);
    }
  }
  EXPECT_FALSE(stack.canUndo());
  // The cleared stack counts as unchanged at its start, so undoing everything also means there is
  // nothing to save.
  EXPECT_TRUE(stack.isClean());
  // Goes back through the same states: i runs from 4 down to 1, and after each redo the grid must
  // equal steps[i - 1]. The fifth redo, the sort, has no entry in the table and is compared with
  // after.
  for (size_t i = steps.size(); i-- > 1;) {
    stack.redo();
    EXPECT_EQ(flights(), steps[i - 1]) << "redo " << i;
    if (i == 3) {
      EXPECT_EQ(Row(1).m_cells[7].m_nIndex, 1);
    }
  }
  stack.redo();
  EXPECT_EQ(flights(), after);
  // Emptying the grid (New, Load) forgets them all.
  m_pGrid->FreeAllRows();
  m_pGrid->DeleteAllItems();
  EXPECT_EQ(stack.count(), 0);
}

TEST_F(GridTest, EveryColumnShowsItsSortArrowWithItsWholeTitleAtTheDefaultWidths) {
  AddRows(2);
  // Wide enough to show every column at its default width.
  m_window.resize(m_pGrid->horizontalHeader()->length() + 60, 420);
  m_pGrid->setGeometry(0, 0, m_pGrid->horizontalHeader()->length() + 40, 380);
  QApplication::processEvents();
  CSortHeaderCtrl* header = m_pGrid->m_header;
  for (int col = 0; col < TIMETABLE_COLUMNS; ++col) {
    SCOPED_TRACE(col);
    for (bool ascending : {true, false}) {
      header->SetSortArrow(col, ascending);
      const QImage image = header->grab().toImage();
      const QRect section(header->sectionViewportPosition(col), 0, header->sectionSize(col),
                          header->height());
      EXPECT_GT(CountColour(image, section, ARROW_BLUE), 0);
      const CSortHeaderCtrl::ItemLayout layout = header->LayoutItem(section, col);
      EXPECT_EQ(layout.m_strShown.trimmed(), m_pGrid->Model().headerData(col, Qt::Horizontal).toString());
      // Even in the narrowest column neither the title nor the arrow may be cut, whichever of the
      // two layouts is used.
      EXPECT_TRUE(section.contains(layout.m_rcArrow));
    }
  }
}

TEST_F(GridTest, AClippedNameShowsWholeInATipAndADoubleClickOnTheDividerFitsTheColumn) {
  AddRows(2);
  const QString name = QString::fromUtf8("Аэрофлот - Российские авиалинии");
  Row(0).m_cells[7].m_items = {Cp1251("Аэрофлот - Российские авиалинии")};
  const auto tipAt = [this](int row, int col) {
    // A tip can stay on the screen for a moment after hideText, so the helper waits until it is
    // gone. Otherwise the tip of the cell before could be taken for this one's.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QPoint pos = CellRect(row, col).center();
    QHelpEvent help(QEvent::ToolTip, pos, m_pGrid->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(m_pGrid->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tipAt(0, 7), name);
  EXPECT_EQ(tipAt(1, 7), QString());  // "Aeroflot" fits its cell
  QToolTip::hideText();

  CSortHeaderCtrl* header = m_pGrid->m_header;
  // The last pixel column of section 7, where a double click means the divider and not the title.
  const int edge = header->sectionViewportPosition(7) + header->sectionSize(7) - 1;
  QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(edge, header->height() / 2));
  // The column now holds the whole name with at least 6 pixels to spare, so the same cell has no
  // tip any more.
  EXPECT_GE(m_pGrid->columnWidth(7), m_pGrid->fontMetrics().horizontalAdvance(name) + 6);
  EXPECT_EQ(tipAt(0, 7), QString());
  EXPECT_EQ(header->m_nSortColumn, -1);  // the double click sorted nothing
}

}  // namespace

int main(int argc, char** argv) {
  // Off screen unless told otherwise, also when the test list is read at build time, outside
  // CTest's environment. Not on Windows: Qt's offscreen platform there has no fonts and never
  // activates a window, so the tests take the desktop (wine hands no QT_ variable to a program).
#ifndef _WIN32
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  // The application object has to exist before any test makes a widget, and the platform variable
  // has to be set before this line, since Qt reads it here. Qt takes its own arguments out of argv
  // first and GoogleTest then gets the rest.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Has to come before the tests run.
  InstallCleanState();
  return RUN_ALL_TESTS();
}
