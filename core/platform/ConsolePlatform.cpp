/*
 * Stands in for the window system when nobody is there to answer: messages become lines on one
 * stream, and questions are declined at once. Yes/No questions are still written with the answer
 * taken, so the reader sees what was declined. Two things last between calls: a settings answer,
 * which must be stored before the settings dialog runs, and the set of airports the zone prompt
 * has already named.
 */
#include "core/platform/ConsolePlatform.h"

#include <ostream>

#include "core/base/Cp1251.h"
#include "core/base/FileError.h"
#include "core/base/Texts.h"

CConsolePlatform::CConsolePlatform(std::ostream& messages) : m_messages(messages) {}

void CConsolePlatform::ShowMessage(const std::string& text) {
  m_messages << text << '\n';
}

// The suggested Enter answer is ignored; the result is No even where Enter would mean Yes.
bool CConsolePlatform::AskYesNo(const std::string& text, bool) {
  m_messages << Txt("ConsolePlatform", "%1 -> Нет").Arg(text).Str() << "\n";
  return false;
}

YesNoCancel CConsolePlatform::AskYesNoCancel(const std::string& text, YesNoCancel) {
  m_messages << Txt("ConsolePlatform", "%1 -> Отмена").Arg(text).Str() << "\n";
  return YesNoCancel::Cancel;
}

void CConsolePlatform::ReportFileError(const CFileError& error) {
  m_messages << Txt("ConsolePlatform", "ошибка файла: %1").Arg(error.what()).Str() << '\n';
}

bool CConsolePlatform::ChooseFolder(const std::string&, std::string&) {
  return false;
}
bool CConsolePlatform::ChooseOpenFile(const std::string&, std::string&) {
  return false;
}
bool CConsolePlatform::ChooseSaveFile(const std::string&, const std::string&, std::string&) {
  return false;
}
bool CConsolePlatform::RunEnterDialog(EnterDialogValues& values) {
  if (!m_enterAnswer) return false;
  values = *m_enterAnswer;
  // The stored answer serves one run; a second run without a new one is cancelled and leaves
  // values unchanged.
  m_enterAnswer.reset();
  return true;
}

bool CConsolePlatform::RunGmtTimeDialog(const std::string& code, int&) {
  // insert reports true only for a code not yet in the set, so repeated prompts stay silent. The
  // offset is left untouched.
  if (m_zonePromptsNamed.insert(code).second) {
    m_messages << Txt("ConsolePlatform", "для аэропорта %1 не задан часовой пояс, время пересчитано с GMT+0")
                      .Arg(Cp1251ToUtf8(code))
                      .Str()
               << "\n";
  }
  return false;
}

void CConsolePlatform::SetFormText(int, const std::string&) {}
void CConsolePlatform::ProgressSetRange(unsigned long long) {}
void CConsolePlatform::ProgressSetStep(int) {}
void CConsolePlatform::ProgressStepIt() {}
void CConsolePlatform::ProgressSetPos(unsigned long long) {}
void CConsolePlatform::BeginWaitCursor() {}
void CConsolePlatform::EndWaitCursor() {}
// Nothing is started, so the inherited RunProgram reports NotStarted with its reason text.
bool CConsolePlatform::RunProgramAndWait(const std::string&) {
  return false;
}
void CConsolePlatform::OpenDocument(const std::string&) {}
