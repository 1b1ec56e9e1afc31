#pragma once

// What the Windows tests do beyond the shared user's actions.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Sends real input and handles the window's messages until all of it has arrived.
void SendAndHandle(std::vector<INPUT> inputs);

// A click of the left button in the middle of a rectangle of the window's client, the window
// brought to the front first.
void ClickInside(HWND window, const RECT& client_rect);

// The left button pressed at a point of the screen and released at another, the pointer moved
// there in between, as a user drags; the window brought to the front first.
void Drag(HWND window, POINT from, POINT to);

// Handles the window's messages until done says so; false when that took longer than 10 s.
bool HandleUntil(const std::function<bool()>& done);

// A notice the form raised through UI Automation, as it reached UiaRaiseNotificationEvent: the
// window of the provider it was raised on, its kind and processing, its text and activity.
struct RaisedNotice {
  HWND window = nullptr;
  int kind = -1;
  int processing = -1;
  std::wstring text;
  std::wstring activity;
};

// What the notices raised since ForgetNotices reached the function with, in order; the system's
// own function gets none of them meanwhile.
const std::vector<RaisedNotice>& RaisedNotices();
