#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "shell/app.h"
#include "shell/origin.h"

namespace shell {

class Router;

// What a window needs from the rest of the shell.
struct WindowServices {
  Router& router;
  std::vector<std::string> page_scripts;  // injected after the bridge, top frame only
  // Hands an outside address to the system; false when it was refused.
  std::function<bool(const std::string&)> open_external;
  std::function<void(Window&)> closed;
};

// One GTK window holding one web view, with the bridge installed in its top
// frame.
class Window {
 public:
  static std::variant<std::unique_ptr<Window>, std::string> open(const WindowOptions& options,
                                                                 WindowServices& services);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  const std::string& label() const { return label_; }
  GtkWindow* gtk() const { return GTK_WINDOW(window_); }
  WebKitWebView* view() const { return view_; }
  // The address of the document the top frame shows now: the web view's
  // address as of the last committed load, so a navigation still in flight
  // never lends its origin to the page that is about to leave.
  std::string page_url() const;

 private:
  Window(std::string label, WindowServices& services);

  static void on_destroy(GtkWidget* widget, Window* self);
  static gboolean on_message(WebKitUserContentManager* manager, JSCValue* value,
                             WebKitScriptMessageReply* reply, Window* self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, Window* self);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, Window* self);
  static void on_uri_changed(WebKitWebView* view, GParamSpec* property, Window* self);
  static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, Window* self);

  bool keeps_in_window(const std::string& url) const;

  std::string label_;
  std::string secret_;
  std::optional<manifest::Url> home_;
  std::string committed_url_;
  bool loading_ = false;
  WindowServices& services_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitUserContentManager* content_ = nullptr;
};

}  // namespace shell
