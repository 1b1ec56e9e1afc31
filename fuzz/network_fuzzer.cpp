// Decodes the input into the commands the window gives the network, on a fresh built-in network,
// and checks every rule after each. A command is a byte, its kind modulo 3, and its arguments:
//   0 start:        a byte choosing a road, modulo the number of roads;
//   1 destination:  a byte choosing one of the destinations the last start listed;
//   2 add road:     the name of road 1, the name of road 2, the distance.
// A name is a byte below 0xC0 choosing an existing road, or 0xC0 + n followed by n bytes (0xC0
// alone is the empty name). A distance is a byte below 0x80 standing for itself minus 16, or a
// higher byte followed by a 32-bit little-endian value.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "add_road.h"
#include "byte_reader.h"
#include "network.h"
#include "network_checks.h"
#include "network_model.h"
#include "road_lookup.h"
#include "walks.h"

namespace {

// Small enough that every input runs in milliseconds, large enough for forks of forks.
constexpr int kMaxCommands = 64;
constexpr std::size_t kMaxRoads = 12;

struct Session {
  Network network;
  std::vector<std::string> destinations;  // what the destination box lists
};

std::string ReadName(const Network& network, ByteReader& input) {
  const std::uint8_t choice = input.Byte();
  if (choice < 0xC0) return network.roads[choice % network.roads.size()].name;
  return input.Text(choice - 0xC0u);
}

std::int32_t ReadDistance(ByteReader& input) {
  const std::uint8_t choice = input.Byte();
  if (choice < 0x80) return choice - 16;
  return input.Int32();
}

void ChooseAStart(Session& session, ByteReader& input) {
  const DList& road = session.network.roads[input.Byte() % session.network.roads.size()];
  ChooseStart(session.network, road.name);
  session.destinations = ReadRoadList(session.network.RoadList);
  CheckNoRepeats(session.destinations);
}

void ChooseADestination(Session& session, ByteReader& input) {
  const std::uint8_t choice = input.Byte();
  if (session.destinations.empty()) return;  // no start chosen yet
  const std::string& destination = session.destinations[choice % session.destinations.size()];
  CheckRoute(session.network, destination);
  CheckRecord(session.network, destination);
}

void AddARoad(Session& session, ByteReader& input) {
  Network& network = session.network;
  const std::string road = ReadName(network, input);
  const std::string target = ReadName(network, input);
  const std::int32_t distance = ReadDistance(input);
  const AddRoadResult expected = ExpectedAddRoad(network, road, target, distance);
  const bool creates = expected == AddRoadResult::kConnected && !FindByName(network, target);
  if (creates && network.roads.size() >= kMaxRoads) return;

  const NetworkState before = Snapshot(network);
  const AddRoadResult result = AddRoad(network, road, target, distance);
  const std::string command = "adding " + road + " -> " + target + " " + std::to_string(distance);
  if (result != expected) {
    Broken(command + " gave result " + std::to_string(static_cast<int>(result)) + ", not " +
           std::to_string(static_cast<int>(expected)));
  }
  const bool connected = result == AddRoadResult::kConnected;
  const NetworkState wanted = connected ? Connected(before, road, target, distance) : before;
  const NetworkState after = Snapshot(network);
  if (after != wanted) {
    std::ostringstream states;
    states << "\nwanted:\n" << wanted << "found:\n" << after;
    Broken(command + (connected ? " connected wrongly" : " was refused but changed the network") +
           states.str());
  }
}

void CheckAll(Session& session) {
  CheckRoads(session.network);
  for (const std::string& destination : session.destinations) {
    CheckRoute(session.network, destination);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteReader input(data, size);
  Session session;
  BuildNetwork(session.network, [](const std::string&) {});
  for (int command = 0; command < kMaxCommands && !input.AtEnd(); ++command) {
    switch (input.Byte() % 3) {
      case 0:
        ChooseAStart(session, input);
        break;
      case 1:
        ChooseADestination(session, input);
        break;
      default:
        AddARoad(session, input);
        break;
    }
    CheckAll(session);
  }
  return 0;
}
