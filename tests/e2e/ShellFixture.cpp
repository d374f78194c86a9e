/*
 * Runs the real application inside a test: Start builds it from a made-up command line and
 * connects its main window to a scripted platform. That platform passes each call to its scripted
 * base first, then mirrors form texts and progress onto the window's own legend and bar while
 * attached. SetUp must come before Start so that settings land in the test's folder, and TearDown
 * disconnects the widgets before the application goes.
 */
#include "tests/e2e/ShellFixture.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QSettings>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/refdata/ReferenceTables.h"
#include "tests/support/FileFaults.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/LegendView.h"
#include "ui/shell/MainFrame.h"

void CShellPlatform::Attach(CMainFrame& frame) {
  m_pLegend = frame.Legend();
  m_pBar = frame.ProgressBar();
}

void CShellPlatform::Detach() {
  m_pLegend = nullptr;
  m_pBar = nullptr;
}

void CShellPlatform::SetFormText(int id, const std::string& text) {
  CScriptedPlatform::SetFormText(id, text);
  if (m_pLegend) m_pLegend->SetItemText(id, text);
}

void CShellPlatform::ProgressSetRange(unsigned long long upper) {
  CScriptedPlatform::ProgressSetRange(upper);
  // The bar counts in int, so an upper bound of 3000000000 becomes INT_MAX.
  if (m_pBar) m_pBar->setRange(0, static_cast<int>(std::min<unsigned long long>(upper, INT_MAX)));
}

void CShellPlatform::ProgressSetStep(int step) {
  CScriptedPlatform::ProgressSetStep(step);
  m_nStep = step;
}

void CShellPlatform::ProgressStepIt() {
  CScriptedPlatform::ProgressStepIt();
  if (!m_pBar) return;
  // QProgressBar ignores a value beyond its range, so the last step is cut to fit: from 8 of 10, a
  // step of 5 gives 10.
  m_pBar->setValue(std::min(m_pBar->maximum(), m_pBar->value() + m_nStep));
  m_nHighestProgress = std::max(m_nHighestProgress, m_pBar->value());
}

void CShellPlatform::ProgressSetPos(unsigned long long pos) {
  CScriptedPlatform::ProgressSetPos(pos);
  if (m_pBar) m_pBar->setValue(static_cast<int>(std::min<unsigned long long>(pos, INT_MAX)));
}

void ShellTest::SetUp() {
  // On Windows the native format is the registry, which no path moves and which keeps a value from
  // one test (and one run) to the next: the tests use the file format everywhere.
  QSettings::setDefaultFormat(QSettings::IniFormat);
  const QString folder = QString::fromStdString(m_dir.Path().string());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
  // The tests read the interface's Russian texts, whatever the machine's locale, unless one chooses
  // English itself.
  QCoreApplication::setOrganizationName(QStringLiteral("Orlenta"));
  QCoreApplication::setApplicationName(QStringLiteral("Orlenta"));
  // A default QSettings finds its file from the format, path and names set above, so this write
  // comes last.
  QSettings().setValue(QLatin1String(LANGUAGE_SETTING), QStringLiteral("ru"));
}

void ShellTest::TearDown() {
  m_platform.Detach();
  m_pApp.reset();
}

bool ShellTest::Start(const std::vector<std::string>& arguments) {
  m_args = {"orlenta"};
  m_args.insert(m_args.end(), arguments.begin(), arguments.end());
  m_argv.clear();
  // These pointers aim into the strings of m_args, which must be complete by now and stay
  // unchanged while they are in use.
  for (auto& arg : m_args) m_argv.push_back(arg.data());
  m_argv.push_back(nullptr);
  m_argc = static_cast<int>(m_args.size());
  m_pApp = std::make_unique<COrlentaApp>(m_argc, m_argv.data());
  m_pApp->SetFrameCreatedHook([this](CMainFrame& frame) { m_platform.Attach(frame); });
  return m_pApp->InitInstance(m_platform);
}

CMainFrame& ShellTest::Frame() {
  CMainFrame* frame = m_pApp ? m_pApp->MainFrame() : nullptr;
  if (!frame) {
    ADD_FAILURE() << "no main window";
    // A reference has to be returned and there is no frame to give, so the run ends here.
    std::abort();
  }
  return *frame;
}
