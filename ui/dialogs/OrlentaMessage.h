#pragma once
// The program's message box, shown by the platform and by the dialogs alike.

#include <QString>

class QWidget;

// The caption of every message box (the program sets none of its own).
inline constexpr const char* ORLENTA_MESSAGE_CAPTION = "Orlenta";

// A modal message box over parent with the text, the caption "Orlenta" and an OK button.
void ShowOrlentaMessage(QWidget* parent, const QString& text);
