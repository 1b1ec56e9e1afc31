#include <initializer_list>
#include <string>

#include "window_user.h"

namespace {

struct ControlRow {
  const char* name;
  ControlKind kind;
  Bounds bounds;
  const char* text;
  int font_pixels;
  bool fixed_size;  // an auto-sized label may grow to fit its caption
};

const ControlRow kControls[] = {
    {"Edit1", ControlKind::kEdit, {80, 432, 121, 21}, "中山路", 11, true},
    {"Edit2", ControlKind::kEdit, {312, 432, 121, 21}, "Edit2", 11, true},
    {"Edit3", ControlKind::kEdit, {520, 432, 121, 21}, "Edit3", 11, true},
    {"Button2", ControlKind::kButton, {664, 432, 97, 25}, "新增道路", 16, true},
    {"Memo1", ControlKind::kMemo, {328, 168, 289, 201}, "", 11, true},
    {"ComboBox1", ControlKind::kComboBox, {152, 16, 145, 28}, "請選擇起始道路", 16, true},
    {"ComboBox2", ControlKind::kComboBox, {376, 16, 145, 28}, "請選擇目的道路", 16, true},
    {"Button1", ControlKind::kButton, {656, 280, 75, 33}, "清除", 11, true},
    {"RadioButton1", ControlKind::kRadioButton, {96, 64, 105, 33}, "最佳路徑長度", 11, true},
    {"RadioButton2",
     ControlKind::kRadioButton,
     {288, 64, 169, 33},
     "考慮車流量之最短路徑",
     11,
     true},
    {"RadioButton3", ControlKind::kRadioButton, {504, 64, 153, 33}, "依時性虛擬最短路徑", 11, true},
    {"Button3", ControlKind::kButton, {656, 224, 73, 33}, "顯示", 11, true},
    {"Edit4", ControlKind::kEdit, {328, 120, 121, 21}, "", 11, true},
    {"Button4", ControlKind::kButton, {80, 168, 97, 33}, "路網圖", 16, true},
    {"Label1", ControlKind::kLabel, {80, 120, 201, 20}, "您要搜尋的總距離為：", 16, true},
    {"Label2", ControlKind::kLabel, {11, 432, 57, 20}, "道路1：", 16, false},
    {"Label3", ControlKind::kLabel, {208, 432, 89, 20}, "連接道路2：", 16, false},
    {"Label4", ControlKind::kLabel, {448, 432, 64, 20}, "距離為：", 16, false},
    {"Label6", ControlKind::kLabel, {88, 24, 65, 16}, "起點:", 13, true},
    {"Label7", ControlKind::kLabel, {304, 24, 81, 16}, "目的地:", 13, true},
};

TEST_F(WindowTest, LaysOutTheControlsAsDesigned) {
  EXPECT_EQ(CaptionOf(*form), "Form1");
  const Bounds window = WindowBoundsOf(*form);
  EXPECT_EQ(window.width, 808);
  EXPECT_EQ(window.height, 569);
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    const TControl* control = form->FindComponent(row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(KindOf(*control), row.kind);
    const Bounds bounds = BoundsOf(*control);
    EXPECT_EQ(bounds.left, row.bounds.left);
    EXPECT_EQ(bounds.top, row.bounds.top);
    if (row.fixed_size) {
      EXPECT_EQ(bounds, row.bounds);
    } else {
      EXPECT_GE(bounds.width, row.bounds.width);
      EXPECT_GE(bounds.width, CaptionWidthOf(*control)) << "caption clipped";
    }
    EXPECT_EQ(ShownTextOf(*control), row.text);
    EXPECT_EQ(FontPixelsOf(*control), row.font_pixels);
    EXPECT_TRUE(FontHasGlyphsFor(*control, row.text)) << "drawn with boxes";
    EXPECT_TRUE(IsEnabled(*control));
    EXPECT_EQ(TakesFocus(*control), row.kind != ControlKind::kLabel);
    // The total is shown for reading: legible and reachable, but the user cannot change it.
    if (const auto* edit = dynamic_cast<const TEdit*>(control)) {
      EXPECT_EQ(IsReadOnly(*edit), std::string(row.name) == "Edit4");
    }
  }
}

TEST_F(WindowTest, StartsWithNothingChosen) {
  EXPECT_EQ(EntriesOf(*form->ComboBox1),
            (std::vector<AnsiString>{"成功路", "自由路", "博愛路", "中正路", "仁愛路", "中山路"}));
  EXPECT_EQ(form->ComboBox1->Text(), "請選擇起始道路");
  EXPECT_TRUE(EntriesOf(*form->ComboBox2).empty());
  EXPECT_EQ(form->ComboBox2->Text(), "請選擇目的道路");
  EXPECT_EQ(form->Memo1->Text(), "");
  EXPECT_EQ(form->Edit4->Text(), "");
  for (TRadioButton* mode : {form->RadioButton1, form->RadioButton2, form->RadioButton3}) {
    EXPECT_FALSE(mode->Checked());
  }
}

TEST_F(WindowTest, ModesExcludeEachOther) {
  Click(*form->RadioButton1);
  Click(*form->RadioButton3);
  EXPECT_FALSE(form->RadioButton1->Checked());
  EXPECT_FALSE(form->RadioButton2->Checked());
  EXPECT_TRUE(form->RadioButton3->Checked());
}

TEST_F(WindowTest, TakesTextFromTheInputMethod) {
  for (TControl* control :
       std::initializer_list<TControl*>{form->Edit1, form->Edit2, form->Memo1, form->ComboBox1}) {
    SCOPED_TRACE(control->Name());
    Type(*control, "忠孝東路");
    EXPECT_EQ(ShownTextOf(*control), "忠孝東路");
  }
}

}  // namespace
