#pragma once

// What a user does to the window, done through the real widgets with QTest.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "application.h"
#include "qt_text.h"
#include "window_actions.h"

// Opens the list and clicks the entry.
inline void ChooseFromList(TComboBox& box, const AnsiString& entry) {
  QComboBox* combo = ComboOf(box);
  const int row = combo->findText(ToQString(entry), Qt::MatchExactly);
  ASSERT_GE(row, 0) << "no entry " << entry;
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QModelIndex index = combo->model()->index(row, 0);
  list->scrollTo(index);
  // The list ignores a release that comes too soon after it opened, as from the click opening it.
  QTest::qWait(QApplication::doubleClickInterval() + 20);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
  ASSERT_FALSE(list->window()->isVisible());
}

// Moves through the closed box with the arrow keys until the entry is shown.
inline void ChooseWithKeys(TComboBox& box, const AnsiString& entry) {
  QComboBox* combo = ComboOf(box);
  const int row = combo->findText(ToQString(entry), Qt::MatchExactly);
  ASSERT_GE(row, 0) << "no entry " << entry;
  combo->setFocus();
  while (combo->currentIndex() < row) QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() > row) QTest::keyClick(combo, Qt::Key_Up);
}

inline void Click(TControl& control) {
  QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, control.Widget()->rect().center());
}

// Replaces the field's text the way typing through an input method does.
inline void Type(TControl& field, const AnsiString& text) {
  QWidget* widget = field.Widget();
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(widget, Qt::Key_Delete);
  if (text.empty()) return;
  QInputMethodEvent commit;
  commit.setCommitString(ToQString(text));
  QApplication::sendEvent(widget, &commit);
}

inline std::vector<AnsiString> EntriesOf(TComboBox& box) {
  std::vector<AnsiString> entries;
  for (int i = 0; i < ComboOf(box)->count(); ++i)
    entries.push_back(FromQString(ComboOf(box)->itemText(i)));
  return entries;
}

// A fresh window on the screen, with what the exception display would show collected instead.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = MakeForm<TForm1>();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    Application->OnException = [this](const Exception& error) { shown.push_back(error.Message()); };
  }
  void TearDown() override { Application->OnException = nullptr; }

  void ChooseRoute(const AnsiString& start, const AnsiString& destination) {
    ChooseFromList(*form->ComboBox1, start);
    ChooseFromList(*form->ComboBox2, destination);
  }

  void ShowInMode(TRadioButton& mode) {
    Click(mode);
    Click(*form->Button3);
  }

  void AddRoad(const AnsiString& road, const AnsiString& target, const AnsiString& distance) {
    Type(*form->Edit1, road);
    Type(*form->Edit2, target);
    Type(*form->Edit3, distance);
    Click(*form->Button2);
  }

  std::unique_ptr<TForm1> form;
  std::vector<AnsiString> shown;  // messages of the exception display, in order
};
