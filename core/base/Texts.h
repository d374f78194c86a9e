#pragma once
// The program's texts for a person. A text is written once, in Russian (the interface's source
// language), with %1 ... %9 where its arguments go; the whole text, not pieces of it, is turned into
// the interface's language by the translator the platform sets at start-up (the window program:
// Qt's translator; the command line: the English table built from the same translation file), and
// only then are the arguments put in. The core itself never chooses a language.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The languages of the interface.
enum class Language { Russian, English };

// Russian for a locale or language name that starts with "ru" ("ru", "ru_RU.UTF-8", "ru-RU"),
// English for every other one, the empty name included.
Language LanguageOfLocaleName(std::string_view name);
// The language the environment asks for: the first of LANGUAGE (its first entry), LC_ALL,
// LC_MESSAGES and LANG that is set and not "C" or "POSIX"; on Windows without any of them, the
// user's interface language; otherwise English.
Language LanguageOfEnvironment();

// Turns the source text of a context into the interface's language (UTF-8); returns the source
// when it knows no translation.
using TextTranslator = std::function<std::string(const char* context, const char* source)>;
// Sets the translator every Txt uses from now on (an empty one: the Russian source texts).
void SetTextTranslator(TextTranslator translator);
// One text of a table built from a translation file (scripts/ts-to-table.py): its context, its
// source text and its translation.
struct TextTableEntry {
  const char* m_pszContext;
  const char* m_pszSource;
  const char* m_pszText;
};
// A translator that finds each text in the table (the source text where the table has none).
TextTranslator TableTextTranslator(const TextTableEntry* entries, size_t count);
// The English translator of the command line: the table built from translations/orlenta_en.ts.
TextTranslator EnglishTextTable();
// The translation of one source text (the source itself without a translator).
std::string TranslateText(const char* context, const char* source);

// Turns the reason of a failed file operation (a system's text or one of the program's own, see
// core/base/FileError.h) into the interface's language; the platform sets it.
using ReasonTranslator = std::function<std::string(const std::string& reason)>;
// Sets the translator of ReasonText (an empty one: the reasons as they are).
void SetReasonTranslator(ReasonTranslator translator);
// The reason in the interface's language.
std::string ReasonText(const std::string& reason);

// A translated text and its arguments, put in at once where %1 ... %9 stand (an argument's own
// "%2" stays as it is).
class CText {
 public:
  explicit CText(std::string text) : m_strText(std::move(text)) {}
  CText& Arg(std::string value) {
    m_args.push_back(std::move(value));
    return *this;
  }
  CText& Arg(std::string_view value) { return Arg(std::string(value)); }
  CText& Arg(const char* value) { return Arg(std::string(value)); }
  CText& Arg(int64_t value) { return Arg(std::to_string(value)); }
  CText& Arg(int value) { return Arg(std::to_string(value)); }
  CText& Arg(unsigned value) { return Arg(std::to_string(value)); }
  CText& Arg(unsigned long value) { return Arg(std::to_string(value)); }
  CText& Arg(unsigned long long value) { return Arg(std::to_string(value)); }
  // The text with its arguments.
  std::string Str() const;
  operator std::string() const { return Str(); }

 private:
  std::string m_strText;
  std::vector<std::string> m_args;
};

// The text of the context in the interface's language, ready for its arguments.
inline CText Txt(const char* context, const char* source) {
  return CText(TranslateText(context, source));
}

// Marks a source text kept in a table, translated where it is used (with Txt or TranslateText and
// the same context).
#define TEXT_NOOP(context, source) source
