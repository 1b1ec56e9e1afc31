// Starts a program on the X server named by DISPLAY, waits for its window, and prints one line:
//   milliseconds to the window being mapped, milliseconds to its first paint, peak memory in KiB
// (VmHWM, read right after that paint), then kills the program. The program's window is the one
// whose _NET_WM_PID is the program's process, mapped on its own or in a window manager's frame.
// Usage: startup_probe PROGRAM [ARGUMENTS...]
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(20);

struct FreeDeleter {
  void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Owned = std::unique_ptr<T, FreeDeleter>;

// The program under measurement; whatever happens, it does not outlive the probe.
class Child {
 public:
  explicit Child(char** argv) : pid_(fork()) {
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      execvp(argv[0], argv);
      std::perror(argv[0]);
      _exit(127);
    }
  }
  ~Child() {
    if (ended_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  bool Ended() const {
    ended_ = ended_ || waitpid(pid_, nullptr, WNOHANG) == pid_;
    return ended_;
  }

  long PeakKib() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    throw std::runtime_error("no VmHWM in /proc/<pid>/status");
  }

 private:
  pid_t pid_;
  mutable bool ended_ = false;
};

class Display {
 public:
  Display() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("cannot open DISPLAY");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    Owned<xcb_damage_query_version_reply_t> damage(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    if (!damage) throw std::runtime_error("the X server has no DAMAGE extension");
    damage_event_ = xcb_get_extension_data(connection_, &xcb_damage_id)->first_event;
    pid_atom_ = Atom("_NET_WM_PID");
    // Top-level windows are the root's children: their creation and mapping are reported here.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    Sync();
  }
  ~Display() { xcb_disconnect(connection_); }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Top-level windows are watched from their creation, while they cannot show anything yet.
  void WatchDrawing(xcb_window_t window) {
    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
    xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection_);
    damages_[window] = damage;
  }

  // Forgets what the window has been drawn with so far, the damage its own mapping reports
  // included, and returns the sequence number from which a damage event is a new drawing.
  std::uint16_t RestartDrawing(xcb_window_t window) {
    const auto found = damages_.find(window);
    if (found == damages_.end())
      throw std::runtime_error("the window was created before the probe");
    const xcb_void_cookie_t cookie =
        xcb_damage_subtract(connection_, found->second, XCB_NONE, XCB_NONE);
    xcb_flush(connection_);
    return static_cast<std::uint16_t>(cookie.sequence);
  }

  // Whether the event is a drawing into the window, reported after the server had processed the
  // request of the given sequence number (events carry the low bits of that number).
  bool IsDrawing(const xcb_generic_event_t& event, xcb_window_t window, std::uint16_t since) const {
    if ((event.response_type & 0x7f) != damage_event_) return false;
    const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
    return damage.drawable == window && static_cast<std::uint16_t>(event.sequence - since) < 0x8000;
  }

  // The window itself when it is the program's, else its descendant that is: a window manager
  // maps the frame it put the program's window in, not the program's window.
  std::optional<xcb_window_t> ProgramWindow(xcb_window_t window, pid_t pid, int depth = 3) const {
    if (PidOf(window) == pid) return window;
    if (depth == 0) return std::nullopt;
    Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!tree) return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      if (const auto found = ProgramWindow(children[i], pid, depth - 1)) return found;
    }
    return std::nullopt;
  }

  std::optional<pid_t> PidOf(xcb_window_t window) const {
    Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pid_atom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
    return static_cast<pid_t>(
        *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
  }

  // The next event, or an exception once the deadline passes or the child has ended.
  Owned<xcb_generic_event_t> Next(const Child& child, Clock::time_point deadline) {
    for (;;) {
      if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        return Owned<xcb_generic_event_t>(event);
      if (xcb_connection_has_error(connection_)) throw std::runtime_error("lost the X server");
      if (child.Ended()) throw std::runtime_error("the program ended before showing its window");
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) throw std::runtime_error("no window within the time limit");
      pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&socket, 1, static_cast<int>(std::min<long>(left.count(), 50)));
    }
  }

 private:
  xcb_atom_t Atom(const char* name) const {
    Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    if (!reply) throw std::runtime_error(std::string("cannot intern ") + name);
    return reply->atom;
  }

  // Returns once the server has acted on every request sent before, so the child starts watched.
  void Sync() const {
    Owned<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  xcb_connection_t* connection_;
  xcb_atom_t pid_atom_ = XCB_NONE;
  std::uint8_t damage_event_ = 0;
  std::map<xcb_window_t, xcb_damage_damage_t> damages_;
};

double MillisecondsSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void Measure(char** program) {
  Display display;
  const Clock::time_point start = Clock::now();
  const Child child(program);
  const Clock::time_point deadline = start + kTimeout;
  xcb_window_t shown = XCB_NONE;
  std::uint16_t shown_since = 0;
  Clock::time_point mapped;
  for (;;) {
    const Owned<xcb_generic_event_t> event = display.Next(child, deadline);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      display.WatchDrawing(reinterpret_cast<const xcb_create_notify_event_t*>(event.get())->window);
    } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
      const Clock::time_point now = Clock::now();
      const xcb_window_t window =
          reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window;
      if (const auto program = display.ProgramWindow(window, child.Pid())) {
        mapped = now;
        shown = *program;
        shown_since = display.RestartDrawing(*program);
      }
    } else if (shown != XCB_NONE && display.IsDrawing(*event, shown, shown_since)) {
      const Clock::time_point painted = Clock::now();
      std::printf("%.3f %.3f %ld\n", MillisecondsSince(start, mapped),
                  MillisecondsSince(start, painted), child.PeakKib());
      return;
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  try {
    Measure(argv + 1);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_probe: %s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
