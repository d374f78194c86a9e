/*
 * Shows a warning box and blocks in exec until the user closes it.
 */
#include "ui/dialogs/OrlentaMessage.h"

#include <QMessageBox>

void ShowOrlentaMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ORLENTA_MESSAGE_CAPTION), text, QMessageBox::Ok,
                  parent);
  box.exec();
}
