// The window tests share one application object, created before any test runs.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "application.h"
#include "application_settings.h"

int main(int argc, char* argv[]) {
  // Listing the tests runs this too, without the tests' environment: never a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  ApplyProgramSettings(application);
  Application->Initialize();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
