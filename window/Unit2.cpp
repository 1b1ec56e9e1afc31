#include "Unit2.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "int_conversion.h"
#include "map_texts.h"
#include "network_map.h"
#include "search_marks.h"
#include "search_moment.h"
#include "search_texts.h"

namespace {

constexpr int kMargin = 8;
constexpr int kTreeWidth = 260;
constexpr int kLineHeight = 20;  // of Label1 and Label4
constexpr int kButtonHeight = 26;
constexpr int kListHeight = 150;
// Under the picture: the shortest route's line, the playback's buttons, and the two lists.
constexpr int kBandHeight = kLineHeight + kMargin / 2 + kButtonHeight + kMargin / 2 + kListHeight;
// How long a step shows while playing, slowest first.
constexpr int kPaces[] = {2000, 1500, 1000, 700, 500, 300};
constexpr std::size_t kFirstPace = 2;
constexpr double kArrowKeyScroll = 40;
const TFont kTreeFont{"MS Sans Serif", -13};
constexpr Slot kSlots[] = {Slot::kFirst, Slot::kSecond};

MapPoint CentreOf(const MapRect& rect) {
  return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

bool Contains(const MapRect& outer, const MapRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

// Where the route ends: the destination it was searched for, as a shown route always reaches it.
const DList& LastRoad(const ShownRoute& route) {
  return route.legs.empty() ? *route.start
                            : *SlotTarget(*route.legs.back().road, route.legs.back().slot);
}

// 每步 1 秒, 每步 0.7 秒.
AnsiString PaceText(int milliseconds) {
  const AnsiString tenths = IntToStr(milliseconds % 1000 / 100);
  return "每步 " + IntToStr(milliseconds / 1000) + (tenths == "0" ? "" : "." + tenths) + " 秒";
}

}  // namespace

TForm2::TForm2() : TForm("Form2"), Timer1(std::make_unique<TTimer>()), pace_(kFirstPace) {
  SetCaption("路網圖");
  // Whole on a 1280 by 768 screen, frame and all, at any scale the screen is sized for.
  SetBounds(80, 20, 1100, 700);
  SetFont(TFont{});
  KeyPreview = true;

  Label1 = Add<TLabel>("Label1");
  Label1->SetAutoSize(false);

  PaintBox1 = Add<TPaintBox>("PaintBox1");
  PaintBox1->SetAccessibleName("路網圖");

  TreeView1 = Add<TTreeView>("TreeView1");
  TreeView1->SetFont(kTreeFont);
  TreeView1->SetAccessibleName("道路與連接");

  Label2 = Add<TLabel>("Label2");
  Label2->SetCaption("搜尋過程");
  ListBox1 = Add<TListBox>("ListBox1");
  ListBox1->SetFont(kTreeFont);
  ListBox1->SetAccessibleName("搜尋過程");
  Label2->SetFocusControl(*ListBox1);
  Button1 = Add<TButton>("Button1");
  Button1->SetCaption("上一步");
  Button2 = Add<TButton>("Button2");
  Button2->SetCaption("下一步");
  Button3 = Add<TButton>("Button3");
  Button3->SetCaption("播放");
  Button4 = Add<TButton>("Button4");
  Button4->SetCaption("較慢");
  Button5 = Add<TButton>("Button5");
  Button5->SetCaption("較快");
  Label3 = Add<TLabel>("Label3");
  Label4 = Add<TLabel>("Label4");
  Label4->SetAutoSize(false);
  Label5 = Add<TLabel>("Label5");
  Label5->SetCaption("路徑明細");
  ListBox2 = Add<TListBox>("ListBox2");
  ListBox2->SetFont(kTreeFont);
  ListBox2->SetAccessibleName("路徑明細");
  Label5->SetFocusControl(*ListBox2);
  Timer1->SetEnabled(false);
  ShowPace();

  SetTabOrder(
      {PaintBox1, ListBox1, Button1, Button2, Button3, Button4, Button5, ListBox2, TreeView1});
  FormResize();

  OnResize = [this] { FormResize(); };
  OnKeyDown = [this](TKey& key, TShiftState shift) { FormKeyDown(key, shift); };
  PaintBox1->OnPaint = [this](TCanvas& canvas) { PaintBox1Paint(canvas); };
  PaintBox1->OnMouseWheel = [this](TShiftState shift, int delta, TPointF mouse, bool& handled) {
    PaintBox1MouseWheel(shift, delta, mouse, handled);
  };
  PaintBox1->OnKeyDown = [this](TKey& key, TShiftState shift) { PaintBox1KeyDown(key, shift); };
  PaintBox1->OnResize = [this] { PaintBox1Resize(); };
  TreeView1->OnChange = [this] { TreeView1Change(); };
  TreeView1->OnKeyDown = [this](TKey& key, TShiftState shift) { TreeView1KeyDown(key, shift); };
  ListBox1->OnData = [this](int row) {
    return StepText(*route_.record, static_cast<std::size_t>(row), LastRoad(route_).name);
  };
  ListBox1->OnChange = [this] { ListBox1Change(); };
  ListBox1->OnKeyDown = [this](TKey& key, TShiftState shift) { ListBox1KeyDown(key, shift); };
  ListBox2->OnData = [this](int row) {
    return LegText(route_.legs, static_cast<std::size_t>(row));
  };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };
  Button5->OnClick = [this] { Button5Click(); };
  Timer1->OnTimer = [this] { Timer1Timer(); };
}

// The picture left of the tree, under Label1 while it shows; under the picture the shortest route's
// line, the playback's buttons, and the steps beside the legs.
void TForm2::FormResize() {
  const int width = ClientWidth();
  const int height = std::max(0, ClientHeight() - 2 * kMargin);
  const int picture_width = std::max(0, width - kTreeWidth - 3 * kMargin);
  const int line = part_drawn_ ? kLineHeight + kMargin / 2 : 0;
  const int picture_height = std::max(0, height - line - kBandHeight - kMargin);
  Label1->SetBounds(kMargin, kMargin, picture_width, part_drawn_ ? kLineHeight : 0);
  PaintBox1->SetBounds(kMargin, kMargin + line, picture_width, picture_height);
  TreeView1->SetBounds(std::max(kMargin, width - kTreeWidth - kMargin), kMargin, kTreeWidth,
                       height);

  int top = kMargin + line + picture_height + kMargin;
  Label4->SetBounds(kMargin, top, picture_width, kLineHeight);
  top += kLineHeight + kMargin / 2;
  const int steps_width = picture_width * 3 / 5;
  const int legs_left = kMargin + steps_width + kMargin;
  const int label_top = top + (kButtonHeight - kLineHeight) / 2;
  Label2->SetBounds(kMargin, label_top, 64, kLineHeight);
  int left = kMargin + 72;
  for (TButton* button : {Button1, Button2, Button3, Button4, Button5}) {
    const int button_width = button == Button1 || button == Button2 ? 70 : 56;
    button->SetBounds(left, top, button_width, kButtonHeight);
    left += button_width + kMargin / 2;
  }
  Label3->SetBounds(left + kMargin / 2, label_top, 80, kLineHeight);
  Label5->SetBounds(legs_left, label_top, 80, kLineHeight);
  top += kButtonHeight + kMargin / 2;
  ListBox1->SetBounds(kMargin, top, steps_width, kListHeight);
  ListBox2->SetBounds(legs_left, top, std::max(0, picture_width - steps_width - kMargin),
                      kListHeight);
}

// Zooming works wherever the focus is in the window. + is Shift and = on most keyboards: Ctrl and
// + comes with Shift or without it, as the = key or the keypad's +.
void TForm2::FormKeyDown(TKey& key, TShiftState shift) {
  if (!shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return;
  const TPointF middle{PaintBox1->ClientWidth() / 2.0, PaintBox1->ClientHeight() / 2.0};
  if (key == vkEqual || key == vkAdd) {
    Zoom(kZoomStep, middle);
  } else if (key == vkMinus || key == vkSubtract) {
    Zoom(1 / kZoomStep, middle);
  } else if (key == vk0 || key == vkNumpad0) {
    fitting_ = true;
    Fit();
  } else {
    return;
  }
  key = 0;
}

void TForm2::PaintBox1Paint(TCanvas& canvas) {
  PaintMap(canvas, layout_, index_, Viewport(), mark_, search_marks_);
}

void TForm2::PaintBox1MouseWheel(TShiftState shift, int wheel_delta, TPointF mouse, bool& handled) {
  if (!shift.Contains(ssCtrl)) return;
  Zoom(std::pow(kZoomStep, wheel_delta / 120.0), mouse);
  handled = true;
}

void TForm2::PaintBox1KeyDown(TKey& key, TShiftState shift) {
  if (!shift.Empty()) return;
  if (key == vkSpace) {
    Button3Click();
    key = 0;
    return;
  }
  MapViewport view = Viewport();
  switch (key) {
    case vkLeft:
      view.scroll_x -= kArrowKeyScroll;
      break;
    case vkRight:
      view.scroll_x += kArrowKeyScroll;
      break;
    case vkUp:
      view.scroll_y -= kArrowKeyScroll;
      break;
    case vkDown:
      view.scroll_y += kArrowKeyScroll;
      break;
    case vkPrior:
      view.scroll_y -= view.height;
      break;
    case vkNext:
      view.scroll_y += view.height;
      break;
    case vkHome:
      view.scroll_x = view.scroll_y = 0;
      break;
    case vkEnd:
      view.scroll_x = view.ContentWidth();
      view.scroll_y = view.ContentHeight();
      break;
    default:
      return;
  }
  fitting_ = false;
  ShowView(Clamped(view));
  key = 0;
}

void TForm2::PaintBox1Resize() {
  if (fitting_ && !showing_view_) Fit();
}

void TForm2::TreeView1Change() { ShowSelected(); }

void TForm2::ListBox1Change() { ShowStep(); }

// Space plays and pauses where the focus is on the steps; Home and End go to the first and the
// last step, as the list has them.
void TForm2::ListBox1KeyDown(TKey& key, TShiftState shift) {
  if (key != vkSpace || !shift.Empty()) return;
  Button3Click();
  key = 0;
}

void TForm2::Button1Click() { GoToStep(ListBox1->ItemIndex() - 1); }

void TForm2::Button2Click() { GoToStep(ListBox1->ItemIndex() + 1); }

// Played from the first step when no step is selected or the last one is, the first told as the
// steps played after it are.
void TForm2::Button3Click() {
  if (Timer1->Enabled()) {
    Pause();
    return;
  }
  if (ListBox1->Count() == 0) return;
  const int step = ListBox1->ItemIndex();
  if (step == TListBox::kNoItem || step + 1 >= ListBox1->Count()) {
    GoToStep(0);
    TellStep(0);
  }
  Button3->SetCaption("暫停");
  Timer1->SetInterval(PaceMilliseconds());
  Timer1->SetEnabled(true);
}

void TForm2::Button4Click() {
  if (pace_ > 0) --pace_;
  ShowPace();
}

void TForm2::Button5Click() {
  if (pace_ + 1 < std::size(kPaces)) ++pace_;
  ShowPace();
}

// Playing leaves the focus where it was. A window closed while playing stops.
void TForm2::Timer1Timer() {
  const int next = ListBox1->ItemIndex() + 1;
  if (next >= ListBox1->Count() || !Visible()) {
    Pause();
    return;
  }
  GoToStep(next);
  TellStep(next);
  if (next + 1 >= ListBox1->Count()) Pause();
}

int TForm2::PaceMilliseconds() const { return kPaces[pace_]; }

// A step played is told wherever the focus is but on the steps, whose list says the row it selects
// itself: a screen reader would say it twice.
void TForm2::TellStep(int step) {
  if (!ListBox1->Focused()) {
    Announce(StepText(*route_.record, static_cast<std::size_t>(step), LastRoad(route_).name));
  }
}

void TForm2::Pause() {
  Timer1->SetEnabled(false);
  Button3->SetCaption("播放");
}

void TForm2::ShowPace() {
  Label3->SetCaption(PaceText(PaceMilliseconds()));
  if (Timer1->Enabled()) Timer1->SetInterval(PaceMilliseconds());
}

void TForm2::GoToStep(int step) {
  if (step < 0 || step >= ListBox1->Count()) return;
  ListBox1->SetItemIndex(step);
  ShowStep();
}

// The moment after the selected step, with the shortest route; with no step, the shortest route
// beside the route shown. The picture keeps the road the search stands on in view.
void TForm2::ShowStep() {
  const int step = ListBox1->ItemIndex();
  const ShortestRoute* shortest = shortest_ ? &*shortest_ : nullptr;
  AnsiString description = network_description_;
  if (step == TListBox::kNoItem) {
    search_marks_ = SearchMarksOf(layout_, nullptr, shortest);
  } else {
    const SearchMoment moment = MomentAt(*route_.record, static_cast<std::size_t>(step));
    search_marks_ = SearchMarksOf(layout_, &moment, shortest);
    description +=
        "；第 " + IntToStr(step + 1) + " 步，共 " + IntToStr(ListBox1->Count()) + " 步：" +
        StepSentence(*route_.record, static_cast<std::size_t>(step), LastRoad(route_).name);
    if (search_marks_.current != MapLayout::kNoRoad) {
      const MapRect& road = layout_.roads[search_marks_.current].box;
      if (!Contains(Viewport().Visible(), road)) {
        fitting_ = false;
        ShowView(Clamped(CentredOn(Viewport(), CentreOf(road))));
      }
    }
  }
  PaintBox1->SetAccessibleDescription(description);
  PaintBox1->Invalidate();
}

// Enter on a connection goes to the road it leads to, where the picture draws it.
void TForm2::TreeView1KeyDown(TKey& key, TShiftState shift) {
  if (key != vkReturn || !shift.Empty()) return;
  const int item = TreeView1->Selected();
  if (item == TTreeView::kNoItem || entries_[item].connection == MapMark::kNone) return;
  TreeView1->Select(road_items_[layout_.connections[entries_[item].connection].to]);
  ShowSelected();
  key = 0;
}

void TForm2::Open(const Network& network, const ShownRoute& route) {
  if (!Visible()) fitting_ = true;
  Show();
  ShowNetwork(network, route);
}

void TForm2::ShowNetwork(const Network& network, const ShownRoute& route) {
  // What the tree had selected and open, to be so again where the roads are still drawn.
  const int selected = TreeView1->Selected();
  const TreeEntry* selected_entry = selected != TTreeView::kNoItem ? &entries_[selected] : nullptr;
  const DList* selected_road =
      selected_entry != nullptr ? layout_.roads[selected_entry->road].road : nullptr;
  const bool connection_selected = selected_entry != nullptr && selected_entry->is_connection;
  const Slot selected_slot = connection_selected ? selected_entry->slot : Slot::kFirst;
  std::vector<bool> open(network.roads.size() + 1, false);
  for (std::size_t r = 0; r < layout_.roads.size(); ++r) {
    if (TreeView1->Expanded(road_items_[r])) open[layout_.roads[r].road->number] = true;
  }

  // The old items go before the new layout is made: glibc merges the memory they leave as the
  // layout takes its large blocks, and the new items then lie together instead of scattered over
  // it, which makes this a fifth faster at 10,000 roads.
  TreeView1->BeginUpdate();
  TreeView1->Clear();
  layout_ = LayoutNetworkMap(network, route.ForMap(), MetricsOf(PaintBox1->Canvas()));
  index_ = MapIndex(layout_);
  FillTree();
  TreeView1->EndUpdate();
  mark_ = {};
  for (std::size_t r = 0; r < layout_.roads.size(); ++r) {
    const int road_item = road_items_[r];
    if (open[layout_.roads[r].road->number]) TreeView1->SetExpanded(road_item, true);
    if (layout_.roads[r].road != selected_road) continue;
    const int item = connection_selected ? ConnectionItem(r, selected_slot) : road_item;
    TreeView1->Select(item);
    mark_ = {entries_[item].road, entries_[item].connection};
  }

  ShowSearch(network, route);
  const AnsiString part = PartDrawnText(network, layout_);
  Label1->SetCaption(part);
  if (part_drawn_ != !part.empty()) {
    part_drawn_ = !part.empty();
    FormResize();
  }
  if (fitting_) {
    Fit();
  } else {
    ShowView(Clamped(Viewport()));
  }
  ShowStep();
}

// The steps of the route's search, kept at the step shown while the search is the same one, the
// shortest route over the network as it is now, and the route's legs.
void TForm2::ShowSearch(const Network& network, const ShownRoute& route) {
  const bool same_search = route.record != nullptr && route.record == route_.record;
  network_description_ = MapDescription(network, layout_, route);
  route_ = route;
  if (!same_search) Pause();
  const int step = same_search ? ListBox1->ItemIndex() : TListBox::kNoItem;
  ListBox1->SetCount(route.record != nullptr ? static_cast<int>(route.record->size()) : 0);
  ListBox1->SetItemIndex(step);
  ListBox1->Refresh();
  ListBox2->SetCount(static_cast<int>(route.legs.size()));
  ListBox2->Refresh();
  shortest_ = route.start != nullptr
                  ? FindShortestRoute(network, *route.start, LastRoad(route).name)
                  : std::nullopt;
  Label4->SetCaption(route.start != nullptr ? ShortestRouteText(shortest_, route.total, true) : "");
}

void TForm2::ShowSearchMarks(MapSearchMarks marks) {
  search_marks_ = std::move(marks);
  PaintBox1->Invalidate();
}

MapViewport TForm2::Viewport() const {
  return {layout_.bounds,
          zoom_,
          static_cast<double>(PaintBox1->ScrollX()),
          static_cast<double>(PaintBox1->ScrollY()),
          static_cast<double>(PaintBox1->ClientWidth()),
          static_cast<double>(PaintBox1->ClientHeight())};
}

// Into the emptied tree, a road item, then the items of its connections in use, road by road: those
// to roads the picture does not draw too.
void TForm2::FillTree() {
  entries_.clear();
  road_items_.assign(layout_.roads.size(), TTreeView::kNoItem);
  for (std::size_t r = 0; r < layout_.roads.size(); ++r) {
    const MapRoad& shown = layout_.roads[r];
    const DList& road = *shown.road;
    std::size_t in_use = 0;
    for (const Slot slot : kSlots) in_use += SlotDistance(road, slot) != 0 ? 1 : 0;
    road_items_[r] = TreeView1->Add(RoadItemText(layout_, r, in_use));
    entries_.push_back({r, false, Slot::kFirst, MapMark::kNone});
    // The road's drawn connections, in slot order: a slot in use takes the next one if it is its.
    std::size_t c = shown.first_connection;
    const std::size_t drawn_end = c + shown.connection_count;
    for (const Slot slot : kSlots) {
      if (SlotDistance(road, slot) == 0) continue;
      const bool drawn = c < drawn_end && layout_.connections[c].slot == slot;
      TreeView1->AddChild(
          road_items_[r],
          ConnectionItemText(road, slot, drawn ? &layout_.connections[c] : nullptr));
      entries_.push_back({r, true, slot, drawn ? c : MapMark::kNone});
      if (drawn) ++c;
    }
  }
}

// A road's connection items follow its own item, up to the next road's.
int TForm2::ConnectionItem(std::size_t road, Slot slot) const {
  const int end =
      road + 1 < road_items_.size() ? road_items_[road + 1] : static_cast<int>(entries_.size());
  for (int item = road_items_[road] + 1; item < end; ++item) {
    if (entries_[item].slot == slot) return item;
  }
  return road_items_[road];
}

void TForm2::ShowView(const MapViewport& viewport) {
  showing_view_ = true;
  zoom_ = viewport.zoom;
  PaintBox1->SetContentSize(static_cast<int>(viewport.ContentWidth()),
                            static_cast<int>(viewport.ContentHeight()));
  PaintBox1->SetScrollPosition(static_cast<int>(std::lround(viewport.scroll_x)),
                               static_cast<int>(std::lround(viewport.scroll_y)));
  showing_view_ = false;
  PaintBox1->Invalidate();
}

// The whole picture; one too large for that even at the furthest zoom is shown from the route's
// start, or from the first road.
void TForm2::Fit() {
  MapViewport view = Viewport();
  view.zoom = FitZoom(layout_.bounds, view.width, view.height);
  view.scroll_x = view.scroll_y = 0;
  if ((view.ContentWidth() > view.width || view.ContentHeight() > view.height) &&
      !layout_.roads.empty()) {
    const std::size_t road = layout_.route_start != MapLayout::kNoRoad ? layout_.route_start : 0;
    view = CentredOn(view, CentreOf(layout_.roads[road].box));
  }
  ShowView(view);
}

void TForm2::Zoom(double factor, TPointF about) {
  fitting_ = false;
  ShowView(ZoomedAbout(Viewport(), zoom_ * factor, {about.X, about.Y}));
}

void TForm2::ShowSelected() {
  const int item = TreeView1->Selected();
  mark_ = item == TTreeView::kNoItem ? MapMark{}
                                     : MapMark{entries_[item].road, entries_[item].connection};
  if (mark_.road == MapMark::kNone) {
    PaintBox1->Invalidate();
    return;
  }
  const MapRect& shown = mark_.connection == MapMark::kNone
                             ? layout_.roads[mark_.road].box
                             : layout_.connections[mark_.connection].label_box;
  fitting_ = false;
  ShowView(CentredOn(Viewport(), CentreOf(shown)));
}
