#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "exception.h"
#include "form.h"

// The program's one application object: the Qt application, its forms and its exception display.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize();

  // Creates a form, raises its OnCreate and keeps it; the first form created is the main form.
  template <typename Form>
  void CreateForm(Form*& reference) {
    std::unique_ptr<Form> form = MakeForm<Form>();
    reference = form.get();
    forms_.push_back(std::move(form));
  }

  // Shows the main form and runs the message loop until it closes.
  void Run();

  // Shows the message in a modal box, or hands the exception to OnException when that is set.
  void ShowException(const Exception& exception);
  std::function<void(const Exception&)> OnException;

 private:
  QApplication qt_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

// Runs an event handler; an exception that leaves it goes to the application's exception display
// instead of into Qt's event loop, and the program goes on.
void Dispatch(const std::function<void()>& handler);
