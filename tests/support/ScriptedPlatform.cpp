/*
 * Plays the user and the system for tests: a request is written down as text in m_calls and, if it
 * needs an answer, takes one from the front of a queue that the test filled beforehand. An empty
 * queue gives the refusing answer, false or Cancel, so an unexpected question does not block the
 * run. Progress steps go to m_progress instead, and the wait cursor is only counted.
 */
#include "tests/support/ScriptedPlatform.h"

#include "core/base/FileError.h"

namespace {
template <typename T>
std::optional<T> Take(std::deque<std::optional<T>>& queue) {
  // An empty queue and a queued nullopt both come back as nullopt, but the second uses up its
  // entry. A test can so cancel one dialog and answer the next of the same kind.
  if (queue.empty()) return std::nullopt;
  auto answer = queue.front();
  queue.pop_front();
  return answer;
}
}  // namespace

std::vector<std::string> CScriptedPlatform::CallsOf(const std::string& kind) const {
  std::vector<std::string> out;
  const std::string prefix = kind + ": ";
  for (const auto& call : m_calls) {
    // Matches at the start of the entry only: the kind "file" does not find "open file: a.txt",
    // while "open file" gives "a.txt".
    if (call.rfind(prefix, 0) == 0) out.push_back(call.substr(prefix.size()));
  }
  return out;
}

void CScriptedPlatform::ShowMessage(const std::string& text) {
  m_calls.push_back("message: " + text);
}

bool CScriptedPlatform::AskYesNo(const std::string& text, bool enterYes) {
  m_calls.push_back("yesno: " + text);
  // Stored before the queue is looked at, so it is set even when no answer is waiting.
  m_bLastEnterYes = enterYes;
  if (m_yesNoAnswers.empty()) return false;
  const bool answer = m_yesNoAnswers.front();
  m_yesNoAnswers.pop_front();
  return answer;
}

YesNoCancel CScriptedPlatform::AskYesNoCancel(const std::string& text, YesNoCancel enterAnswer) {
  m_calls.push_back("yesnocancel: " + text);
  m_lastEnterAnswer = enterAnswer;
  if (m_yesNoCancelAnswers.empty()) return YesNoCancel::Cancel;
  const YesNoCancel answer = m_yesNoCancelAnswers.front();
  m_yesNoCancelAnswers.pop_front();
  return answer;
}

void CScriptedPlatform::ReportFileError(const CFileError& error) {
  m_calls.push_back(std::string("file error: ") + error.what());
}

bool CScriptedPlatform::ChooseFolder(const std::string& title, std::string& path) {
  m_calls.push_back("folder: " + title);
  auto answer = Take(m_folderAnswers);
  // On a cancel the caller's path keeps the value it came with.
  if (!answer) return false;
  path = *answer;
  return true;
}

bool CScriptedPlatform::ChooseOpenFile(const std::string& initialName, std::string& path) {
  m_calls.push_back("open file: " + initialName);
  auto answer = Take(m_openFileAnswers);
  if (!answer) return false;
  path = *answer;
  return true;
}

// Draws from the same queue as AskYesNoCancel, so a test that meets both has to queue the answers
// in the order the questions come.
YesNoCancel CScriptedPlatform::AskSaveChanges(const std::string& text) {
  m_calls.push_back("save changes: " + text);
  if (m_yesNoCancelAnswers.empty()) return YesNoCancel::Cancel;
  const YesNoCancel answer = m_yesNoCancelAnswers.front();
  m_yesNoCancelAnswers.pop_front();
  return answer;
}

bool CScriptedPlatform::ChooseSaveFile(const std::string& title, const std::string& initialName,
                                       std::string& path) {
  m_calls.push_back("save file: " + initialName);
  m_strLastSaveTitle = title;
  auto answer = Take(m_saveFileAnswers);
  if (!answer) return false;
  path = *answer;
  return true;
}

bool CScriptedPlatform::RunEnterDialog(EnterDialogValues& values) {
  m_calls.push_back("enter dialog: " + values.m_strCode);
  auto answer = Take(m_enterAnswers);
  if (!answer) return false;
  // Replaces the whole struct: a field the test left unset in its answer does not keep the value
  // the dialog was opened with.
  values = *answer;
  return true;
}

bool CScriptedPlatform::RunGmtTimeDialog(const std::string& code, int& offset) {
  m_calls.push_back("zone: " + code);
  auto answer = Take(m_zoneAnswers);
  if (!answer) return false;
  offset = *answer;
  return true;
}

void CScriptedPlatform::SetFormText(int id, const std::string& text) {
  m_calls.push_back("form: " + std::to_string(id) + " " + text);
  m_formTexts.emplace_back(id, text);
}

void CScriptedPlatform::ProgressSetRange(unsigned long long upper) {
  m_progress.push_back("range " + std::to_string(upper));
}
void CScriptedPlatform::ProgressSetStep(int step) {
  m_progress.push_back("step " + std::to_string(step));
}
void CScriptedPlatform::ProgressStepIt() {
  m_progress.push_back("stepit");
}
void CScriptedPlatform::ProgressSetPos(unsigned long long pos) {
  m_progress.push_back("pos " + std::to_string(pos));
}
void CScriptedPlatform::BeginWaitCursor() {
  ++m_nWaitBegins;
}
void CScriptedPlatform::EndWaitCursor() {
  ++m_nWaitEnds;
}

bool CScriptedPlatform::RunProgramAndWait(const std::string& program) {
  m_calls.push_back("run: " + program);
  if (m_programResults.empty()) return false;
  const bool ok = m_programResults.front();
  m_programResults.pop_front();
  return ok;
}

void CScriptedPlatform::OpenDocument(const std::string& path) {
  m_calls.push_back("open document: " + path);
}
