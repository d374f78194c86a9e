/*
 * Holds two process-wide hooks, one for texts and one for failure reasons, through which strings
 * reach the interface's language. A source text goes with its context through the text hook, and
 * CText puts the arguments into whatever comes back, so a translation may reorder %1 and %2. While
 * a hook is empty, its input comes back unchanged. The locale functions only report a language and
 * install no translator for it.
 */
#include "core/base/Texts.h"

#include <cstdlib>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
// Built on the first call, so it can be set even while other static objects are being initialised.
TextTranslator& Translator() {
  static TextTranslator translator;
  return translator;
}

// The English translations, built from translations/orlenta_en.ts.
const TextTableEntry kEnglish[] = {
#include "core/base/EnglishTexts.inc"
};
}  // namespace

Language LanguageOfLocaleName(std::string_view name) {
  return name.size() >= 2 && (name[0] == 'r' || name[0] == 'R') && (name[1] == 'u' || name[1] == 'U')
             ? Language::Russian
             : Language::English;
}

Language LanguageOfEnvironment() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string_view name(value);
    // "en:ru" becomes "en"; ":ru" becomes empty, and the search moves on to LC_ALL.
    if (std::string_view(variable) == "LANGUAGE") name = name.substr(0, name.find(':'));
    if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) continue;
    return LanguageOfLocaleName(name);
  }
#ifdef _WIN32
  if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN) return Language::Russian;
#endif
  return Language::English;
}

ReasonTranslator& Reasons() {
  static ReasonTranslator translator;
  return translator;
}

void SetReasonTranslator(ReasonTranslator translator) {
  Reasons() = std::move(translator);
}

std::string ReasonText(const std::string& reason) {
  const ReasonTranslator& translator = Reasons();
  return translator ? translator(reason) : reason;
}

void SetTextTranslator(TextTranslator translator) {
  Translator() = std::move(translator);
}

TextTranslator TableTextTranslator(const TextTableEntry* entries, size_t count) {
  // Keyed by the context, a byte no text holds, and the source text.
  auto table = std::make_shared<std::unordered_map<std::string, const char*>>();
  // A repeated context and source keeps the last entry's text. Only the pointer to the translation
  // is stored, so the strings must outlive the translator and its copies.
  for (size_t i = 0; i < count; ++i)
    (*table)[std::string(entries[i].m_pszContext) + '\x04' + entries[i].m_pszSource] = entries[i].m_pszText;
  return [table](const char* context, const char* source) {
    const auto it = table->find(std::string(context) + '\x04' + source);
    return it == table->end() ? std::string(source) : std::string(it->second);
  };
}

TextTranslator EnglishTextTable() {
  static const TextTranslator english = TableTextTranslator(kEnglish, std::size(kEnglish));
  return english;
}

std::string TranslateText(const char* context, const char* source) {
  const TextTranslator& translator = Translator();
  return translator ? translator(context, source) : std::string(source);
}

// Goes over the source once, so inserted arguments are not scanned again. Only one digit counts:
// "%10" is argument 1 followed by "0".
std::string CText::Str() const {
  std::string out;
  out.reserve(m_strText.size() + 16 * m_args.size());
  for (size_t i = 0; i < m_strText.size(); ++i) {
    const char c = m_strText[i];
    if (c == '%' && i + 1 < m_strText.size() && m_strText[i + 1] >= '1' && m_strText[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(m_strText[i + 1] - '1');
      // With two arguments, "%3" fails this test and is copied as it stands.
      if (n < m_args.size()) {
        out += m_args[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}
