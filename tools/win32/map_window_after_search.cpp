// Opens the main window after a search from 成功路 to 博愛路 shown in the second mode, then the
// road network's window in front of it, and handles their messages until it is stopped: what
// tests/wine/screenshot takes the picture of the road network's window from under Wine.
#include "Unit1.h"
#include "application.h"
#include "application_settings.h"
#include "native.h"
#include "window_actions.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  ApplyProgramSettings(application);
  Application->Initialize();
  auto form = MakeForm<TForm1>();
  form->Show();

  Pick(*form->ComboBox1, FindEntry(*form->ComboBox1, "成功路"));
  Pick(*form->ComboBox2, FindEntry(*form->ComboBox2, "博愛路"));
  Press(*form->RadioButton2);
  Press(*form->Button3);
  Press(*form->Button4);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(message);
  return 0;
}
