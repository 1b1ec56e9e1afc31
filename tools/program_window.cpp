#include "program_window.h"

#include "application_settings.h"

ProgramWindow::ProgramWindow(int& argc, char** argv) : application_(argc, argv) {
  ApplyProgramSettings(application_);
  application_.Initialize();
  form_ = MakeForm<TForm1>();
  form_->Show();
}
