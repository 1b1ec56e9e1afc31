#include "form_actions.h"

#include "window_actions.h"

void ShowRoute(TForm1& form, const AnsiString& start, const AnsiString& destination) {
  Pick(*form.ComboBox1, FindEntry(*form.ComboBox1, start));
  Pick(*form.ComboBox2, FindEntry(*form.ComboBox2, destination));
  Press(*form.RadioButton2);
  Press(*form.Button3);
}

void AddRoad(TForm1& form, const AnsiString& road, const AnsiString& target,
             const AnsiString& distance) {
  Fill(*form.Edit1, road);
  Fill(*form.Edit2, target);
  Fill(*form.Edit3, distance);
  Press(*form.Button2);
}
