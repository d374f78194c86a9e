#pragma once
// The document of the single-document program: it holds no data, reads and writes nothing and is
// never marked as changed, so closing the program never asks to save.

#include <string>

// The empty document.
class COrlentaDoc {
 public:
  // A new document, titled "Airport".
  COrlentaDoc() = default;
  // Takes a file named on the command line as the document: only its name becomes the title,
  // nothing is read from it.
  void OnOpenDocument(const std::string& path);
  // The document's title, the first half of the main window's title.
  const std::string& GetTitle() const { return m_strTitle; }

 private:
  std::string m_strTitle = "Airport";
};
