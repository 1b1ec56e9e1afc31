// The window tests share one application object, created before any test runs.
#include <gtest/gtest.h>

#include "application.h"
#include "application_settings.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  ApplyProgramSettings(application);
  Application->Initialize();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
