// The window program: start-up in the working directory, then the main window until it closes.

#include <QString>
#include <cstdio>
#include <cstring>

#include "ui/platform/QtPlatform.h"
#include "ui/shell/LegendView.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/OrlentaApp.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("orlenta %s\n", ORLENTA_VERSION);
      return 0;
    }
  }
  COrlentaApp app(argc, argv);
  {
    // Before the platform takes the working folder for its own: the offer may move it.
    CQtPlatform asking;
    app.OfferDemoFolder(asking);
  }
  CQtPlatform platform;
  app.SetFrameCreatedHook([&platform](CMainFrame& frame) {
    platform.SetOwnerWindow(&frame);
    CLegendView* legend = frame.Legend();
    platform.SetFormTextHook(
        [legend](int id, const QString& text) { legend->SetItemText(id, text.toStdString()); });
    platform.SetProgressBar(frame.ProgressBar());
  });
  const int status = app.Run(platform);
  // The window and the legend go with the application object; the platform must not reach them.
  platform.SetFormTextHook(nullptr);
  platform.SetProgressBar(nullptr);
  platform.SetOwnerWindow(nullptr);
  return status;
}
