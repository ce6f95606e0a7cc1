#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "manifest/url.h"

// What the window lets out of its web view: files into the download folder,
// and addresses to the system's handlers.
namespace shell {

// A download is the application's own when the address it saves is of the
// window's home origin: an http address there, or a "blob:" address made by
// one of its pages. A "data:" address names no origin, and the web view does
// not say which frame started a download, so one is never the application's.
bool is_own_download(std::string_view address, const manifest::Url& home);

// What becomes of an address the top frame is sent to, or a new window asks for.
enum class Handling {
  show,       // a page of the home origin: the top frame shows it
  to_system,  // handed to the system's handler
  dropped,    // an outside open without a user gesture: nothing happens but a line on standard error
  ignored,    // an address no handler takes
};

// The top frame shows only its home origin; an outside http(s) address goes
// to the system only when the user's gesture started the navigation.
Handling top_frame_handling(std::string_view address, const manifest::Url& home, bool user_gesture);

// The window is the application's only one: a new window's address goes to
// the system, and only on a user gesture.
Handling new_window_handling(bool user_gesture);

// Whether WebKit marked each recent navigation as a user gesture, by its
// address. A navigation action does not say which frame it is for and a
// response does not say what started it, so the response of a top-frame
// page looks up its navigation here.
class NavigationGestures {
 public:
  // Keeps the latest `kept` navigations; a response that never comes (a
  // sub-frame's, or a load that failed) leaves its record until it ages out.
  explicit NavigationGestures(std::size_t kept = 64) : kept_(kept) {}

  void navigated(std::string address, bool user_gesture);
  // Whether the latest navigation to `address` was a user gesture; its
  // record goes, so one gesture opens one page. False when there is none.
  bool take(std::string_view address);

 private:
  struct Navigation {
    std::string address;
    bool user_gesture;
  };
  std::size_t kept_;
  std::deque<Navigation> recent_;  // oldest first
};

// How an address appears in the window's lines on standard error: its
// origin, or its scheme, never the path or query a page put there.
std::string reported_address(std::string_view address);

}  // namespace shell
