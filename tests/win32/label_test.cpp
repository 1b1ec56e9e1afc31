// An auto-sized label grows to fit its caption in the face the system gives it, at any DPI; a
// label of fixed size keeps its size.
#include "win32/native.h"
#include "window_user.h"

namespace {

const AnsiString kLongCaption = "連接到的第二條道路名稱：";

TEST_F(WindowTest, AnAutoSizedLabelGrowsToItsCaptionAndAFixedOneKeepsItsSize) {
  form->Label3->SetCaption(kLongCaption);
  form->Label1->SetCaption(kLongCaption + kLongCaption);
  const int dpi = form->native().dpi;
  for (const int at : {dpi, dpi * 5 / 4}) {
    SCOPED_TRACE(at);
    RECT suggested{Scaled(191, at), Scaled(105, at), Scaled(191, at) + Scaled(808, at),
                   Scaled(105, at) + Scaled(569, at)};
    SendMessageW(WindowOf(*form), WM_DPICHANGED, MAKEWPARAM(at, at),
                 reinterpret_cast<LPARAM>(&suggested));
    const Bounds grown = BoundsOf(*form->Label3);
    EXPECT_GT(grown.width, 89);
    EXPECT_GE(grown.width, CaptionWidthOf(*form->Label3)) << "caption clipped";
    EXPECT_EQ(grown.height, 20);
    EXPECT_EQ(BoundsOf(*form->Label1), (Bounds{80, 120, 201, 20}));
  }
}

}  // namespace
