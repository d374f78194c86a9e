#pragma once
// The main window: menu, toolbar, status bar with the progress bar, the grid panel docked at the
// left and the legend filling the rest. It routes every command to the view and asks the view
// which commands are enabled.

#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

#include "core/rows/GridRegistry.h"

class COrlentaView;
class CLegendView;
class CTimetableTools;
class CViewDialogBar;
class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;

// Ids of the framework's commands and panes that the frame handles itself.
enum : int {
  ID_VIEW_TOOLBAR = 59392,     // show or hide the toolbar
  ID_VIEW_STATUS_BAR = 59393,  // show or hide the status bar
  ID_INDICATOR_CAPS = 59137,   // status pane CAP
  ID_INDICATOR_NUM = 59138,    // status pane NUM
  ID_INDICATOR_SCRL = 59139,   // status pane SCRL
  ID_EDIT_UNDO = 57643,        // undo the last change of the grid
  ID_EDIT_REDO = 57644,        // redo the last change undone
  ID_VIEW_LEGEND = 32795,      // show or hide the legend (remembered)
  ID_FILE_MRU_FIRST = 57616,   // the recent files, one id each
  ID_VIEW_LANGUAGE = 32796,    // the View menu's choice of language (a submenu)
  RECENT_FILES_SHOWN = 8,      // how many recent files the File menu keeps
};

// The main frame window.
class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // Creates the bars, the grid panel and the legend for the view, whose start-up has already
  // succeeded, and registers the grid; documentTitle is the first half of the window title.
  explicit CMainFrame(COrlentaView& view, const std::string& documentTitle = "Airport",
                      QWidget* parent = nullptr);
  ~CMainFrame() override;

  // The action of a command id (menu item, toolbar button or key), or null.
  QAction* Action(int id) const;
  // Runs a command as the menu, the toolbar or its key does: only when it is enabled, with a
  // failed file operation reported to the user, and the enable states refreshed afterwards.
  void RunCommand(int id);
  // Asks the view for the enable state of its editing commands and applies it.
  void UpdateCommandStates();

  // The progress bar inside the status bar.
  QProgressBar* ProgressBar() const { return m_pProgress; }
  // The legend, the view's form.
  CLegendView* Legend() const { return m_pLegend; }
  // The grid panel.
  CViewDialogBar* GridPanel() const { return m_pGridPanel; }
  // The grid panel's width in a window of this width: its columns where the window has room for
  // them beside the legend, else what the legend leaves, down to the panel's least width.
  int GridPanelWidthAt(int windowWidth) const;
  // What the dock's separator and frame take of the window's width beside the panel and the legend.
  static constexpr int DOCK_EXTRAS = 12;
  // The toolbar.
  QToolBar* ToolBar() const { return m_pToolBar; }
  // The status bar's message pane as shown while no prompt is up.
  QLabel* MessagePane() const { return m_pMessagePane; }
  // The CAP, NUM or SCRL pane by its id, or null.
  QLabel* Indicator(int id) const;
  // The registry through which the view reaches the grid.
  GridRegistry& Registry() { return m_registry; }
  // The check, the arrival times and the week view with their panels.
  CTimetableTools* Tools() const { return m_pTools; }
  // The menu bar's menus, left to right.
  const std::vector<QMenu*>& Menus() const { return m_menus; }
  // The recent files, newest first, as the File menu shows them (paths as the file functions take).
  std::vector<std::string> RecentFiles() const;
  // Loads a recent file as Load does, without its file dialog.
  void OpenRecentFile(const std::string& path);

  // No context menu: the bars are shown and hidden from the View menu alone.
  QMenu* createPopupMenu() override { return nullptr; }

 signals:
  // The About command, which the application object answers.
  void AboutRequested();

 protected:
  // Follows the lock keys for the CAP, NUM and SCRL panes.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Starts following the keys once the window exists.
  void showEvent(QShowEvent* event) override;
  // The grid panel keeps its columns' width while the window has room for it beside the legend.
  void resizeEvent(QResizeEvent* event) override;
  // Closing the window with unsaved changes asks first; Cancel (or a failed Save) keeps it open.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Builds one action per command with its text, key, prompt and image.
  void CreateActions();
  // Builds the menu bar from the actions.
  void CreateMenus();
  // The View menu's choice of the interface's language for the next start.
  void CreateLanguageMenu(QMenu& parent);
  // Builds the toolbar with its ten buttons and separators.
  void CreateToolBar();
  // Builds the status bar with its message pane and the three indicators.
  void CreateStatusBar();
  // Places the progress bar inside the status bar.
  void CreateProgressBar();
  // Builds the grid panel and registers its grid.
  void CreateGridPanel();
  // Puts the file the timetable now stands for first in the recent files and rebuilds their menu.
  void RememberRecentFile();
  // Rebuilds the recent files' part of the File menu.
  void UpdateRecentMenu();
  // True (after saying so, and with the field back on its cell) while a cell holds a text it
  // refused; then names what the user does once it is corrected or cancelled.
  bool RefusedTextWaits(const char* then);
  // After New, Load and Insert the keys go to the grid, on the current (or the new) row.
  void FocusGrid(bool lastRow);
  // Shows or hides the legend and remembers the choice.
  void ShowLegend(bool shown);
  // Shows the state of one lock key in its pane.
  void SetIndicator(int id, bool on);
  // Ties the grid's undo stack to the Undo and Redo commands and to the view's change mark.
  void ConnectUndo();
  // Gives the grid panel its width at the window's width (GridPanelWidthAt).
  void FitGridPanel();
  // The window title: the document name, a "*" while there are unsaved changes, the program.
  void UpdateTitle();

  COrlentaView& m_view;                    // the view every command goes to
  QString m_strDocumentTitle;              // first half of the window title
  QToolBar* m_pToolBar = nullptr;          // the toolbar
  QLabel* m_pMessagePane = nullptr;        // "Ready" while no prompt is shown
  std::map<int, QLabel*> m_indicators;     // CAP, NUM and SCRL
  QProgressBar* m_pProgress = nullptr;     // the progress bar
  CViewDialogBar* m_pGridPanel = nullptr;  // the grid panel
  QMenu* m_pRecentMenu = nullptr;          // the File menu's recent files
  CLegendView* m_pLegend = nullptr;        // the legend
  CTimetableTools* m_pTools = nullptr;     // check, arrival times, week view
  GridRegistry m_registry;                 // the grid under TIMETABLE_GRID_KEY
  std::map<int, QAction*> m_actions;       // the commands by id
  std::vector<QMenu*> m_menus;             // the menus, left to right
  bool m_bWatchingKeys = false;            // the lock-key filter is installed
  bool m_bCapsLock = false;                // last known state of Caps Lock
  bool m_bNumLock = false;                 // last known state of Num Lock
  bool m_bScrollLock = false;              // last known state of Scroll Lock
};
