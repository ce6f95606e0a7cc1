#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "manifest/url.h"
#include "shell/app.h"
#include "shell/window_policy.h"

namespace shell {

class Router;

// What a window needs from the rest of the shell.
struct WindowServices {
  Router& router;
  std::vector<std::string> page_scripts;  // injected after the bridge, top frame of home pages only
  // Hands an outside address to the system; false when it was refused.
  std::function<bool(const std::string&)> open_external;
  std::function<void(Window&)> closed;
};

// One GTK window holding one web view that shows pages of one origin, its
// home, with the bridge installed in the top frame of those pages.
//
// The top frame never shows another origin: each main-frame page is decided
// at policy time (home stays, other http(s) addresses go to the system's
// browser when the user's gesture sent the page there and are dropped
// otherwise, everything else is ignored), a failed load leaves the last good
// page in place, and a document of another origin that commits all the same
// is replaced by the last good page. Sub-frames load what they load in their
// own frames. A new window is the system's on a user gesture, else nothing.
// What WebKit saves rather than shows (an <a download>, a file it cannot
// show) is a download, never a page, and only one of the home origin's.
class Window {
 public:
  static base::Result<std::unique_ptr<Window>> open(const WindowOptions& options,
                                                                 WindowServices& services);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  const std::string& label() const { return label_; }
  GtkWindow* gtk() const { return GTK_WINDOW(window_); }
  WebKitWebView* view() const { return view_; }

 private:
  Window(std::string label, manifest::Url home, WindowServices& services);

  static void on_destroy(GtkWidget* widget, Window* self);
  static gboolean on_message(WebKitUserContentManager* manager, JSCValue* value,
                             WebKitScriptMessageReply* reply, Window* self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, Window* self);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, Window* self);
  static gboolean on_load_failed(WebKitWebView* view, WebKitLoadEvent event, char* uri, GError* error,
                                 Window* self);
  static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, Window* self);
  // A new window was asked for: one window only, so the system takes it.
  void new_window(WebKitNavigationAction* action);

  void add_page_scripts(const std::vector<std::string>& sources);
  void committed(const std::string& address);
  // Loads the last good page again, or says why there is none.
  void return_home(const std::string& why);
  // A page without the bridge that says why the application is not shown.
  void show_load_error(const std::string& why);

  std::string label_;
  std::string secret_;
  manifest::Url home_;
  // The address calls are checked against: the document the top frame shows
  // as of the last main-frame commit. Same-document changes (a fragment,
  // history.pushState) keep the origin and do not move it.
  std::string committed_;
  std::string last_good_;          // the last home http(s) page that committed
  NavigationGestures gestures_;
  bool load_pending_ = false;      // a main-frame load has started and not committed
  bool showing_load_error_ = false;
  WindowServices& services_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitUserContentManager* content_ = nullptr;
};

}  // namespace shell
