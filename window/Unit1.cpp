#include "Unit1.h"

#include "add_road.h"
#include "exception.h"
#include "int_conversion.h"
#include "route_text.h"
#include "walks.h"

#include <utility>

TForm1* Form1 = nullptr;

namespace {

const AnsiString kCangjie = "中文 (繁體) - 新倉頡";
const TFont kFont16{"MS Sans Serif", -16};
const TFont kFont13{"MS Sans Serif", -13};

AnsiString RefusalMessage(AddRoadResult result, const AnsiString& road, const AnsiString& target) {
  switch (result) {
    case AddRoadResult::kEmptyName:
      return "道路名稱不可空白";
    case AddRoadResult::kUnknownRoad:
      return "找不到道路「" + road + "」";
    case AddRoadResult::kSlotsFull:
      return "「" + road + "」已有兩條連接道路";
    case AddRoadResult::kZeroDistance:
      return "距離不可為 0";
    case AddRoadResult::kClosesCycle:
      return "「" + road + "」連到「" + target + "」會形成迴圈";
    case AddRoadResult::kConnected:
      break;
  }
  return {};
}

}  // namespace

TForm1::TForm1() : TForm("Form1") {
  SetCaption("Form1");
  SetBounds(191, 105, 808, 569);
  SetFont(TFont{});
  SetClearedNotice("已清除");

  Edit1 = Add<TEdit>("Edit1");
  Edit1->SetBounds(80, 432, 121, 21);
  Edit1->SetText("中山路");
  Edit1->SetImeName(kCangjie);

  Edit2 = Add<TEdit>("Edit2");
  Edit2->SetBounds(312, 432, 121, 21);
  Edit2->SetText("Edit2");
  Edit2->SetImeName(kCangjie);

  Edit3 = Add<TEdit>("Edit3");
  Edit3->SetBounds(520, 432, 121, 21);
  Edit3->SetText("Edit3");
  Edit3->DisableIme();

  Button2 = Add<TButton>("Button2");
  Button2->SetBounds(664, 432, 97, 25);
  Button2->SetCaption("新增道路");
  Button2->SetFont(kFont16);

  Memo1 = Add<TMemo>("Memo1");
  Memo1->SetBounds(328, 168, 289, 201);
  Memo1->SetScrollBarsBoth();
  Memo1->SetAccessibleName("路徑");
  Memo1->SetImeName(kCangjie);

  ComboBox1 = Add<TComboBox>("ComboBox1");
  ComboBox1->SetBounds(152, 16, 145, 28);
  ComboBox1->SetFont(kFont16);
  ComboBox1->SetItemHeight(20);
  ComboBox1->SetText("請選擇起始道路");
  ComboBox1->SetImeName(kCangjie);

  ComboBox2 = Add<TComboBox>("ComboBox2");
  ComboBox2->SetBounds(376, 16, 145, 28);
  ComboBox2->SetFont(kFont16);
  ComboBox2->SetItemHeight(20);
  ComboBox2->SetText("請選擇目的道路");
  ComboBox2->SetImeName(kCangjie);

  Button1 = Add<TButton>("Button1");
  Button1->SetBounds(656, 280, 75, 33);
  Button1->SetCaption("清除");

  RadioButton1 = Add<TRadioButton>("RadioButton1");
  RadioButton1->SetBounds(96, 64, 105, 33);
  RadioButton1->SetCaption("最佳路徑長度");

  RadioButton2 = Add<TRadioButton>("RadioButton2");
  RadioButton2->SetBounds(288, 64, 169, 33);
  RadioButton2->SetCaption("考慮車流量之最短路徑");

  RadioButton3 = Add<TRadioButton>("RadioButton3");
  RadioButton3->SetBounds(504, 64, 153, 33);
  RadioButton3->SetCaption("依時性虛擬最短路徑");
  SetAccessibleGroup("模式", {RadioButton1, RadioButton2, RadioButton3});

  Button3 = Add<TButton>("Button3");
  Button3->SetBounds(656, 224, 73, 33);
  Button3->SetCaption("顯示");

  Edit4 = Add<TEdit>("Edit4");
  Edit4->SetBounds(328, 120, 121, 21);
  Edit4->SetReadOnly(true);

  Button4 = Add<TButton>("Button4");
  Button4->SetBounds(80, 168, 97, 33);
  Button4->SetCaption("路網圖");
  Button4->SetFont(kFont16);

  Label1 = Add<TLabel>("Label1");
  Label1->SetAutoSize(false);
  Label1->SetBounds(80, 120, 201, 20);
  Label1->SetFont(kFont16);
  Label1->SetCaption("您要搜尋的總距離為：");
  Label1->SetFocusControl(*Edit4);

  Label2 = Add<TLabel>("Label2");
  Label2->SetBounds(11, 432, 57, 20);
  Label2->SetFont(kFont16);
  Label2->SetCaption("道路1：");
  Label2->SetFocusControl(*Edit1);

  Label3 = Add<TLabel>("Label3");
  Label3->SetBounds(208, 432, 89, 20);
  Label3->SetFont(kFont16);
  Label3->SetCaption("連接道路2：");
  Label3->SetFocusControl(*Edit2);

  Label4 = Add<TLabel>("Label4");
  Label4->SetBounds(448, 432, 64, 20);
  Label4->SetFont(kFont16);
  Label4->SetCaption("距離為：");
  Label4->SetFocusControl(*Edit3);

  Label6 = Add<TLabel>("Label6");
  Label6->SetAutoSize(false);
  Label6->SetBounds(88, 24, 65, 16);
  Label6->SetFont(kFont13);
  Label6->SetCaption("起點:");
  Label6->SetFocusControl(*ComboBox1);

  Label7 = Add<TLabel>("Label7");
  Label7->SetAutoSize(false);
  Label7->SetBounds(304, 24, 81, 16);
  Label7->SetFont(kFont13);
  Label7->SetCaption("目的地:");
  Label7->SetFocusControl(*ComboBox2);

  SetTabOrder({Edit1, Edit2, Edit3, Button2, Memo1, ComboBox1, ComboBox2, Button1, RadioButton1,
               RadioButton2, RadioButton3, Button3, Edit4, Button4});
  KeyPreview = true;

  OnCreate = [this] { FormCreate(); };
  ComboBox1->OnClick = [this] { ComboBox1Click(); };
  ComboBox2->OnClick = [this] { ComboBox2Click(); };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };
  OnKeyDown = [this](TKey& key, TShiftState shift) { FormKeyDown(key, shift); };
}

void TForm1::FormCreate() {
  BuildNetwork(network_, [this](const AnsiString& name) { ComboBox1->Items->Add(name); });
}

void TForm1::ComboBox1Click() {
  ComboBox2->Clear();
  ChooseStart(network_, ComboBox1->Text());
  ComboBox2->Items->AddStrings(ReadRoadList(network_.RoadList));
  result_ = Result::kNoDestination;
}

// Every destination the box offers is reached: the box lists what walks from the start road, as
// it was when chosen, pass, and connections are only ever added. A search that failed all the same
// would leave the last route tried in the list, so the show command says that the destination was
// not reached rather than show that route as the way there.
void TForm1::ComboBox2Click() {
  destination_ = ComboBox2->Text();
  SearchDestination();
}

// The road network's window, once made, plays searches back step by step: they are recorded for
// it, by the search itself. Before, the search costs no record.
void TForm1::SearchDestination() {
  auto record = Form2 ? std::make_shared<SearchRecord>() : nullptr;
  const bool reached = SearchRoute(network_, network_.StartRoad, destination_, record.get());
  record_ = std::move(record);
  connected_since_search_ = false;
  result_ = reached ? Result::kRoute : Result::kUnreached;
}

void TForm1::Button3Click() {
  if (RadioButton1->Checked()) {
    ShowFixedMessage();
  } else if (RadioButton2->Checked()) {
    ShowResult();
  } else if (RadioButton3->Checked()) {
    ShowFixedMessage();
  }
}

void TForm1::ShowFixedMessage() {
  Memo1->Lines->Clear();
  Memo1->Lines->Add("救人ㄛ！怎麼算ㄚ！");
  ShowRouteOnMap({});
}

void TForm1::ShowResult() {
  Memo1->Lines->Clear();
  if (result_ == Result::kRoute) {
    Memo1->SetText(RouteText(network_.RoadList));
    Edit4->SetText(IntToStr(network_.TotalDistance));
    ShowRouteOnMap(RouteOfSearch(network_, record_));
    return;
  }
  if (result_ == Result::kNoStart) Memo1->Lines->Add("請選擇起始道路");
  if (result_ == Result::kNoDestination) Memo1->Lines->Add("請選擇目的道路");
  if (result_ == Result::kUnreached) Memo1->Lines->Add("無法到達「" + destination_ + "」");
  Edit4->SetText("");
  ShowRouteOnMap({});
}

void TForm1::Button1Click() {
  Edit4->SetText("");
  Memo1->Lines->Clear();
  ShowRouteOnMap({});
}

void TForm1::Button2Click() {
  const std::int32_t distance = StrToInt(Edit3->Text());
  const AnsiString road = Edit1->Text();
  const AnsiString target = Edit2->Text();
  const AddRoadResult result = AddRoad(network_, road, target, distance);
  if (result != AddRoadResult::kConnected) throw Exception(RefusalMessage(result, road, target));
  Announce("「" + road + "」已連到「" + target + "」，距離 " + IntToStr(distance));
  connected_since_search_ = true;
  ShowRouteOnMap(shown_route_);
}

void TForm1::Button4Click() {
  if (!Form2) {
    Form2 = MakeForm<TForm2>();
    RecordLatestSearch();
  }
  Form2->Open(network_, shown_route_);
}

// The latest search, made before the window was, is recorded as the window is made, by the same
// search again: on the network it ran on, from the same start, it walks the same way and leaves the
// network as it found it. After a start was chosen or a road connected, the search would not be
// the latest command's, and what 顯示 shows would change: that route stays without its steps.
void TForm1::RecordLatestSearch() {
  const bool searched = result_ == Result::kRoute || result_ == Result::kUnreached;
  if (!searched || connected_since_search_) return;
  SearchDestination();
  if (IsRouteOfSearch(shown_route_, network_)) shown_route_.record = record_;
}

void TForm1::FormKeyDown(TKey& key, TShiftState shift) {
  if (key != vkF2 || !shift.Empty()) return;
  Button4Click();
  key = 0;
}

// The picture shows the route the memo shows, when it is open; it is drawn afresh as it opens.
void TForm1::ShowRouteOnMap(ShownRoute route) {
  shown_route_ = std::move(route);
  if (Form2 && Form2->Visible()) Form2->ShowNetwork(network_, shown_route_);
}
