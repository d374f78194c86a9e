#pragma once
// The legend to the right of the grid: the home airport, the key to the day digits,
// the time mode and two notes on the traffic. It takes no input; a new timetable rewrites three
// of its texts by control id.

#include <QScrollArea>
#include <QString>
#include <map>
#include <string>
#include <vector>

class QLabel;

// The legend form in a scrolling view, so that a small window still reaches every text.
class CLegendView : public QScrollArea {
  Q_OBJECT

 public:
  // Builds the form with its texts as they read before any timetable is begun.
  explicit CLegendView(QWidget* parent = nullptr);

  // Sets the text (UTF-8) of item 1006, 1007 or 1009; other ids are ignored.
  void SetItemText(int id, const std::string& text);
  // The text of an item exactly as last set (UTF-8), or empty for an unknown id.
  std::string GetItemText(int id) const;
  // The label showing an item, or null for an unknown id.
  QLabel* Item(int id) const;
  // Every label of the form, top to bottom.
  const std::vector<QLabel*>& Labels() const { return m_labels; }
  // The text as the wrapping label shows it: each run of tab characters, which a wrapping text
  // cannot line up, reads as one blank between its words.
  static QString TextForDisplay(const QString& text);

 private:
  QWidget* m_pForm;                    // the form, at its size in dialog units
  std::vector<QLabel*> m_labels;       // every text, top to bottom
  std::map<int, QLabel*> m_items;      // the items with an id
  std::map<int, std::string> m_texts;  // the items' texts as set
};
