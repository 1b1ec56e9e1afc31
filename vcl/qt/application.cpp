#include "application.h"

#include <QApplication>

#include "qt/accessibility.h"
#include "qt/font.h"
#include "qt/message_box.h"
#include "qt/native.h"
#include "qt/text.h"

TApplication* Application = nullptr;

struct TApplication::Native {
  Native(int& argc, char** argv) : qt(argc, argv) {}
  QApplication qt;
};

TApplication::TApplication(int& argc, char** argv) : native_(std::make_unique<Native>(argc, argv)) {
  Application = this;
  InstallAccessibleInterfaces();
}

TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
}

// Wayland has the window's app id from the desktop file name; X11 desktops match the entry's
// StartupWMClass instead.
void TApplication::Initialize() {
  QApplication::setFont(ToQFont(TFont{}));
  if (!ApplicationId.empty()) QGuiApplication::setDesktopFileName(ToQString(ApplicationId));
}

void TApplication::Run() {
  if (forms_.empty()) return;
  // The loop ends as the main form closes, with the other forms still open or not.
  WidgetOf(*forms_.front())->setAttribute(Qt::WA_QuitOnClose, true);
  forms_.front()->Show();
  QApplication::exec();
}

void TApplication::ShowException(const Exception& exception) {
  if (OnException) {
    OnException(exception);
    return;
  }
  ShowMessageBox(QApplication::activeWindow(), ToQString(ExceptionTitle),
                 ToQString(exception.Message()));
}
