// The main window as the user meets it: start-up, title, menus, toolbar, status bar, grid panel,
// legend, enable states, the command boundary and closing.

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>

#include "core/rows/GridRegistry.h"
#include "core/view/OrlentaView.h"
#include "tests/e2e/ShellFixture.h"
#include "ui/grid/EditListCtrl.h"
#include "ui/shell/LegendView.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/OrlentaApp.h"
#include "ui/shell/ViewDialogBar.h"
#include "ui/views/TimetableTools.h"

namespace {

// No top-level main window exists.
bool NoMainWindow() {
  // Qt's list holds hidden top-level widgets as well as shown ones, so a window that was built but
  // not yet shown also makes this return false. A failed start must leave no main window object,
  // not just no visible one.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(widget)) return false;
  }
  return true;
}

// The texts of a menu's items, "-" for a separator.
std::vector<std::string> MenuItems(QMenu* menu) {
  // The texts are taken raw: the ampersand of the mnemonic and the tab with the key name after it
  // stay in, so an expected list has to spell them out, as in "&Файл" or "\tCtrl+N". A submenu
  // counts as one item, its own title, and its entries are not listed.
  std::vector<std::string> items;
  for (QAction* action : menu->actions())
    items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  return items;
}

using MainFrameTest = ShellTest;

TEST_F(MainFrameTest, EachMissingStartupFileIsNamedInTheMessage) {
  // One file is taken away in each round while the others are written afresh, so the message can
  // be tied to that file alone.
  for (const char* file : {"airports.txt", "gmttime.dat", "aircraft.txt"}) {
    SCOPED_TRACE(file);
    SetUp();
    // A new platform starts with no recorded calls. Without this the second round would count the
    // first round's message too, and the check for exactly one message would fail.
    m_platform = CShellPlatform();
    WriteStartupFiles();
    std::filesystem::remove(file);
    EXPECT_FALSE(Start());
    EXPECT_TRUE(NoMainWindow());
    const auto messages = m_platform.CallsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(file), std::string::npos) << messages[0];
    // This round's program is destroyed before the next round sets up its files and starts
    // another.
    m_pApp.reset();
  }
}

TEST_F(MainFrameTest, CleanStartOpensTheMaximisedWindowWithoutAnyDialog) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  EXPECT_EQ(frame.windowTitle().toStdString(), "Airport - Orlenta");
  EXPECT_TRUE(frame.isVisible());
  // The window state is a set of flags that can hold others, such as the active one, beside the
  // maximised one, so the bit is tested rather than the whole value compared.
  EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(m_platform.m_calls.empty());
  // Both sides are pointers to the same rows object. A row added through the registry under this
  // key is therefore a row of the window's grid, which the close test below depends on.
  EXPECT_EQ(frame.Registry().Find(TIMETABLE_GRID_KEY), frame.GridPanel()->GridRows());
  EXPECT_EQ(frame.GridPanel()->GridRows()->GetItemCount(), 0);
}

TEST_F(MainFrameTest, FileOnTheCommandLineNamesTheDocumentAndIsNotRead) {
  WriteStartupFiles();
  // The folder part is there to show that the title takes the file name only:
  // "plans/never-there.txt" becomes "never-there.txt". As the path does not exist, an attempt to
  // read it would show up as a recorded call.
  ASSERT_TRUE(Start({"plans/never-there.txt"}));
  EXPECT_EQ(Frame().windowTitle().toStdString(), "never-there.txt - Orlenta");
  EXPECT_FALSE(std::filesystem::exists("plans"));
  EXPECT_TRUE(m_platform.m_calls.empty());
}

// Started where there is no timetable.ini (the unpacked zip), the program offers the user's copy of
// its demo data: Yes copies it once (never over the user's files) and starts there; No starts where
// it is, which then fails as before.
TEST_F(MainFrameTest, WithoutSettingsTheProgramOffersACopyOfItsDemoData) {
  const std::filesystem::path documents = m_dir.Path() / "Documents";
  std::filesystem::create_directories(documents / "Orlenta");
  // A file of the user's own with the same name as one in the demo data. Its bytes are compared
  // after the copy, which shows that the copy fills in what is missing and leaves this one alone.
  WriteFileBytes((documents / "Orlenta" / "flightplans.txt").string(), "// mine\r\n");
  std::filesystem::create_directory(m_dir.Path() / "unpacked");
  // The working directory decides whether the offer is made. This new folder is empty, so there is
  // no timetable.ini in it.
  std::filesystem::current_path(m_dir.Path() / "unpacked");
  // These are declared before app and so outlive it: Qt's application object needs argc and argv
  // to stay valid for as long as it exists.
  int argc = 1;
  char name[] = "orlenta";
  char* argv[] = {name, nullptr};
  // The program object is built here and not through Start, because the offer is called by itself,
  // with no window opened and no start-up files read.
  COrlentaApp app(argc, argv);
  app.SetBundledDemo(QStringLiteral(ORLENTA_DEMO_DIR), QString::fromStdString(documents.string()));
  m_platform.m_yesNoAnswers = {false};
  // A No returns false and must leave the documents folder as it was; the missing timetable.ini
  // shows that no copy was begun.
  EXPECT_FALSE(app.OfferDemoFolder(m_platform));
  EXPECT_FALSE(std::filesystem::exists(documents / "Orlenta" / "timetable.ini"));
  // Assigning the list replaces it, so the next question gets Yes whatever is left from the first
  // call.
  m_platform.m_yesNoAnswers = {true};
  EXPECT_TRUE(app.OfferDemoFolder(m_platform));
  EXPECT_TRUE(std::filesystem::exists(documents / "Orlenta" / "timetable.ini"));
  EXPECT_TRUE(std::filesystem::exists(documents / "Orlenta" / "Aircraft"));
  EXPECT_EQ(ReadFileBytes((documents / "Orlenta" / "flightplans.txt").string()), "// mine\r\n");
  // The two paths are compared as places in the file system, not as strings. A temporary directory
  // reached through a symbolic link would give different strings for the same folder.
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), documents / "Orlenta"));
  const auto questions = m_platform.CallsOf("yesno");
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_NE(questions[0].find("нет файла настроек timetable.ini"), std::string::npos) << questions[0];
  // Where timetable.ini is, nothing is asked.
  EXPECT_FALSE(app.OfferDemoFolder(m_platform));
  // The count stays at 2 because the Yes moved the process into Documents/Orlenta, which now has a
  // timetable.ini. False from the offer thus covers two cases: the user declined, or there was
  // nothing to offer.
  EXPECT_EQ(m_platform.CallsOf("yesno").size(), 2u);
}

// Qt's own texts (the file dialog's labels and columns, the standard buttons) are Russian wherever
// Qt's Russian translation is installed, whatever the desktop's language.
TEST_F(MainFrameTest, QtsOwnTextsAreRussian) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm")))
    GTEST_SKIP() << "Qt's Russian translation is not installed";
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  // Qt looks a text up by its context together with the source text, so each pair names the class
  // the text belongs to. The same word under another context would be a different entry.
  for (const auto& [context, text] :
       {std::pair{"QFileDialog", "Look in:"}, std::pair{"QFileSystemModel", "Name"},
        std::pair{"QFileSystemModel", "Size"}, std::pair{"QPlatformTheme", "Cancel"}}) {
    const QString translated = QCoreApplication::translate(context, text);
    // When no translation is found, translate gives back the source text. A result that differs
    // from it therefore proves that the translator is installed and knows the entry, without tying
    // the test to the exact Russian wording.
    EXPECT_NE(translated, QString::fromLatin1(text)) << context << " " << text;
  }
}

TEST_F(MainFrameTest, MenusHoldTheItemsKeysAndSeparators) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  const auto& menus = Frame().Menus();
  // A fatal check, since the loop below indexes menus with the positions of the expected list and
  // would read past the end if there were fewer.
  ASSERT_EQ(menus.size(), 4u);
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"&Файл",
       {"&Новое расписание \tCtrl+N", "&Загрузить расписание \tCtrl+O", "&Сохранить расписание \tCtrl+S",
        "Сохр&анить расписание как... \tCtrl+Shift+S", "&Добавить расписание к...",
        "&Сменить директорию \tCtrl+C", "-", "&Декомпилировать BGL \tCtrl+D", "&Компилировать BGL \tCtrl+K",
        "-", "&Последние файлы", "-", "Вы&ход \tCtrl+Q"}},
      {"&Редактировать",
       {"&Отменить \tCtrl+Z", "&Повторить \tCtrl+Y", "-", "&Добавить строку \tInsert",
        "&Удалить строку \tDelete", "-", "&Проверить расписание", "&Рассчитать время прилета"}},
      {"&Вид",
       {"&Тоолбар", "Ст&рока состояния", "&Условные обозначения", "-", "&Замечания проверки", "&Неделя",
        "&Планы", "-", "&Язык / Language"}},
      {"&Помощь", {"&Зачем это нужно?", "&О программе..."}},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(menus[i]->title().toStdString(), expected[i].first);
    EXPECT_EQ(MenuItems(menus[i]), expected[i].second);
  }
  // The key shown in a menu title is part of its text, while the key that works is the action's
  // shortcut, so the two are checked apart. A changed key has to be changed in both lists. The
  // empty sequence at the end checks that appending has no key at all.
  const std::vector<std::pair<int, QKeySequence>> keys = {
      {ID_NEW_TIMETABLE, QKeySequence(Qt::CTRL | Qt::Key_N)},
      {ID_FILE_OPEN, QKeySequence(Qt::CTRL | Qt::Key_O)},
      {ID_FILE_SAVE, QKeySequence(Qt::CTRL | Qt::Key_S)},
      {ID_FILE_SAVE_AS, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {ID_CHANGE_DIRECTORY, QKeySequence(Qt::CTRL | Qt::Key_C)},
      {ID_DECOMPILE, QKeySequence(Qt::CTRL | Qt::Key_D)},
      {ID_COMPILE, QKeySequence(Qt::CTRL | Qt::Key_K)},
      {ID_ADD_ROW, QKeySequence(Qt::Key_Insert)},
      {ID_DELETE_ROW, QKeySequence(Qt::Key_Delete)},
      {ID_EDIT_UNDO, QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {ID_EDIT_REDO, QKeySequence(Qt::CTRL | Qt::Key_Y)},
      {ID_APPEND_TIMETABLE, QKeySequence()},
  };
  for (const auto& [id, key] : keys) EXPECT_EQ(Frame().Action(id)->shortcut(), key) << id;
}

TEST_F(MainFrameTest, ToolbarHasItsButtonsInOrderWithTheirPrompts) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  // The bar is reduced to a list of numbers: a button gives the command id stored in its action's
  // data, a separator gives 0. One comparison then covers the order, the grouping and any surplus
  // or lacking button.
  std::vector<int> order;
  for (QAction* action : Frame().ToolBar()->actions())
    order.push_back(action->isSeparator() ? 0 : action->data().toInt());
  const std::vector<int> expected = {ID_NEW_TIMETABLE,
                                     ID_FILE_OPEN,
                                     ID_FILE_SAVE,
                                     ID_APPEND_TIMETABLE,
                                     0,
                                     ID_CHANGE_DIRECTORY,
                                     0,
                                     ID_DECOMPILE,
                                     ID_COMPILE,
                                     0,
                                     ID_ADD_ROW,
                                     ID_DELETE_ROW,
                                     0,
                                     ID_CHECK_TIMETABLE,
                                     ID_ARRIVAL_TIMES,
                                     0,
                                     ID_APP_ABOUT};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(Frame().ToolBar()->iconSize(), QSize(16, 15));
  for (QAction* action : Frame().ToolBar()->actions()) {
    // Separators are actions of the tool bar too, but they carry no icon, so they are left out.
    if (!action->isSeparator()) {
      EXPECT_FALSE(action->icon().isNull()) << action->data().toInt();
    }
  }
  // Status-bar prompt before the line feed, tool tip after it.
  const std::vector<std::tuple<int, std::string, std::string>> prompts = {
      {ID_FILE_SAVE, "Сохранить расписание ", "Сохранить расписание"},
      {ID_CHANGE_DIRECTORY, "Смена директории Aircraft", "Смена директории Aircraft"},
      {ID_ADD_ROW, "Добавить строку", "Добавить строку"},
      {ID_DECOMPILE, "Декомпилировать", "Декомпилировать"},
  };
  // The comparison is exact, blanks included: the status text of Save ends in a blank and its tool
  // tip does not.
  for (const auto& [id, status, tip] : prompts) {
    EXPECT_EQ(Frame().Action(id)->statusTip().toStdString(), status);
    EXPECT_EQ(Frame().Action(id)->toolTip().toStdString(), tip);
  }
}

TEST_F(MainFrameTest, StatusBarShowsReadyIndicatorsAndTheProgressBarInPlace) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  EXPECT_EQ(frame.MessagePane()->text().toStdString(), "Ready");
  for (int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
    EXPECT_NE(frame.Indicator(id), nullptr);
  QProgressBar* bar = frame.ProgressBar();
  // As a child of the status bar the progress bar has its position in that bar's coordinates: it
  // starts 140 pixels from the left edge and covers x from 140 to 639. It also disappears together
  // with the status bar.
  EXPECT_EQ(bar->parentWidget(), frame.statusBar());
  EXPECT_EQ(bar->geometry(), QRect(140, 2, 500, 14));
  EXPECT_FALSE(bar->isTextVisible());
  EXPECT_TRUE(bar->isVisible());
  // A prompt covers the pane while it is shown; "Ready" is back when it goes.
  // The idle bar steps aside for the prompt; a running one stays.
  frame.statusBar()->showMessage(QStringLiteral("Новое расписание"));
  EXPECT_FALSE(frame.MessagePane()->isVisible());
  // Qt hides the ordinary panes of a status bar while a temporary message is shown. The progress
  // bar is still at its starting value here, so it counts as idle and goes as well.
  EXPECT_FALSE(bar->isVisible());
  frame.statusBar()->clearMessage();
  EXPECT_TRUE(frame.MessagePane()->isVisible());
  EXPECT_TRUE(bar->isVisible());
  // A value above the start makes the bar count as running. The same prompt as before now has to
  // leave it visible, so progress is not lost when the mouse passes over a menu.
  bar->setValue(30);
  frame.statusBar()->showMessage(QStringLiteral("Новое расписание"));
  EXPECT_TRUE(bar->isVisible());
}

TEST_F(MainFrameTest, GridStaysTenPixelsInsideItsPanelOnResize) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  EXPECT_EQ(frame.dockWidgetArea(frame.GridPanel()), Qt::LeftDockWidgetArea);
  // The legend is the central widget and the grid panel a dock beside it, so the panel's width is
  // what gets decided and the legend receives the rest.
  EXPECT_EQ(frame.centralWidget(), frame.Legend());
  // Widths where the columns just fit beside the legend, and where they are a little short of it,
  // whatever the fonts; then some fixed sizes.
  const int fits =
      frame.GridPanel()->PreferredWidth() + frame.Legend()->minimumWidth() + CMainFrame::DOCK_EXTRAS;
  for (const QSize size :
       {QSize(fits, 800), QSize(fits - 30, 800), QSize(1400, 900), QSize(1100, 500), QSize(1600, 1000)}) {
    // The window starts maximised, and a size can only be given to it reliably in the normal
    // state.
    frame.showNormal();
    frame.resize(size);
    // Resize and layout events are handled here; the geometries read below would otherwise still
    // be those of the previous size.
    QApplication::processEvents();
    // The window takes the size, also when it is narrower than the grid's columns and the legend.
    ASSERT_EQ(frame.size(), size);
    const QRect client = frame.GridPanel()->Form()->rect();
    // The margin is 10 pixels on each of the four sides. A form of 600 by 700 gives a grid at (10,
    // 10) that is 580 wide and 680 high.
    EXPECT_EQ(frame.GridPanel()->GridWidget()->geometry(), client.adjusted(10, 10, -10, -10)) << size.width();
    // The expected width comes from the frame's own rule for this window width. It then decides
    // which check applies: at or above the preferred width the scroll bar must have no range,
    // below it there must be some.
    const int wanted = frame.GridPanelWidthAt(size.width());
    EXPECT_EQ(frame.GridPanel()->width(), wanted) << size.width();
    if (wanted >= frame.GridPanel()->PreferredWidth()) {
      // Every column is in view without scrolling sideways.
      EXPECT_EQ(frame.GridPanel()->Grid().horizontalScrollBar()->maximum(), 0) << size.width();
    } else {
      // The panel takes what the legend leaves, and the grid scrolls sideways.
      EXPECT_GT(frame.GridPanel()->Grid().horizontalScrollBar()->maximum(), 0) << size.width();
    }
    // The legend fills what the panel leaves.
    EXPECT_GE(frame.Legend()->geometry().left(), frame.GridPanel()->geometry().right());
  }
}

TEST_F(MainFrameTest, LegendShowsItsFormTextsAndTheRewrittenItems) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  CLegendView* legend = Frame().Legend();
  std::vector<std::string> texts;
  for (QLabel* label : legend->Labels()) texts.push_back(label->text().toStdString());
  const std::vector<std::string> expected = {
      "Аэропорт",
      "Условные обозначения",
      "Дни недели ",
      "1 - Понедельник",
      "2 - Вторник",
      "3 - Среда ",
      "4 - Четверг ",
      "5 - Пятница ",
      "6 - Суббота ",
      "7 - Воскресенье ",
      "ВРЕМЯ",
      "Только IFR траффик",
      "Aircraft is associated with an airline then the airline name and flight number are to be used for an "
      "ATC call sign (e.g. “Landmark 1213”)",
      "AI flight will only appear if the traffic percent control is    % or greater"};
  // These are the texts before any timetable is begun. Trailing blanks count, and the four blanks
  // before the percent sign stand where the traffic percentage goes once the settings are known.
  EXPECT_EQ(texts, expected);

  legend->SetItemText(IDC_LEGEND_TRAFFIC,
                      "AI flight will only appear if \t\tthe traffic percent control is 75% or greater");
  // The legend keeps two forms of an item: GetItemText returns the text as it was set, tabs
  // included, while the label shows the form with the tabs turned into blanks.
  EXPECT_EQ(legend->GetItemText(IDC_LEGEND_TRAFFIC),
            "AI flight will only appear if \t\tthe traffic percent control is 75% or greater");
  EXPECT_EQ(legend->Item(IDC_LEGEND_TRAFFIC)->text().toStdString(),
            "AI flight will only appear if the traffic percent control is 75% or greater");
  // An id that belongs to no item is ignored when set and reads back as empty, so "nothing" is not
  // stored anywhere and no error is raised.
  legend->SetItemText(4242, "nothing");
  EXPECT_EQ(legend->GetItemText(4242), "");
}

TEST_F(MainFrameTest, TabsReadAsOneBlankBetweenWords) {
  const std::vector<std::pair<QString, QString>> cases = {
      {"if \t\tthe", "if the"}, {"a\tb", "a b"},        {"a\t\t b", "a b"}, {"\tlead", " lead"},
      {"end\t", "end "},        {"no tabs", "no tabs"}, {"a  \tb", "a  b"}};
  // A run of tabs becomes one blank, unless a blank already stands beside it on either side, in
  // which case the tabs just vanish. So "a\tb" gives "a b" and "a\t\t b" gives "a b" too. Blanks
  // themselves are not merged: "a  \tb" keeps its two.
  for (const auto& [in, out] : cases) EXPECT_EQ(CLegendView::TextForDisplay(in), out) << in.toStdString();
}

TEST_F(MainFrameTest, EditingCommandsFollowTheViewsEnableFlags) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  // With no timetable begun there is nothing to add a row to or delete one from. The commands in
  // the next list do not depend on that state and are available from the start.
  for (int id : {ID_ADD_ROW, ID_DELETE_ROW}) EXPECT_FALSE(frame.Action(id)->isEnabled()) << id;
  for (int id : {ID_NEW_TIMETABLE, ID_FILE_OPEN, ID_FILE_SAVE, ID_APPEND_TIMETABLE, ID_CHANGE_DIRECTORY,
                 ID_DECOMPILE, ID_COMPILE, ID_HELP_WHY, ID_APP_ABOUT, ID_APP_EXIT})
    EXPECT_TRUE(frame.Action(id)->isEnabled()) << id;

  // Insert while add row is disabled adds nothing.
  QTest::keyClick(&frame, Qt::Key_Insert);
  // The key goes through the action, which is disabled; this call goes straight to the command.
  // The row count must stay 0 after both, so disabling the menu item is not the only thing that
  // stops the command.
  frame.RunCommand(ID_ADD_ROW);
  EXPECT_EQ(frame.GridPanel()->GridRows()->GetItemCount(), 0);

  // The states are asked for again when a menu opens.
  m_pApp->View()->SetEditingEnabled(true);
  // Qt sends this signal just before it shows a menu. Sending it by hand makes the frame refresh
  // its actions without a popup, which would wait for input. Index 1 is the edit menu, which holds
  // both row commands.
  emit frame.Menus()[1]->aboutToShow();
  for (int id : {ID_ADD_ROW, ID_DELETE_ROW}) EXPECT_TRUE(frame.Action(id)->isEnabled()) << id;
}

TEST_F(MainFrameTest, NewTimetableThroughTheFrameRewritesTheLegendAndEnablesEditing) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  m_platform.m_folderAnswers.push_back(std::string(m_dir.Path().string()));
  EnterDialogValues values;
  values.m_strCode = "UUEE";
  values.m_nPercent = 50;
  values.m_bGmtMode = true;
  // Answers are queued before the command is triggered, because trigger runs the command to its
  // end, dialogs included, before it returns.
  m_platform.m_enterAnswers.push_back(values);
  Frame().Action(ID_NEW_TIMETABLE)->trigger();
  CLegendView* legend = Frame().Legend();
  EXPECT_EQ(legend->Item(IDC_LEGEND_AIRPORT)->text().toStdString(), "Аэропорт UUEE");
  EXPECT_EQ(legend->Item(IDC_LEGEND_TIME)->text().toStdString(), "ВРЕМЯ ПО ГРИНВИЧУ");
  // The 50 from the settings dialog fills the gap in the form's text, and the GMT choice has
  // replaced the plain "ВРЕМЯ" above.
  EXPECT_EQ(legend->Item(IDC_LEGEND_TRAFFIC)->text().toStdString(),
            "AI flight will only appear if the traffic percent control is 50% or greater");
}

TEST_F(MainFrameTest, FailedFileOperationIsReportedAndTheProgramGoesOn) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  // Change directory rewrites the settings file, which has gone meanwhile.
  std::filesystem::remove("timetable.ini");
  m_platform.m_folderAnswers.push_back(std::string("Aircraft"));
  // The file is removed only after Start, which needs it. The failure must end inside RunCommand
  // as one report to the platform; an exception that got through would end the test here.
  Frame().RunCommand(ID_CHANGE_DIRECTORY);
  const auto errors = m_platform.CallsOf("file error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("timetable.ini"), std::string::npos) << errors[0];
  EXPECT_TRUE(Frame().isVisible());
}

TEST_F(MainFrameTest, ViewMenuHidesAndShowsTheBars) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  frame.Action(ID_VIEW_TOOLBAR)->trigger();
  EXPECT_FALSE(frame.ToolBar()->isVisible());
  frame.Action(ID_VIEW_STATUS_BAR)->trigger();
  EXPECT_FALSE(frame.statusBar()->isVisible());
  // The progress bar is a child of the status bar, so it goes and comes back with its parent and
  // has no menu item of its own.
  EXPECT_FALSE(frame.ProgressBar()->isVisible());
  frame.Action(ID_VIEW_TOOLBAR)->trigger();
  frame.Action(ID_VIEW_STATUS_BAR)->trigger();
  EXPECT_TRUE(frame.ToolBar()->isVisible());
  EXPECT_TRUE(frame.statusBar()->isVisible());
  EXPECT_TRUE(frame.ProgressBar()->isVisible());
  EXPECT_TRUE(frame.Action(ID_VIEW_TOOLBAR)->isChecked());
}

TEST_F(MainFrameTest, AboutBoxShowsTheVersionAndClosesWithOk) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  std::string title, version;
  // RunCommand does not return while the modal box is open, so the steps that read and close it
  // are queued first and run from the box's own event loop. Capturing title and version by
  // reference works because both are still in scope then.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
    // With no such box the two strings stay empty and the comparisons after the command fail.
    if (!box) return;
    title = box->windowTitle().toStdString();
    for (QLabel* label : box->findChildren<QLabel*>()) {
      if (label->text().startsWith(QStringLiteral("ORLENTA"))) version = label->text().toStdString();
    }
    // The click ends the modal loop, which lets RunCommand return.
    QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
  });
  Frame().RunCommand(ID_APP_ABOUT);
  EXPECT_EQ(title, "About Orlenta");
  EXPECT_EQ(version, "ORLENTA Version 1.2 for FS2002");
}

TEST_F(MainFrameTest, StandardButtonsAndFileDialogsSpeakRussian) {
  const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(translations + QStringLiteral("/qtbase_ru.qm")))
    GTEST_SKIP() << "Qt's Russian translation is not installed";
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  // The questions' buttons and the file dialogs read like the rest of the program.
  QMessageBox box(QMessageBox::Question, QStringLiteral("Orlenta"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No);
  // The box is only built, not shown, so the button texts can be read without an event loop or a
  // click. The ampersand of the mnemonic is part of the text.
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), "&Да");
  EXPECT_EQ(box.button(QMessageBox::No)->text().toStdString(), "&Нет");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Перейти к:");
}

TEST_F(MainFrameTest, ClosingWithoutChangesAsksNothing) {
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame().windowTitle().toStdString(), "Airport - Orlenta");
  // close() returns whether the window accepted the request. The empty call list below shows that
  // it did so without the question about saving.
  EXPECT_TRUE(Frame().close());
  EXPECT_FALSE(Frame().isVisible());
  EXPECT_TRUE(m_platform.m_calls.empty());
}

// Closing the window (as Exit does) with an added row: the answer and whether the window closes.
struct CloseCase {
  // It becomes the last part of the test's name, so googletest needs it unique and made of
  // letters, digits or underscores.
  const char* name;
  YesNoCancel answer;
  // The expected result of close(); the window must stay visible exactly when this is false.
  bool closes;
};

// ShellTest supplies the program and the scripted platform, the second base supplies GetParam with
// the current case.
class CloseQuestionTest : public ShellTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestionTest, ClosingWithUnsavedRowsAsksToSaveThem) {
  const CloseCase& c = GetParam();
  WriteStartupFiles();
  ASSERT_TRUE(Start());
  // The row goes in through the registry, since the add command is still disabled at this point.
  // That alone marks the timetable as changed, as the star in the title shows.
  Frame().Registry().AppendRow(TIMETABLE_GRID_KEY, std::make_unique<TimetableRow>());
  EXPECT_EQ(Frame().windowTitle().toStdString(), "Airport* - Orlenta");
  m_platform.m_yesNoCancelAnswers.push_back(c.answer);
  // Yes: the row names no installed aircraft, so the Save refuses it and the window stays.
  m_platform.m_saveFileAnswers.push_back(std::string("saved.txt"));
  EXPECT_EQ(Frame().close(), c.closes);
  EXPECT_EQ(Frame().isVisible(), !c.closes);
  EXPECT_EQ(m_platform.CallsOf("save changes"), std::vector<std::string>{"Сохранить изменения?"});
  // This holds for all three answers, each for its own reason: No discards the row, Cancel stops
  // before any save, and Yes gets as far as the save, which refuses the row.
  EXPECT_FALSE(std::filesystem::exists("saved.txt"));
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestionTest,
                         ::testing::Values(CloseCase{"No", YesNoCancel::No, true},
                                           CloseCase{"Cancel", YesNoCancel::Cancel, false},
                                           CloseCase{"YesButTheSaveIsRefused", YesNoCancel::Yes, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
