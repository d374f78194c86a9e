/*
 * Keeps one process-wide language setting and turns the command line's English source texts into
 * that language. Unless the setting is Russian, texts and error reports pass through unchanged. In
 * Russian, a text is looked up by context and source, while a file error takes a sentence chosen
 * by its operation, with the path and the separately translated reason filled in. The setting is
 * read on every call, so it has to be set before the first text is made.
 */
#include "cli/CliTexts.h"

#include <iterator>
#include <string>

#include "core/base/FileError.h"

namespace {
Language g_language = Language::English;

// The Russian translations of the English source texts, built from translations/orlenta_cli_ru.ts.
const TextTableEntry kRussian[] = {
#include "cli/RussianTexts.inc"
};
}  // namespace

void SetCliLanguage(Language language) {
  g_language = language;
}

Language CliLanguage() {
  return g_language;
}

std::string CliTranslate(const char* context, const char* source) {
  if (g_language != Language::Russian) return source;
  // Built at the first Russian request and reused by later calls.
  static const TextTranslator russian = TableTextTranslator(kRussian, std::size(kRussian));
  return russian(context, source);
}

std::string SystemReasonText(const std::string& reason) {
  // In English the system's own words stay; in Russian the known reasons take the core's words.
  std::string text, rest;
  if (g_language != Language::Russian || !KnownReasonText(reason, text, rest)) return reason;
  return text + rest;
}

std::string FileErrorText(const CFileError& error) {
  if (g_language != Language::Russian) return error.what();
  const char* text = nullptr;
  switch (error.Op()) {
    case FileOp::Open:
      text = CLI_NOOP("FileErrors", "cannot open '%1': %2");
      break;
    case FileOp::Create:
      text = CLI_NOOP("FileErrors", "cannot create '%1': %2");
      break;
    case FileOp::Read:
      text = CLI_NOOP("FileErrors", "cannot read '%1': %2");
      break;
    case FileOp::Write:
      text = CLI_NOOP("FileErrors", "cannot write '%1': %2");
      break;
    case FileOp::Delete:
      text = CLI_NOOP("FileErrors", "cannot delete '%1': %2");
      break;
    case FileOp::Replace:
      text = CLI_NOOP("FileErrors", "cannot replace '%1': %2");
      break;
    case FileOp::Close:
      text = CLI_NOOP("FileErrors", "cannot close '%1': %2");
      break;
    case FileOp::Sync:
      text = CLI_NOOP("FileErrors", "cannot flush '%1': %2");
      break;
    case FileOp::Lock:
      text = CLI_NOOP("FileErrors", "cannot lock '%1': %2");
      break;
  }
  // Null here means an operation without a case above; the error's own text is shown instead.
  if (!text) return error.what();
  return CliTxt("FileErrors", text).Arg(error.Path()).Arg(SystemReasonText(error.Reason()));
}
