#include "ui/shell/MainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QResizeEvent>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <exception>

#include "core/base/FileError.h"
#include "core/view/OrlentaView.h"
#include "ui/grid/EditListCtrl.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/LegendView.h"
#include "ui/shell/OrlentaApp.h"
#include "ui/shell/ViewDialogBar.h"
#include "ui/views/CheckPanel.h"
#include "ui/views/PlansView.h"
#include "ui/views/TimetableTools.h"

namespace {
// One command of the menu, the toolbar or the keys.
struct CommandEntry {
  int m_nId;
  const char* m_pszMenuText;  // menu text; "\t" separates the key shown in the menu
  const char* m_pszPrompt;    // status-bar prompt, then after a line feed the tool tip
  QKeyCombination m_key;      // the accelerator, or none
  const char* m_pszImage;     // toolbar image, or null
};

constexpr QKeyCombination kNoKey = QKeyCombination(Qt::NoModifier, Qt::Key_unknown);

// The command table of the main frame.
const CommandEntry kCommands[] = {
    {ID_NEW_TIMETABLE, QT_TRANSLATE_NOOP("MainFrame", "&Новое расписание \tCtrl+N"),
     QT_TRANSLATE_NOOP("MainFrame", "Новое расписание\nНовое расписание"), Qt::CTRL | Qt::Key_N,
     ":/toolbar/new.png"},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("MainFrame", "&Загрузить расписание \tCtrl+O"),
     QT_TRANSLATE_NOOP("MainFrame", "Загрузить расписание\nЗагрузить расписание"), Qt::CTRL | Qt::Key_O,
     ":/toolbar/open.png"},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("MainFrame", "&Сохранить расписание \tCtrl+S"),
     QT_TRANSLATE_NOOP("MainFrame", "Сохранить расписание \nСохранить расписание"), Qt::CTRL | Qt::Key_S,
     ":/toolbar/save.png"},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("MainFrame", "Сохр&анить расписание как... \tCtrl+Shift+S"),
     QT_TRANSLATE_NOOP("MainFrame",
                       "Сохранить расписание в файл, выбранный в окне\nСохранить расписание как"),
     Qt::CTRL | Qt::SHIFT | Qt::Key_S, nullptr},
    {ID_APPEND_TIMETABLE, QT_TRANSLATE_NOOP("MainFrame", "&Добавить расписание к..."),
     QT_TRANSLATE_NOOP("MainFrame", "Добавить расписание к...\nДобавить расписание к..."), kNoKey,
     ":/toolbar/append.png"},
    {ID_CHANGE_DIRECTORY, QT_TRANSLATE_NOOP("MainFrame", "&Сменить директорию \tCtrl+C"),
     QT_TRANSLATE_NOOP("MainFrame", "Смена директории Aircraft\nСмена директории Aircraft"),
     Qt::CTRL | Qt::Key_C, ":/toolbar/folder.png"},
    {ID_DECOMPILE, QT_TRANSLATE_NOOP("MainFrame", "&Декомпилировать BGL \tCtrl+D"),
     QT_TRANSLATE_NOOP("MainFrame", "Декомпилировать\nДекомпилировать"), Qt::CTRL | Qt::Key_D,
     ":/toolbar/decompile.png"},
    {ID_COMPILE, QT_TRANSLATE_NOOP("MainFrame", "&Компилировать BGL \tCtrl+K"),
     QT_TRANSLATE_NOOP("MainFrame", "Компилировать\nКомпилировать"), Qt::CTRL | Qt::Key_K,
     ":/toolbar/compile.png"},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("MainFrame", "Вы&ход \tCtrl+Q"),
     QT_TRANSLATE_NOOP("MainFrame", "Завершить работу программы\nВыход"), Qt::CTRL | Qt::Key_Q, nullptr},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("MainFrame", "&Отменить \tCtrl+Z"),
     QT_TRANSLATE_NOOP("MainFrame", "Отменить последнее изменение таблицы\nОтменить"), Qt::CTRL | Qt::Key_Z,
     nullptr},
    {ID_EDIT_REDO, QT_TRANSLATE_NOOP("MainFrame", "&Повторить \tCtrl+Y"),
     QT_TRANSLATE_NOOP("MainFrame", "Повторить отменённое изменение таблицы\nПовторить"),
     Qt::CTRL | Qt::Key_Y, nullptr},
    {ID_ADD_ROW, QT_TRANSLATE_NOOP("MainFrame", "&Добавить строку \tInsert"),
     QT_TRANSLATE_NOOP("MainFrame", "Добавить строку\nДобавить строку"), QKeyCombination(Qt::Key_Insert),
     ":/toolbar/addrow.png"},
    {ID_DELETE_ROW, QT_TRANSLATE_NOOP("MainFrame", "&Удалить строку \tDelete"),
     QT_TRANSLATE_NOOP("MainFrame", "Удалить строку\nУдалить строку"), QKeyCombination(Qt::Key_Delete),
     ":/toolbar/deleterow.png"},
    {ID_CHECK_TIMETABLE, QT_TRANSLATE_NOOP("MainFrame", "&Проверить расписание"),
     QT_TRANSLATE_NOOP(
         "MainFrame",
         "Проверить расписание: времена, скорости, обороты, номера рейсов\nПроверить расписание"),
     kNoKey, nullptr},
    {ID_ARRIVAL_TIMES, QT_TRANSLATE_NOOP("MainFrame", "&Рассчитать время прилета"),
     QT_TRANSLATE_NOOP(
         "MainFrame",
         "Рассчитать время прилета по расстоянию и крейсерской скорости\nРассчитать время прилета"),
     kNoKey, nullptr},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("MainFrame", "&Тоолбар"),
     QT_TRANSLATE_NOOP("MainFrame", "Показать или скрыть панель инструментов\nПанель инструментов"), kNoKey,
     nullptr},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("MainFrame", "Ст&рока состояния"),
     QT_TRANSLATE_NOOP("MainFrame", "Показать или скрыть строку состояния\nСтрока состояния"), kNoKey,
     nullptr},
    {ID_HELP_WHY, QT_TRANSLATE_NOOP("MainFrame", "&Зачем это нужно?"), "help", QKeyCombination(Qt::Key_F1),
     nullptr},
    {ID_VIEW_LEGEND, QT_TRANSLATE_NOOP("MainFrame", "&Условные обозначения"),
     QT_TRANSLATE_NOOP("MainFrame",
                       "Показать или скрыть условные обозначения справа от таблицы\nУсловные обозначения"),
     kNoKey, nullptr},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("MainFrame", "&О программе..."),
     QT_TRANSLATE_NOOP("MainFrame", "Сведения о программе\nО программе"), kNoKey, ":/toolbar/about.png"},
};

// The menus: title, then the command ids, 0 for a separator.
struct MenuEntry {
  const char* m_pszTitle;
  std::vector<int> m_items;
};

const MenuEntry kMenus[] = {
    {QT_TRANSLATE_NOOP("MainFrame", "&Файл"),
     {ID_NEW_TIMETABLE, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_APPEND_TIMETABLE, ID_CHANGE_DIRECTORY,
      0, ID_DECOMPILE, ID_COMPILE, 0, ID_FILE_MRU_FIRST, 0, ID_APP_EXIT}},
    {QT_TRANSLATE_NOOP("MainFrame", "&Редактировать"),
     {ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_ADD_ROW, ID_DELETE_ROW, 0, ID_CHECK_TIMETABLE, ID_ARRIVAL_TIMES}},
    {QT_TRANSLATE_NOOP("MainFrame", "&Вид"),
     {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_LEGEND, 0, ID_VIEW_CHECK, ID_VIEW_WEEK, ID_VIEW_PLANS, 0,
      ID_VIEW_LANGUAGE}},
    {QT_TRANSLATE_NOOP("MainFrame", "&Помощь"), {ID_HELP_WHY, ID_APP_ABOUT}},
};

// The toolbar's buttons in order, 0 for a separator.
const int kToolbarButtons[] = {ID_NEW_TIMETABLE,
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

// The commands whose enable state the view decides.
const int kViewEnabledCommands[] = {ID_ADD_ROW, ID_DELETE_ROW};

// The status bar's lock-key panes: id and text.
const std::pair<int, const char*> kIndicators[] = {
    {ID_INDICATOR_CAPS, "CAP"}, {ID_INDICATOR_NUM, "NUM"}, {ID_INDICATOR_SCRL, "SCRL"}};

// The progress bar's place inside the status bar: 140,2 to 640,16.
const QRect kProgressRect(QPoint(140, 2), QPoint(639, 15));

// The X11 modifier bits that carry the lock states of a key event.
constexpr quint32 kX11LockMask = 0x02;
constexpr quint32 kX11NumLockMask = 0x10;

// A text of the frame's tables in the interface's language.
QString FrameText(const char* text) {
  return QCoreApplication::translate("MainFrame", text);
}
}  // namespace

CMainFrame::CMainFrame(COrlentaView& view, const std::string& documentTitle, QWidget* parent)
    : QMainWindow(parent), m_view(view), m_strDocumentTitle(QString::fromStdString(documentTitle)) {
  setObjectName(QStringLiteral("mainFrame"));
  UpdateTitle();
  setAttribute(Qt::WA_DeleteOnClose, false);

  // The view's form comes first; the frame then adds its bars around it.
  m_pLegend = new CLegendView(this);
  setCentralWidget(m_pLegend);

  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  CreateProgressBar();
  CreateGridPanel();
  ConnectUndo();
  UpdateCommandStates();
  UpdateRecentMenu();
  ShowLegend(m_actions.at(ID_VIEW_LEGEND)->isChecked());
}

std::vector<std::string> CMainFrame::RecentFiles() const {
  std::vector<std::string> files;
  for (const QString& file : QSettings().value(QStringLiteral("recentFiles")).toStringList())
    files.push_back(QStringToPath(file));
  return files;
}

void CMainFrame::RememberRecentFile() {
  const std::string& path = m_view.LoadedPath();
  if (path.empty()) return;
  const QString file = QFileInfo(PathToQString(path)).absoluteFilePath();
  QStringList files = QSettings().value(QStringLiteral("recentFiles")).toStringList();
  if (!files.isEmpty() && files.front() == file) return;
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > RECENT_FILES_SHOWN) files.removeLast();
  QSettings().setValue(QStringLiteral("recentFiles"), files);
  UpdateRecentMenu();
}

void CMainFrame::UpdateRecentMenu() {
  if (!m_pRecentMenu) return;
  m_pRecentMenu->clear();
  const std::vector<std::string> files = RecentFiles();
  int number = 1;
  for (const std::string& path : files) {
    const QString shown = QDir::toNativeSeparators(PathToQString(path));
    QAction* action = m_pRecentMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(shown));
    action->setStatusTip(QCoreApplication::translate("MainFrame", "Загрузить %1").arg(shown));
    connect(action, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
  }
  m_pRecentMenu->setEnabled(!files.empty());
}

void CMainFrame::OpenRecentFile(const std::string& path) {
  m_pGridPanel->Grid().CloseEditors();
  try {
    const CUndoSuspend quiet(m_pGridPanel->Grid().Undo());
    m_view.LoadTimetable(path);
  } catch (const CFileError& error) {
    m_view.Platform().ReportFileError(error);
  }
  RememberRecentFile();
  FocusGrid(false);
  UpdateTitle();
  UpdateCommandStates();
}

void CMainFrame::FocusGrid(bool lastRow) {
  CEditListCtrl& grid = m_pGridPanel->Grid();
  grid.setFocus(Qt::OtherFocusReason);
  const int rows = grid.GetItemCount();
  if (rows == 0) return;
  const int row = lastRow ? rows - 1 : qBound(0, grid.Rows().m_nCurRow, rows - 1);
  grid.SetCurrentCell(row, qMax(1, grid.m_nCurCol));
}

void CMainFrame::ShowLegend(bool shown) {
  m_pLegend->setVisible(shown);
  m_actions.at(ID_VIEW_LEGEND)->setChecked(shown);
  QSettings().setValue(QStringLiteral("view/legend"), shown);
  FitGridPanel();
}

CMainFrame::~CMainFrame() {
  if (m_bWatchingKeys && windowHandle()) windowHandle()->removeEventFilter(this);
  m_view.SetModifiedHook(nullptr);
  // The stack goes with the grid, after this frame: it must not call back into it.
  QObject::disconnect(&m_pGridPanel->Grid().Undo().Stack(), nullptr, this, nullptr);
  // Nor the grid: an editor still open commits (or refuses) its text when the window goes.
  QObject::disconnect(&m_pGridPanel->Grid(), nullptr, this, nullptr);
  m_view.SetFrameRegistry(nullptr);
  m_view.m_pGridRegistry = nullptr;
}

void CMainFrame::CreateActions() {
  for (const CommandEntry& entry : kCommands) {
    const QString prompt = FrameText(entry.m_pszPrompt);
    const auto feed = prompt.indexOf(QLatin1Char('\n'));
    auto* action =
        new QAction(entry.m_pszMenuText ? FrameText(entry.m_pszMenuText) : prompt.left(feed), this);
    action->setData(entry.m_nId);
    action->setStatusTip(feed < 0 ? prompt : prompt.left(feed));
    if (feed >= 0) action->setToolTip(prompt.mid(feed + 1));
    if (entry.m_key != kNoKey) action->setShortcut(QKeySequence(entry.m_key));
    if (entry.m_pszImage) action->setIcon(QIcon(QString::fromLatin1(entry.m_pszImage)));
    m_actions[entry.m_nId] = action;
    addAction(action);  // keys work whether or not the action is on a menu or the toolbar
  }
  for (auto& [id, action] : m_actions) {
    const int command = id;
    if (command == ID_VIEW_LEGEND) {
      action->setCheckable(true);
      action->setChecked(QSettings().value(QStringLiteral("view/legend"), true).toBool());
      connect(action, &QAction::triggered, this, [this](bool checked) { ShowLegend(checked); });
    } else if (command == ID_VIEW_TOOLBAR || command == ID_VIEW_STATUS_BAR) {
      action->setCheckable(true);
      action->setChecked(true);
      connect(action, &QAction::triggered, this, [this, command](bool checked) {
        if (command == ID_VIEW_TOOLBAR)
          m_pToolBar->setVisible(checked);
        else
          statusBar()->setVisible(checked);
      });
    } else {
      connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    }
  }
  // The tools' panels come with their own show-and-hide commands.
  m_pTools = new CTimetableTools(*this, m_view);
  m_actions.at(ID_CHECK_TIMETABLE)->setIcon(CTimetableTools::CheckIcon());
  m_actions.at(ID_ARRIVAL_TIMES)->setIcon(CTimetableTools::ArrivalIcon());
  const std::pair<int, QAction*> panels[] = {
      {ID_VIEW_CHECK, m_pTools->CheckPanel()->toggleViewAction()},
      {ID_VIEW_WEEK, m_pTools->WeekDock()->toggleViewAction()},
  };
  for (const auto& [id, action] : panels) {
    action->setData(id);
    m_actions[id] = action;
  }
  m_actions.at(ID_VIEW_CHECK)->setText(QCoreApplication::translate("MainFrame", "&Замечания проверки"));
  m_actions.at(ID_VIEW_CHECK)
      ->setStatusTip(
          QCoreApplication::translate("MainFrame", "Показать или скрыть замечания проверки расписания"));
  m_actions.at(ID_VIEW_WEEK)->setText(QCoreApplication::translate("MainFrame", "&Неделя"));
  m_actions.at(ID_VIEW_WEEK)
      ->setStatusTip(
          QCoreApplication::translate("MainFrame", "Показать или скрыть движения аэропорта за неделю"));
  // The plans view is made with the grid, whose undo stack it shares: its command is tied to it
  // then.
  auto* plans = new QAction(QCoreApplication::translate("MainFrame", "&Планы"), this);
  plans->setData(ID_VIEW_PLANS);
  plans->setCheckable(true);
  plans->setStatusTip(
      QCoreApplication::translate("MainFrame",
                                  "Показать или скрыть планы, которые таблица не показывает: туры, недельные "
                                  "планы с разными перелетами по дням, ВС не установлен"));
  m_actions[ID_VIEW_PLANS] = plans;
}

void CMainFrame::CreateMenus() {
  for (const MenuEntry& entry : kMenus) {
    QMenu* menu = menuBar()->addMenu(FrameText(entry.m_pszTitle));
    for (int id : entry.m_items) {
      if (id == 0) {
        menu->addSeparator();
      } else if (id == ID_VIEW_LANGUAGE) {
        CreateLanguageMenu(*menu);
      } else if (id == ID_FILE_MRU_FIRST) {
        m_pRecentMenu = menu->addMenu(QCoreApplication::translate("MainFrame", "&Последние файлы"));
        m_pRecentMenu->setObjectName(QStringLiteral("recentFiles"));
      } else {
        menu->addAction(m_actions.at(id));
      }
    }
    connect(menu, &QMenu::aboutToShow, this, [this] {
      UpdateCommandStates();
      m_actions.at(ID_VIEW_TOOLBAR)->setChecked(m_pToolBar->isVisible());
      m_actions.at(ID_VIEW_STATUS_BAR)->setChecked(statusBar()->isVisible());
    });
    m_menus.push_back(menu);
  }
}

void CMainFrame::CreateLanguageMenu(QMenu& parent) {
  // The two names read the same in either language: each is read by whoever needs it.
  QMenu* menu = parent.addMenu(QCoreApplication::translate("MainFrame", "&Язык / Language"));
  menu->setObjectName(QStringLiteral("language"));
  auto* group = new QActionGroup(menu);
  const Language chosen = COrlentaApp::ChosenLanguage();
  for (const auto& [language, name, code] :
       {std::tuple{Language::Russian, QT_TRANSLATE_NOOP("MainFrame", "Русский"), "ru"},
        std::tuple{Language::English, QT_TRANSLATE_NOOP("MainFrame", "English"), "en"}}) {
    QAction* action = menu->addAction(QCoreApplication::translate("MainFrame", name));
    action->setObjectName(QLatin1String(code));
    action->setCheckable(true);
    action->setChecked(language == chosen);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, language, code] {
      if (language == COrlentaApp::ChosenLanguage()) return;
      QSettings().setValue(QLatin1String(LANGUAGE_SETTING), QLatin1String(code));
      m_view.Platform().ShowMessage(
          QCoreApplication::translate(
              "MainFrame",
              "Язык интерфейса сменится при следующем запуске программы.\nThe interface "
              "language changes at the next start of the program.")
              .toStdString());
    });
  }
}

void CMainFrame::CreateToolBar() {
  m_pToolBar = new QToolBar(QStringLiteral("Toolbar"), this);
  m_pToolBar->setObjectName(QStringLiteral("toolbar"));
  m_pToolBar->setIconSize(QSize(16, 15));
  m_pToolBar->setMovable(true);  // the gripper
  m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (int id : kToolbarButtons) {
    if (id == 0)
      m_pToolBar->addSeparator();
    else
      m_pToolBar->addAction(m_actions.at(id));
  }
  addToolBar(Qt::TopToolBarArea, m_pToolBar);
}

void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusBar"));
  bar->setSizeGripEnabled(true);
  // A prompt is a temporary message, which covers this pane while it is shown.
  m_pMessagePane = new QLabel(QStringLiteral("Ready"), bar);
  m_pMessagePane->setObjectName(QStringLiteral("messagePane"));
  bar->addWidget(m_pMessagePane, 1);
  for (const auto& [id, text] : kIndicators) {
    auto* pane = new QLabel(bar);
    pane->setObjectName(QString::fromLatin1(text));
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);  // the pane shows also while blank
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromLatin1(text)) + 8);
    bar->addPermanentWidget(pane);
    m_indicators[id] = pane;
    SetIndicator(id, false);
  }
  bar->setMinimumHeight(kProgressRect.bottom() + 4);
}

void CMainFrame::CreateProgressBar() {
  m_pProgress = new QProgressBar(statusBar());
  m_pProgress->setObjectName(QStringLiteral("progress"));
  m_pProgress->setTextVisible(false);
  m_pProgress->setRange(0, 100);
  m_pProgress->setValue(0);
  // Placed by hand, outside the status bar's layout, over the message pane.
  m_pProgress->setGeometry(kProgressRect);
  m_pProgress->raise();
  m_pProgress->show();
  // The bar lies over the message pane; an idle bar steps aside while a prompt is shown there,
  // so the prompt can be read in full.
  connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
    m_pProgress->setVisible(message.isEmpty() || m_pProgress->value() > m_pProgress->minimum());
  });
}

void CMainFrame::CreateGridPanel() {
  m_pGridPanel = new CViewDialogBar(this);
  addDockWidget(Qt::LeftDockWidgetArea, m_pGridPanel);
  resizeDocks({m_pGridPanel}, {m_pGridPanel->PreferredWidth()}, Qt::Horizontal);
  m_registry.Register(TIMETABLE_GRID_KEY, m_pGridPanel->GridRows());
  connect(m_pGridPanel, &CViewDialogBar::PreferredWidthChanged, this, [this] { FitGridPanel(); });
  m_view.SetFrameRegistry(&m_registry);
  m_pTools->Attach(m_pGridPanel->Grid());
  // A refused cell says why in the status bar too.
  connect(&m_pGridPanel->Grid(), &CEditListCtrl::CellRefused, this,
          [this](const QString& reason) { statusBar()->showMessage(reason, 20000); });
  QAction* plans = m_actions.at(ID_VIEW_PLANS);
  CPlansView* view = m_pTools->PlansView();
  connect(plans, &QAction::toggled, view, &QWidget::setVisible);
  connect(view, &QDockWidget::visibilityChanged, plans,
          [plans, view] { plans->setChecked(view->isVisible()); });
}

QAction* CMainFrame::Action(int id) const {
  const auto it = m_actions.find(id);
  return it == m_actions.end() ? nullptr : it->second;
}

QLabel* CMainFrame::Indicator(int id) const {
  const auto it = m_indicators.find(id);
  return it == m_indicators.end() ? nullptr : it->second;
}

void CMainFrame::RunCommand(int id) {
  if (!m_view.IsCommandEnabled(id)) return;
  CGridUndo& undo = m_pGridPanel->Grid().Undo();
  // A text still being typed is a change like any other: it commits (and counts for the save
  // question) before a command replaces or writes the timetable.
  if (id == ID_NEW_TIMETABLE || id == ID_FILE_OPEN || id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS ||
      id == ID_APPEND_TIMETABLE || id == ID_COMPILE) {
    m_pGridPanel->Grid().CloseEditors();
    if (RefusedTextWaits(QT_TRANSLATE_NOOP("MainFrame", "повторите команду"))) return;
  }
  // The command boundary: a failed file operation ends the command with the general report and
  // the program goes on.
  try {
    switch (id) {
      case ID_NEW_TIMETABLE: {
        // The rows a new timetable brings are no change to undo (emptying the grid clears the
        // stack).
        const CUndoSuspend quiet(undo);
        m_view.OnNewTimetable();
        break;
      }
      case ID_FILE_OPEN: {
        const CUndoSuspend quiet(undo);
        m_view.OnLoadTimetable();
        break;
      }
      case ID_EDIT_UNDO:
      case ID_EDIT_REDO:
        // An open editor commits first, so that its text is undone like any other edit.
        m_pGridPanel->Grid().CloseEditors();
        if (id == ID_EDIT_UNDO)
          undo.Stack().undo();
        else
          undo.Stack().redo();
        break;
      case ID_FILE_SAVE:
      case ID_FILE_SAVE_AS: {
        // A Save over a file another program changed may read the file again instead: its rows
        // are no change to undo.
        const CUndoSuspend quiet(undo);
        if (id == ID_FILE_SAVE)
          m_view.OnSaveTimetable();
        else
          m_view.OnSaveTimetableAs();
        break;
      }
      case ID_APPEND_TIMETABLE:
        m_view.OnAppendTimetable();
        break;
      case ID_CHANGE_DIRECTORY:
        m_view.OnChangeDirectory();
        break;
      case ID_DECOMPILE:
        m_view.RunDecompiler();
        break;
      case ID_COMPILE:
        m_view.RunCompiler();
        break;
      case ID_ADD_ROW:
        m_view.OnAddRow();
        break;
      case ID_DELETE_ROW:
        m_view.OnDeleteRow();
        break;
      case ID_CHECK_TIMETABLE:
        m_pTools->OnCheckTimetable();
        break;
      case ID_ARRIVAL_TIMES:
        m_pTools->OnArrivalTimes();
        break;
      case ID_HELP_WHY:
        m_view.OnHelp();
        break;
      case ID_APP_ABOUT:
        emit AboutRequested();
        break;
      case ID_APP_EXIT:
        close();
        break;
      default:
        break;
    }
    if (id == ID_NEW_TIMETABLE || id == ID_FILE_OPEN || id == ID_ADD_ROW) FocusGrid(id == ID_ADD_ROW);
    if (id == ID_FILE_OPEN || id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS || id == ID_NEW_TIMETABLE) {
      RememberRecentFile();
      UpdateTitle();
    }
  } catch (const CFileError& error) {
    m_view.Platform().ReportFileError(error);
  } catch (const std::exception& error) {
    // Nothing may leave a command through the event loop; what is left is reported and the
    // program goes on.
    m_view.Platform().ShowMessage(error.what());
  }
  UpdateCommandStates();
}

void CMainFrame::UpdateCommandStates() {
  for (int id : kViewEnabledCommands) m_actions.at(id)->setEnabled(m_view.IsCommandEnabled(id));
  const QUndoStack& stack = m_pGridPanel->Grid().Undo().Stack();
  m_actions.at(ID_EDIT_UNDO)->setEnabled(stack.canUndo());
  m_actions.at(ID_EDIT_REDO)->setEnabled(stack.canRedo());
}

void CMainFrame::ConnectUndo() {
  QUndoStack& stack = m_pGridPanel->Grid().Undo().Stack();
  connect(&stack, &QUndoStack::canUndoChanged, this, [this] { UpdateCommandStates(); });
  connect(&stack, &QUndoStack::canRedoChanged, this, [this] { UpdateCommandStates(); });
  // The prompts name what Undo and Redo would take back or do again.
  const auto prompt = [this](int id, const char* what, const QString& text) {
    m_actions.at(id)->setStatusTip(text.isEmpty() ? FrameText(what)
                                                  : FrameText(what) + QStringLiteral(": ") + text);
  };
  connect(&stack, &QUndoStack::undoTextChanged, this, [prompt](const QString& text) {
    prompt(ID_EDIT_UNDO, QT_TRANSLATE_NOOP("MainFrame", "Отменить последнее изменение таблицы"), text);
  });
  connect(&stack, &QUndoStack::redoTextChanged, this, [prompt](const QString& text) {
    prompt(ID_EDIT_REDO, QT_TRANSLATE_NOOP("MainFrame", "Повторить отменённое изменение таблицы"), text);
  });
  // Back at the state of the last Load, Save or New, the timetable holds no change to save.
  connect(&stack, &QUndoStack::cleanChanged, this, [this](bool clean) { m_view.SetModified(!clean); });
  m_view.SetModifiedHook([this] {
    QUndoStack& grid = m_pGridPanel->Grid().Undo().Stack();
    if (!m_view.IsModified() && !grid.isClean()) grid.setClean();
    // A Save has the plans as the file now holds them.
    if (m_pTools) m_pTools->RefreshPlans();
    UpdateTitle();
  });
}

bool CMainFrame::RefusedTextWaits(const char* then) {
  // A text the cell refused is neither written nor dropped without a word: what would drop it
  // waits until it is corrected or cancelled.
  CEditListCtrl& grid = m_pGridPanel->Grid();
  if (!grid.HasRefusedText()) return false;
  m_view.Platform().ShowMessage(
      QCoreApplication::translate("MainFrame",
                                  "Значение, введенное в ячейку, не принято: %1.\nИсправьте его или отмените "
                                  "правку (Esc), затем %2.")
          .arg(grid.RefusedReason(), QCoreApplication::translate("MainFrame", then))
          .toStdString());
  grid.ReturnToRefusedCell();
  return true;
}

void CMainFrame::UpdateTitle() {
  // The file the timetable stands for, once there is one; the document's title before.
  const std::string& path = m_view.LoadedPath();
  const QString name = path.empty() ? m_strDocumentTitle : QFileInfo(PathToQString(path)).fileName();
  setWindowTitle(name + (m_view.IsModified() ? QStringLiteral("*") : QString()) +
                 QStringLiteral(" - Orlenta"));
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  FitGridPanel();
  QMainWindow::resizeEvent(event);
}

int CMainFrame::GridPanelWidthAt(int windowWidth) const {
  const int room = windowWidth - (m_pLegend->isHidden() ? 0 : m_pLegend->minimumWidth()) - DOCK_EXTRAS;
  return qBound(CViewDialogBar::MINIMUM_WIDTH, room,
                qMax(CViewDialogBar::MINIMUM_WIDTH, m_pGridPanel->PreferredWidth()));
}

void CMainFrame::FitGridPanel() {
  // The panel is given its width rather than a minimum: a minimum taken from a wide window would
  // keep the window from being made narrower than the grid's columns and the legend together.
  resizeDocks({m_pGridPanel}, {GridPanelWidthAt(width())}, Qt::Horizontal);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  m_pGridPanel->Grid().CloseEditors();
  if (RefusedTextWaits(QT_TRANSLATE_NOOP("MainFrame", "закройте программу"))) {
    event->ignore();
    return;
  }
  bool close = false;
  try {
    const CUndoSuspend quiet(m_pGridPanel->Grid().Undo());  // as for a Save (it may read again)
    close = m_view.QuerySaveChanges();
  } catch (const CFileError& error) {
    m_view.Platform().ReportFileError(error);
  }
  if (close)
    event->accept();
  else
    event->ignore();
}

void CMainFrame::SetIndicator(int id, bool on) {
  QLabel* pane = Indicator(id);
  if (!pane) return;
  // A pane shows its text while the key is locked and stays blank otherwise.
  for (const auto& [paneId, text] : kIndicators) {
    if (paneId == id) pane->setText(on ? QString::fromLatin1(text) : QString());
  }
}

void CMainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!m_bWatchingKeys && windowHandle()) {
    // The window receives each key once before its widgets do.
    windowHandle()->installEventFilter(this);
    m_bWatchingKeys = true;
  }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return QMainWindow::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool press = event->type() == QEvent::KeyPress && !key->isAutoRepeat();
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    // X11 reports the lock states as they were before the event, so a lock key's own press
    // shows them turned over.
    const quint32 mods = key->nativeModifiers();
    const bool caps = (mods & kX11LockMask) != 0;
    const bool num = (mods & kX11NumLockMask) != 0;
    m_bCapsLock = press && key->key() == Qt::Key_CapsLock ? !caps : caps;
    m_bNumLock = press && key->key() == Qt::Key_NumLock ? !num : num;
  } else if (press && key->key() == Qt::Key_CapsLock) {
    m_bCapsLock = !m_bCapsLock;
  } else if (press && key->key() == Qt::Key_NumLock) {
    m_bNumLock = !m_bNumLock;
  }
  if (press && key->key() == Qt::Key_ScrollLock) m_bScrollLock = !m_bScrollLock;
  SetIndicator(ID_INDICATOR_CAPS, m_bCapsLock);
  SetIndicator(ID_INDICATOR_NUM, m_bNumLock);
  SetIndicator(ID_INDICATOR_SCRL, m_bScrollLock);
  return QMainWindow::eventFilter(watched, event);
}
