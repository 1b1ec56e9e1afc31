#pragma once

// What each tool starts from: the program's application, made as the program's own main makes it
// (its settings, then initialised), and the main window shown.

#include <memory>

#include "Unit1.h"
#include "application.h"

class ProgramWindow {
 public:
  ProgramWindow(int& argc, char** argv);
  TForm1& Form() { return *form_; }

 private:
  TApplication application_;
  std::unique_ptr<TForm1> form_;
};
