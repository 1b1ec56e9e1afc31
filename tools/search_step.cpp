#include "search_step.h"

#include "form_actions.h"
#include "window_actions.h"

void ShowSearchStep(TForm1& form) {
  ShowRoute(form, "成功路", "中山路");
  Press(*form.Button4);
  TForm2& map = *form.Form2;
  map.ListBox1->SetItemIndex(map.ListBox1->Count() - 3);
  map.ListBox1Change();
}
