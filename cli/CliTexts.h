#pragma once
// The command line's own texts: its help, its usage errors and its reports are written in English
// and shown in Russian under a Russian locale, from translations/orlenta_cli_ru.ts (the core's texts
// go through the core's translator, see core/base/Texts.h). A text is a whole sentence with %1 ...
// for its arguments.

#include "core/base/Texts.h"

// Sets the language of the command line's own texts (English until set).
void SetCliLanguage(Language language);
// The language they are shown in.
Language CliLanguage();
// The text of the context in the command line's language.
std::string CliTranslate(const char* context, const char* source);
// The same, ready for its arguments.
inline CText CliTxt(const char* context, const char* source) {
  return CText(CliTranslate(context, source));
}

class CFileError;

// The report of a failed file operation: in English the error's own text, in Russian its sentence
// with the reason in Russian.
std::string FileErrorText(const CFileError& error);
// The reason of a failed file operation (a system's text, one of the program's own) in the command
// line's language; a reason it does not know stays as it is.
std::string SystemReasonText(const std::string& reason);

// Marks an English text kept in a table, translated where it is used with the same context.
#define CLI_NOOP(context, source) source
