#pragma once

#include <memory>

#include "Unit2.h"
#include "ansi_string.h"
#include "controls.h"
#include "form.h"
#include "keys.h"
#include "network.h"
#include "shown_route.h"

class TForm1 : public TForm {
 public:
  TForm1();

  TEdit* Edit1;
  TEdit* Edit2;
  TEdit* Edit3;
  TButton* Button2;
  TMemo* Memo1;
  TComboBox* ComboBox1;
  TComboBox* ComboBox2;
  TButton* Button1;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TButton* Button3;
  TEdit* Edit4;
  TButton* Button4;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label6;
  TLabel* Label7;

  void FormCreate();
  void ComboBox1Click();
  void ComboBox2Click();
  void Button3Click();
  void Button1Click();
  void Button2Click();
  void Button4Click();
  void FormKeyDown(TKey& key, TShiftState shift);

  // For tests only: the window shows no road's connections, and the tests check what it shows
  // against the network it holds.
  const Network& RoadNetwork() const { return network_; }

 private:
  void ShowFixedMessage();
  void ShowResult();
  void ShowRouteOnMap(ShownRoute route);
  void SearchDestination();
  void RecordLatestSearch();

  // What the road-name list holds for the show command.
  enum class Result { kNoStart, kNoDestination, kRoute, kUnreached };

  Network network_;
  Result result_ = Result::kNoStart;
  AnsiString destination_;                      // of the latest route search
  std::shared_ptr<const SearchRecord> record_;  // its steps, when it was recorded
  bool connected_since_search_ = false;         // a road was connected after it
  ShownRoute shown_route_;                      // the one the memo shows, for the picture

 public:
  // The road network's window, made when it is first opened. It draws network_: declared after
  // it, it goes before it.
  std::unique_ptr<TForm2> Form2;
};

extern TForm1* Form1;
