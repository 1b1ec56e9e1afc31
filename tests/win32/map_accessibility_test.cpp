// What a screen reader gets of the road network's window: through MSAA (oleacc), which UI
// Automation's MSAA proxy reads too, a graphic named 路網圖 whose description says what it shows
// and the step of the search it marks, told anew when that changes, and an object that fails rather
// than crashes once the window has gone; the steps and the legs named as Windows names a list view;
// each step played told as UI Automation's notification takes it.
#include <oleacc.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "built_in_steps.h"
#include "handle_events.h"
#include "map_window_fixture.h"
#include "win32/native.h"
#include "win32/wide_text.h"
#include "win32_user.h"
#include "window_user.h"

namespace {

// The picture's object as a screen reader gets it from its window, released at the end.
class Accessible {
 public:
  explicit Accessible(HWND window) {
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object_)))) {
      object_ = nullptr;
    }
  }
  ~Accessible() {
    if (object_ != nullptr) object_->Release();
  }
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;

  bool Found() const { return object_ != nullptr; }

  // The text, or "(failed)" when the object gives none.
  std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
    BSTR text = nullptr;
    if ((object_->*get)(Self(), &text) != S_OK || text == nullptr) return "(failed)";
    const std::string utf8 = Utf8(text);
    SysFreeString(text);
    return utf8;
  }
  std::string Name() const { return Text(&IAccessible::get_accName); }
  std::string Description() const { return Text(&IAccessible::get_accDescription); }
  long Role() const { return Number(&IAccessible::get_accRole); }
  long State() const { return Number(&IAccessible::get_accState); }

 private:
  static VARIANT Self() {
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }
  long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) const {
    VARIANT value;
    VariantInit(&value);
    if ((object_->*get)(Self(), &value) != S_OK || value.vt != VT_I4) return -1;
    return value.lVal;
  }

  IAccessible* object_ = nullptr;
};

// The description changes told, as a screen reader is told them: an out-of-context hook, called
// from the test's own message loop.
std::vector<HWND>* told = nullptr;

void CALLBACK NoteDescriptionChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child,
                                    DWORD, DWORD) {
  if (told != nullptr && object == OBJID_CLIENT && child == CHILDID_SELF) told->push_back(window);
}

class MapAccessibilityTest : public MapWindowFixture {};

TEST_F(MapAccessibilityTest, ThePictureIsAGraphicNamedByItsName) {
  TForm2& map = OpenMap();
  const Accessible picture(WindowOf(*map.PaintBox1));
  ASSERT_TRUE(picture.Found());
  EXPECT_EQ(picture.Name(), "路網圖");
  EXPECT_EQ(picture.Role(), ROLE_SYSTEM_GRAPHIC);
  EXPECT_TRUE(picture.State() & STATE_SYSTEM_FOCUSABLE);
  FocusByTab(*map.TreeView1);
  EXPECT_FALSE(picture.State() & STATE_SYSTEM_FOCUSED);
  FocusByTab(*map.PaintBox1);
  EXPECT_TRUE(picture.State() & STATE_SYSTEM_FOCUSED);
}

struct DescriptionCase {
  const char* title;
  std::function<void(MapAccessibilityTest&)> commands;
  std::string description;
  bool told;  // a change a screen reader is told of
};

const std::string kBuiltIn = "6 條道路，7 條連接";
const std::string kToBoai = "6 條道路，7 條連接，路徑：成功路－＞自由路－＞博愛路，總距離 80";

// Each after the one before, the window open all along.
const std::vector<DescriptionCase> kDescriptions = {
    {"the route shown", [](MapAccessibilityTest& test) { test.ShowRoute("成功路", "博愛路"); },
     kToBoai, true},
    {"shown again", [](MapAccessibilityTest& test) { test.ShowAgain(); }, kToBoai, false},
    {"the first step selected by the keys",
     [](MapAccessibilityTest& test) {
       Activate(test.Map());
       FocusByTab(*test.Map().ListBox1);
       PressKey(Key::kDown);
     },
     kToBoai + "；第 1 步，共 10 步：從成功路出發", true},
    {"cleared", [](MapAccessibilityTest& test) { test.Clear(); }, kBuiltIn, true},
};

TEST_F(MapAccessibilityTest, TheDescriptionSaysWhatThePictureShowsAndIsToldAsItChanges) {
  TForm2& map = OpenMap();
  HWND box = WindowOf(*map.PaintBox1);
  EXPECT_EQ(Accessible(box).Description(), kBuiltIn);
  std::vector<HWND> seen;
  told = &seen;
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                      NoteDescriptionChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  for (const DescriptionCase& row : kDescriptions) {
    SCOPED_TRACE(row.title);
    seen.clear();
    row.commands(*this);
    ProcessEvents();
    EXPECT_EQ(Accessible(box).Description(), row.description);
    EXPECT_EQ(seen, row.told ? std::vector<HWND>{box} : std::vector<HWND>{});
  }
  UnhookWinEvent(hook);
  told = nullptr;
}

// A screen reader may hold the object after the window has gone.
TEST_F(MapAccessibilityTest, ThePicturesObjectFailsOnceTheWindowHasGone) {
  TForm2& map = OpenMap();
  const Accessible picture(WindowOf(*map.PaintBox1));
  ASSERT_TRUE(picture.Found());
  form.reset();
  EXPECT_EQ(picture.Name(), "(failed)");
  EXPECT_EQ(picture.Description(), "(failed)");
  EXPECT_EQ(picture.Role(), -1);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64];
  return std::wstring(name, GetClassNameW(window, name, 64));
}

struct NamedList {
  TListBox* TForm2::*list;
  const char* name;
};

const NamedList kNamedLists[] = {{&TForm2::ListBox1, "搜尋過程"}, {&TForm2::ListBox2, "路徑明細"}};

// Windows (oleacc and UI Automation's proxies alike) names a list view by the static text right
// before it in z-order. Wine 8's oleacc has no proxy for list views: the name is checked by the
// window that Windows takes it from.
TEST_F(MapAccessibilityTest, TheStepsAndTheLegsAreNamedByTheStaticTextRightBeforeThem) {
  TForm2& map = OpenMap();
  for (const NamedList& row : kNamedLists) {
    SCOPED_TRACE(row.name);
    HWND list = WindowOf(*(map.*row.list));
    EXPECT_EQ(ClassOf(list), L"SysListView32");
    HWND label = GetWindow(list, GW_HWNDPREV);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(ClassOf(label), L"Static");
    EXPECT_EQ(TextOf(label), row.name);
  }
}

// Played from the first step, which the keys selected on the list, with the focus then on the
// picture: each step after it is an action completed, raised on the road network's window, of
// which only the most recent counts, the focus staying where it was. Played with the focus on the
// list, which reads each row it selects itself, none is raised.
TEST_F(MapAccessibilityTest, EachStepPlayedIsRaisedAsTheMostRecentActionCompletedOnTheWindow) {
  ShowRoute("成功路", "博愛路");
  TForm2& map = OpenMap();
  for (int i = 0; i < 3; ++i) Click(*map.Button5);  // 較快, down to 0.3 s a step
  Activate(map);
  FocusByTab(*map.ListBox1);
  PressKey(Key::kDown);
  PressKey(Key::kTab, kShift);
  ForgetNotices(map);
  PressKey(Key::kSpace);
  ASSERT_TRUE(HandleEventsUntil([&map] { return !map.Playing(); }, std::chrono::seconds(10)));
  EXPECT_EQ(FocusedName(map), "PaintBox1");
  const std::vector<RaisedNotice>& raised = RaisedNotices();
  std::vector<std::wstring> texts;
  for (const RaisedNotice& notice : raised) {
    SCOPED_TRACE(Utf8(notice.text));
    texts.push_back(notice.text);
    EXPECT_EQ(notice.window, WindowOf(map));
    EXPECT_EQ(notice.kind, 2);        // NotificationKind_ActionCompleted
    EXPECT_EQ(notice.processing, 3);  // NotificationProcessing_MostRecent
    EXPECT_EQ(notice.activity, L"roadroute.command");
  }
  std::vector<std::wstring> after_the_first;
  for (auto step = kStepsToBoai.begin() + 1; step != kStepsToBoai.end(); ++step) {
    after_the_first.push_back(Wide(*step));
  }
  EXPECT_EQ(texts, after_the_first);

  FocusByTab(*map.ListBox1);
  ForgetNotices(map);
  PressKey(Key::kSpace);
  ASSERT_TRUE(HandleEventsUntil([&map] { return !map.Playing(); }, std::chrono::seconds(10)));
  EXPECT_EQ(FocusedName(map), "ListBox1");
  EXPECT_TRUE(RaisedNotices().empty()) << "raised as well as read at the focus";
}

}  // namespace
