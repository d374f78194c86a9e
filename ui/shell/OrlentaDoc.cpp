#include "ui/shell/OrlentaDoc.h"

void COrlentaDoc::OnOpenDocument(const std::string& path) {
  // The title is the file's own name without its folders, as a document opened from a file shows.
  const auto slash = path.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!name.empty()) m_strTitle = name;
}
