// The command line's week picture: the week view's painter on an offscreen image. Built only with
// the window program, whose painter it draws with.

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTranslator>
#include <memory>

#include "cli/CliTexts.h"
#include "cli/WeekPicture.h"
#include "core/base/FileError.h"
#include "core/base/FileReplace.h"
#include "ui/views/WeekPainter.h"

namespace {
// The painter's texts through the core's translator, so that the picture speaks the command line's
// language (the English table, or the Russian source texts).
class CCoreTextTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    return context && source ? QString::fromStdString(TranslateText(context, source)) : QString();
  }
};
}  // namespace

bool WeekPictureAvailable() {
  return true;
}

bool WriteWeekPicturePng(const WeekCounts& counts, const std::string& title, const std::string& path,
                         std::string& problem) {
  // The command line may have no window system: fonts and images come from Qt's offscreen
  // platform, for as long as the picture is being drawn. On Windows the desktop's own platform
  // draws without showing anything; the offscreen one has no fonts there.
  std::unique_ptr<QGuiApplication> application;
  int argc = 3;
  char name[] = "orlenta-cli";
  char option[] = "-platform";
#ifdef _WIN32
  char platform[] = "windows";
#else
  char platform[] = "offscreen";
#endif
  char* argv[] = {name, option, platform, nullptr};
  if (!QGuiApplication::instance()) application = std::make_unique<QGuiApplication>(argc, argv);
  CCoreTextTranslator texts;
  QCoreApplication::installTranslator(&texts);
  struct Uninstall {
    QTranslator& m_translator;
    ~Uninstall() { QCoreApplication::removeTranslator(&m_translator); }
  } uninstall{texts};
  QImage image(WeekPictureSize(counts), QImage::Format_RGB32);
  {
    QPainter painter(&image);
    PaintWeekPicture(painter, counts, QString::fromStdString(title));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    problem = CliTxt("Week", "cannot draw the picture for '%1'").Arg(path);
    return false;
  }
  // Written as every file of the program: whole or not at all, under its lock, never over a
  // write-protected file.
  try {
    ReplaceFileContent(path, bytes.toStdString());
  } catch (const CFileError& error) {
    problem = FileErrorText(error);
    return false;
  }
  return true;
}
