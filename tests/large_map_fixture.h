#pragma once

// The road network's window on its own, showing 100 roads in wide layers and the route to the last
// of them: a network the main window would take long to build through its fields, and one that
// scrolls both ways once zoomed in.

#include <gtest/gtest.h>

#include <memory>

#include "Unit2.h"
#include "generated_networks.h"
#include "map_view.h"
#include "walks.h"
#include "window_user.h"

class LargeMapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Generate(network, Shape::kLayered, 100);
    ChooseStart(network, network.FirstRoad->name);
    SearchRoute(network, network.StartRoad, network.roads.back().name);
    map = MakeForm<TForm2>();
    map->Show();
    map->ShowNetwork(network, RouteOfSearch(network));
    ShowOnScreen(*map);
    Activate(*map);
  }

  // Zoomed in by Ctrl and + until the picture scrolls both ways with room to spare, room pixels
  // beyond the view each way; as far in as the zoom goes, it does.
  void ZoomInUntilItScrolls(double room = 200) {
    FocusByTab(*map->PaintBox1);
    const auto scrolls = [this, room] {
      const MapViewport view = map->Viewport();
      return view.ContentWidth() >= view.width + room && view.ContentHeight() >= view.height + room;
    };
    for (int presses = 0; presses < 30 && !scrolls(); ++presses) PressKey(Key::kPlus, kControl);
    ASSERT_TRUE(scrolls()) << "Ctrl and + does not zoom in";
  }

  Network network;
  std::unique_ptr<TForm2> map;
};
