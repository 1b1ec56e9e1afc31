// What a screen reader is given: a notice that leaves out the total at the focus, line edits whose
// text runs over the whole text, the modes as one group, and the error box with its message.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>

#include "exception.h"
#include "qt/native.h"
#include "qt/text.h"
#include "window_user.h"

namespace {

// As a screen reader presses a button: through its accessible action, without moving the focus.
// Qt animates that click: the button goes down at once and clicks as it comes up.
void PressThroughItsAction(TControl& button) {
  auto* widget = static_cast<QAbstractButton*>(WidgetOf(button));
  QAccessibleActionInterface* action =
      QAccessible::queryAccessibleInterface(widget)->actionInterface();
  ASSERT_NE(action, nullptr);
  action->doAction(QAccessibleActionInterface::pressAction());
  QTRY_VERIFY(!widget->isDown());
}

// As an assistive technology chooses an entry with no keys to give: AT-SPI's Toggle on the entry's
// list item, the list being closed. The choice runs once the action has returned.
void ToggleEntry(TComboBox& box, const AnsiString& entry) {
  auto* combo = static_cast<QComboBox*>(WidgetOf(box));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo)->child(0);
  ASSERT_EQ(list->role(), QAccessible::List);
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* item = list->child(i);
    if (item->text(QAccessible::Name) == ToQString(entry)) {
      item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      QCoreApplication::processEvents();
      return;
    }
  }
  FAIL() << "no list item " << entry;
}

using AccessibilityTest = WindowTest;

// The total at the focus is not said again: a screen reader reads the focused field itself.
TEST_F(AccessibilityTest, TheRouteIsToldWithoutTheTotalAtTheFocus) {
  ChooseRoute("成功路", "博愛路");
  Click(*form->RadioButton2);
  FocusByTab(*form->Edit4);
  ForgetNotices(*form);
  PressThroughItsAction(*form->Button3);
  EXPECT_EQ(LastNotice(*form), "從成功路－＞自由路－＞博愛路");
}

// Qt's own line edit answers an empty run at the offset, which Orca takes for the end of the text.
TEST_F(AccessibilityTest, ALineEditsTextAttributesRunOverTheWholeText) {
  form->Edit4->SetText("80");
  struct Row {
    QWidget* edit;
    int length;
  };
  const Row rows[] = {{WidgetOf(*form->Edit1), 3},
                      {WidgetOf(*form->Edit2), 5},
                      {WidgetOf(*form->Edit4), 2},
                      {static_cast<QComboBox*>(WidgetOf(*form->ComboBox1))->lineEdit(), 7}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.edit->objectName().toStdString());
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(row.edit)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), row.length);
    for (const int offset : {0, row.length - 1, row.length}) {
      int start = -1;
      int end = -1;
      text->attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << "at " << offset;
      EXPECT_EQ(end, row.length) << "at " << offset;
    }
  }
}

// The rest of a line edit's text, as a screen reader reads and edits it.
TEST_F(AccessibilityTest, ALineEditsTextReadsAndEditsAsTheFieldShowsIt) {
  auto* edit = static_cast<QLineEdit*>(WidgetOf(*form->Edit2));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
  QAccessibleTextInterface* text = accessible->textInterface();
  EXPECT_EQ(accessible->text(QAccessible::Value), "Edit2");
  EXPECT_EQ(text->text(1, 4), "dit");
  text->setSelection(0, 1, 3);
  EXPECT_EQ(edit->selectedText(), "di");
  int start = -1;
  int end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
  EXPECT_EQ(text->selectionCount(), 1);
  text->removeSelection(0);
  EXPECT_EQ(text->selectionCount(), 0);
  text->setCursorPosition(2);
  EXPECT_EQ(edit->cursorPosition(), 2);
  EXPECT_EQ(text->cursorPosition(), 2);
  const QRect first = text->characterRect(0);
  const QRect second = text->characterRect(1);
  EXPECT_FALSE(first.isEmpty());
  EXPECT_EQ(second.left(), first.right() + 1);
  EXPECT_EQ(text->offsetAtPoint(QPoint(second.left() + 1, second.center().y())), 1);
  accessible->editableTextInterface()->replaceText(0, 4, "Road");
  EXPECT_EQ(edit->text(), "Road2");
}

// The group stands in the modes' place among the window's children, and a screen reader names it
// as the focus enters it and counts a mode's place among the three.
TEST_F(AccessibilityTest, TheModesAreOneGroupNamedModes) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WidgetOf(*form));
  QAccessibleInterface* group = nullptr;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    EXPECT_NE(child->role(), QAccessible::RadioButton) << "a mode outside the group";
    if (child->role() == QAccessible::Grouping) group = child;
  }
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->text(QAccessible::Name), "模式");
  EXPECT_EQ(group->parent(), window);
  EXPECT_EQ(window->child(window->indexOfChild(group)), group);
  EXPECT_FALSE(group->state().invisible);
  ASSERT_EQ(group->childCount(), 3);
  const TRadioButton* modes[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    QAccessibleInterface* mode = QAccessible::queryAccessibleInterface(WidgetOf(*modes[i]));
    EXPECT_EQ(group->child(i), mode);
    EXPECT_EQ(mode->parent(), group);
    EXPECT_EQ(group->indexOfChild(mode), i);
    EXPECT_EQ(mode->role(), QAccessible::RadioButton);
    EXPECT_TRUE(group->rect().contains(mode->rect()));
  }
  EXPECT_EQ(group->child(1)->text(QAccessible::Name), "考慮車流量之最短路徑");
  WidgetOf(*form)->hide();
  EXPECT_TRUE(group->state().invisible);
}

// The rest of a mode as Qt's own radio button gives it: its state, and its action that chooses it.
TEST_F(AccessibilityTest, AModeIsChosenAndReadAsARadioButton) {
  QAccessibleInterface* second =
      QAccessible::queryAccessibleInterface(WidgetOf(*form->RadioButton2));
  QAccessibleInterface* third =
      QAccessible::queryAccessibleInterface(WidgetOf(*form->RadioButton3));
  EXPECT_TRUE(second->state().checkable);
  EXPECT_FALSE(second->state().checked);
  QAccessibleActionInterface* action = second->actionInterface();
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  action->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(form->RadioButton2->Checked());
  EXPECT_TRUE(second->state().checked);
  Click(*form->RadioButton3);
  EXPECT_FALSE(second->state().checked);
  EXPECT_TRUE(third->state().checked);
  QTest::mousePress(WidgetOf(*form->RadioButton2), Qt::LeftButton);
  EXPECT_TRUE(second->state().pressed);
  QTest::mouseRelease(WidgetOf(*form->RadioButton2), Qt::LeftButton);
}

TEST_F(AccessibilityTest, AnAssistiveTechnologyChoosesAnEntryByItsListItem) {
  int choices = 0;
  form->ComboBox1->OnClick = [&choices, handler = form->ComboBox1->OnClick] {
    ++choices;
    handler();
  };
  ChooseWithKeys(*form->ComboBox1, "自由路");
  ChooseFromList(*form->ComboBox2, "博愛路");
  // Opening the list selects the current entry in it, which the keys chose: no choice again, which
  // would empty the destination.
  auto* combo = static_cast<QComboBox*>(WidgetOf(*form->ComboBox1));
  combo->showPopup();
  combo->hidePopup();
  QCoreApplication::processEvents();
  EXPECT_EQ(choices, 2);
  EXPECT_EQ(form->ComboBox2->Text(), "博愛路");

  ToggleEntry(*form->ComboBox1, "成功路");
  EXPECT_EQ(choices, 3);
  EXPECT_EQ(form->ComboBox1->Text(), "成功路");
  ToggleEntry(*form->ComboBox2, "博愛路");
  EXPECT_EQ(form->ComboBox2->Text(), "博愛路");
  ShowInMode(*form->RadioButton2);
  EXPECT_EQ(form->Memo1->Text(), "從成功路－＞自由路－＞博愛路");
  EXPECT_EQ(form->Edit4->Text(), "80");
}

TEST_F(AccessibilityTest, TheTotalIsReadOnlyForAScreenReaderToo) {
  QAccessibleInterface* total = QAccessible::queryAccessibleInterface(WidgetOf(*form->Edit4));
  EXPECT_TRUE(total->state().readOnly);
  EXPECT_FALSE(total->state().editable);
  EXPECT_FALSE(total->state().disabled);
  EXPECT_TRUE(total->state().focusable);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(WidgetOf(*form->Edit1))->state().editable);
}

// A refusal's box as a screen reader finds it: an alert named by its title, described by its
// message, and the message's label tied to the alert, so that no screen reader reads it also as a
// loose label of the box.
void CheckErrorBox(QWidget* box, const AnsiString& message) {
  QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
  EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
  EXPECT_EQ(alert->text(QAccessible::Name).toStdString(), "錯誤");
  EXPECT_EQ(alert->text(QAccessible::Description).toStdString(), message);
  QAccessibleInterface* label = nullptr;
  for (int i = 0; i < alert->childCount(); ++i) {
    if (alert->child(i)->text(QAccessible::Name).toStdString() == message) label = alert->child(i);
  }
  ASSERT_NE(label, nullptr) << "no child of the box reads the message";
  EXPECT_EQ(label->role(), QAccessible::StaticText);
  const auto related = label->relations();
  ASSERT_EQ(related.size(), 1);
  EXPECT_EQ(related.first().first->object(), box);
}

TEST_F(AccessibilityTest, TheErrorBoxIsAnAlertDescribedByItsMessage) {
  Application->OnException = nullptr;  // the real box
  const AnsiString message = "道路名稱不可空白";
  QWidget* seen = nullptr;
  QTimer::singleShot(0, [&] {
    seen = QApplication::activeModalWidget();
    if (seen == nullptr) return;
    CheckErrorBox(seen, message);
    seen->close();
  });
  Application->ShowException(Exception(message));
  EXPECT_NE(seen, nullptr) << "no box showed";
}

}  // namespace
