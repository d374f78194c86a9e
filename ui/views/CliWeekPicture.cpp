// The command line's week picture: the week view's painter on an offscreen image.

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <memory>

#include "cli/WeekPicture.h"
#include "ui/views/WeekPainter.h"

namespace {
// The command line has no window system: fonts and images come from Qt's offscreen platform.
void EnsureOffscreenApplication() {
  if (QGuiApplication::instance()) return;
  static int argc = 3;
  static char name[] = "orlenta-cli";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
}
}  // namespace

bool WeekPictureAvailable() {
  return true;
}

bool WriteWeekPicturePng(const WeekCounts& counts, const std::string& title, const std::string& path,
                         std::string& problem) {
  EnsureOffscreenApplication();
  QImage image(WeekPictureSize(counts), QImage::Format_RGB32);
  {
    QPainter painter(&image);
    PaintWeekPicture(painter, counts, QString::fromStdString(title));
  }
  // The file is replaced only once the whole picture is written.
  QSaveFile file(QString::fromLocal8Bit(path.c_str()));
  QImageWriter writer(&file, "png");
  if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
    problem =
        "cannot write '" + path + "': " +
        (file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString()).toStdString();
    return false;
  }
  return true;
}
