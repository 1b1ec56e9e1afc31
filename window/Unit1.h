#pragma once

#include "ansi_string.h"
#include "controls.h"
#include "form.h"
#include "network.h"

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

  // For tests only: the window shows no road's connections, and the tests check what it shows
  // against the network it holds.
  const Network& RoadNetwork() const { return network_; }

 private:
  void ShowFixedMessage();
  void ShowResult();

  // What the road-name list holds for the show command.
  enum class Result { kNoStart, kNoDestination, kRoute, kUnreached };

  Network network_;
  Result result_ = Result::kNoStart;
  AnsiString destination_;  // of the latest route search
};

extern TForm1* Form1;
