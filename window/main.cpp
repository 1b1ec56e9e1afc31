#include "Unit1.h"
#include "application.h"
#include "application_settings.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  ApplyProgramSettings(application);
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const Exception& exception) {
    Application->ShowException(exception);
  }
  return 0;
}
