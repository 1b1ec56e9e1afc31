#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ansi_string.h"
#include "exception.h"
#include "form.h"

// The program's one application object: the side's application, its forms and its exception
// display.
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

  // Shows the message in a modal box owned by the active form, titled ExceptionTitle, or hands
  // the exception to OnException when that is set.
  void ShowException(const Exception& exception);
  std::function<void(const Exception&)> OnException;
  AnsiString ExceptionTitle;

  // The id the desktop knows the program by, its menu entry's name, so that a dock or a task bar
  // shows the window under the entry. Set before Initialize.
  AnsiString ApplicationId;

  struct Native;

 private:
  std::unique_ptr<Native> native_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

// Runs an event handler; an exception that leaves it goes to the application's exception display
// instead of into the side's message loop, and the program goes on. What the handler wrote away
// from the focus is told to a screen reader when the outermost handler returns.
void Dispatch(const std::function<void()>& handler);
