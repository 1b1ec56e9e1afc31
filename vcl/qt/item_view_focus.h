#pragma once

#include <QAbstractItemView>

// Qt 6.4 and 6.8 tell a screen reader of an item view's focus after the view's focusInEvent, and
// of the item the user is on as it becomes the current one: the item the focus lands on is heard
// before the view, or not at all when it was current already, and Orca says the view alone. So
// the item is told once more, after the view; the view calls this from its focusInEvent. A Qt
// that tells the view's current item with the view lets this go.
void TellCurrentItemAfterFocus(QAbstractItemView& view);
