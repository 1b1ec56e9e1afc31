#include "application.h"

#include <QMessageBox>

#include "accessibility.h"
#include "announcement.h"
#include "qt_text.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : qt_(argc, argv) {
  Application = this;
  InstallAccessibleInterfaces();
}

TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
}

void TApplication::Initialize() { QApplication::setFont(ToQFont(TFont{})); }

void TApplication::Run() {
  if (forms_.empty()) return;
  forms_.front()->Show();
  QApplication::exec();
}

void TApplication::ShowException(const Exception& exception) {
  if (OnException) {
    OnException(exception);
    return;
  }
  QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("錯誤"),
                        ToQString(exception.Message()));
}

void Dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  const AnnouncementScope announcing;
  try {
    handler();
  } catch (const Exception& exception) {
    Application->ShowException(exception);
  } catch (const std::exception& exception) {
    Application->ShowException(Exception(exception.what()));
  }
}
