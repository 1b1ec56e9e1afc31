#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "canvas.h"
#include "controls.h"
#include "form.h"
#include "keys.h"
#include "list_box.h"
#include "map_layout.h"
#include "map_painter.h"
#include "map_view.h"
#include "network.h"
#include "paint_box.h"
#include "search_marks.h"
#include "shortest_route.h"
#include "shown_route.h"
#include "timer.h"
#include "tree_view.h"

// The road network's window, 路網圖: the picture of the network with the route drawn on it, the
// same as a tree of roads and their connections for the keyboard and screen readers, and the search
// that found the route played back a step at a time beside the shortest route, with its legs.
class TForm2 : public TForm {
 public:
  TForm2();

  TLabel* Label1;  // which part of the network the picture draws, when it draws only a part
  TPaintBox* PaintBox1;
  TTreeView* TreeView1;
  TLabel* Label2;
  TListBox* ListBox1;  // 搜尋過程: the search's steps
  TButton* Button1;    // 上一步
  TButton* Button2;    // 下一步
  TButton* Button3;    // 播放, or 暫停 while playing
  TButton* Button4;    // 較慢
  TButton* Button5;    // 較快
  TLabel* Label3;      // the pace
  TLabel* Label4;      // the shortest route beside the one shown
  TLabel* Label5;
  TListBox* ListBox2;              // 路徑明細: the route's legs
  std::unique_ptr<TTimer> Timer1;  // plays the steps

  void FormResize();
  void FormKeyDown(TKey& key, TShiftState shift);
  void PaintBox1Paint(TCanvas& canvas);
  void PaintBox1MouseWheel(TShiftState shift, int wheel_delta, TPointF mouse, bool& handled);
  void PaintBox1KeyDown(TKey& key, TShiftState shift);
  void PaintBox1Resize();
  void TreeView1Change();
  void TreeView1KeyDown(TKey& key, TShiftState shift);
  void ListBox1Change();
  void ListBox1KeyDown(TKey& key, TShiftState shift);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Timer1Timer();

  // Shows the window with the network and the route; opened again after it was closed, with the
  // whole picture in view, as when it was first opened.
  void Open(const Network& network, const ShownRoute& route);

  // Draws the network with the route (none when it has no start) and lists it in the tree. The
  // network must outlive what the window shows of it.
  void ShowNetwork(const Network& network, const ShownRoute& route);

  // Marks a moment of a search and the shortest route on the picture, in the indices of the
  // layout it shows now; until the network is shown again, which takes them off.
  void ShowSearchMarks(MapSearchMarks marks);

  // For tests, benchmarks and tools: what the picture shows, and how it is looked at.
  const MapLayout& Layout() const { return layout_; }
  bool Playing() const { return Timer1->Enabled(); }
  int PaceMilliseconds() const;
  const MapSearchMarks& SearchMarks() const { return search_marks_; }
  MapViewport Viewport() const;
  // The tree item of a road of the layout.
  int ItemOfRoad(std::size_t road) const { return road_items_[road]; }

 private:
  // What an item of the tree stands for: a road of the layout, and for a connection's item the
  // slot of the road it is, and the layout's connection (MapMark::kNone when it is not drawn).
  struct TreeEntry {
    std::size_t road;
    bool is_connection;
    Slot slot;
    std::size_t connection;
  };

  void FillTree();
  // The item of a road's connection through slot; the road's own item when that slot is not in use.
  int ConnectionItem(std::size_t road, Slot slot) const;
  void ShowView(const MapViewport& viewport);
  void Fit();
  void Zoom(double factor, TPointF about);
  void ShowSelected();
  void ShowSearch(const Network& network, const ShownRoute& route);
  void ShowStep();
  void GoToStep(int step);
  void Pause();
  void TellStep(int step);
  void ShowPace();

  MapLayout layout_;
  MapIndex index_{layout_};
  double zoom_ = 1;
  // Until the user zooms or moves away, the picture fits the window as it is resized.
  bool fitting_ = true;
  bool showing_view_ = false;       // the scroll bars that ShowView brings resize the client
  bool part_drawn_ = false;         // Label1 shows, above the picture
  std::vector<TreeEntry> entries_;  // by tree item
  std::vector<int> road_items_;     // by road of the layout
  MapMark mark_;
  AnsiString network_description_;  // the picture's, before the step it shows
  ShownRoute route_;  // the one shown, with the steps of its search when they were recorded
  std::optional<ShortestRoute> shortest_;
  std::size_t pace_;  // of the paces a step can take
  MapSearchMarks search_marks_;
};
