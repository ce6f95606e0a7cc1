#include "shell/window.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "shell/bridge_script.h"
#include "shell/downloads.h"
#include "shell/navigation.h"
#include "shell/router.h"
#include "shell/window_policy.h"

namespace shell {
namespace {

std::string new_secret() {
  std::array<unsigned char, 32> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got > 0) filled += static_cast<std::size_t>(got);
  }
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

// Text made only of printable ASCII without quotes or backslashes needs no
// escaping; Base64 answers of several megabytes are such text.
bool is_plain(const std::string& text) {
  return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

std::string encode_reply(const Answer& outcome) {
  if (outcome.ok() && outcome.value().is_string()) {
    const auto& text = outcome.value().get_ref<const std::string&>();
    if (is_plain(text)) return R"({"ok":true,"value":")" + text + "\"}";
  }
  Json reply = outcome.ok() ? Json{{"ok", true}, {"value", outcome.value()}}
                                   : Json{{"ok", false}, {"error", outcome.error()}};
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Holds the page's pending call until its answer arrives, possibly from a
// worker thread; the answer is always delivered on the main thread.
struct PendingReply {
  PendingReply(WebKitScriptMessageReply* r, JSCContext* c) : reply(r), context(c) {
    webkit_script_message_reply_ref(reply);
    g_object_ref(context);
  }
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;

  WebKitScriptMessageReply* reply;
  JSCContext* context;
  std::string text;

  ~PendingReply() {
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  }

  static gboolean deliver(gpointer data) {
    auto* self = static_cast<PendingReply*>(data);
    JSCValue* value = jsc_value_new_string(self->context, self->text.c_str());
    webkit_script_message_reply_return_value(self->reply, value);
    g_object_unref(value);
    return G_SOURCE_REMOVE;
  }
};

Responder responder_for(WebKitScriptMessageReply* reply, JSCValue* message) {
  auto pending = std::make_shared<std::unique_ptr<PendingReply>>(
      std::make_unique<PendingReply>(reply, jsc_value_get_context(message)));
  return Responder([pending](Answer outcome) {
    PendingReply* raw = pending->release();
    raw->text = encode_reply(outcome);
    g_main_context_invoke_full(nullptr, G_PRIORITY_DEFAULT, &PendingReply::deliver, raw,
                               [](gpointer data) { delete static_cast<PendingReply*>(data); });
  });
}

// What a home page of the window looks like to WebKit's user-script filter,
// which knows no ports: scheme, host and any path.
std::string page_pattern(const manifest::Url& home) {
  manifest::Url pattern;
  pattern.scheme = home.scheme;
  pattern.host = home.host;
  pattern.path = "/*";
  return pattern.to_string();
}

std::string escaped(const std::string& text) {
  std::unique_ptr<char, decltype(&g_free)> markup(g_markup_escape_text(text.c_str(), -1), g_free);
  return markup.get();
}

}  // namespace

Window::Window(std::string label, manifest::Url home, WindowServices& services)
    : label_(std::move(label)), secret_(new_secret()), home_(std::move(home)), services_(services) {}

base::Result<std::unique_ptr<Window>> Window::open(const WindowOptions& options,
                                                                WindowServices& services) {
  auto home = manifest::parse_url(options.url);
  if (!home) return base::fail("invalid window address " + options.url + ": " + home.error());
  std::unique_ptr<Window> self(new Window(options.label, std::move(home).value(), services));

  self->content_ = webkit_user_content_manager_new();
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(
          self->content_, std::string(bridge_handler_name).c_str(), nullptr)) {
    return base::fail("the bridge's message handler could not be registered");
  }
  const std::string signal =
      "script-message-with-reply-received::" + std::string(bridge_handler_name);
  g_signal_connect(self->content_, signal.c_str(), G_CALLBACK(&Window::on_message), self.get());

  std::vector<std::string> scripts{bridge_script(self->secret_, manifest::serialized_origin(self->home_))};
  scripts.insert(scripts.end(), services.page_scripts.begin(), services.page_scripts.end());
  self->add_page_scripts(scripts);

  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager",
                                            self->content_, nullptr));
  if (!view) return base::fail("the web view could not be created");
  self->view_ = WEBKIT_WEB_VIEW(view);
  WebKitSettings* settings = webkit_web_view_get_settings(self->view_);
  // Every window.open reaches the policy below, which hands it to the system.
  webkit_settings_set_javascript_can_open_windows_automatically(settings, TRUE);
  g_signal_connect(view, "decide-policy", G_CALLBACK(&Window::on_decide_policy), self.get());
  save_downloads_of(self->view_, self->home_);
  g_signal_connect(view, "create", G_CALLBACK(&Window::on_create), self.get());
  g_signal_connect(view, "load-changed", G_CALLBACK(&Window::on_load_changed), self.get());
  g_signal_connect(view, "load-failed", G_CALLBACK(&Window::on_load_failed), self.get());

  self->window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(self->gtk(), options.title.c_str());
  gtk_window_set_default_size(self->gtk(), options.width, options.height);
  gtk_window_set_resizable(self->gtk(), options.resizable);
  gtk_container_add(GTK_CONTAINER(self->window_), view);
  // The page has the keyboard from the start, as in any browser window.
  gtk_widget_grab_focus(view);
  g_signal_connect(self->window_, "destroy", G_CALLBACK(&Window::on_destroy), self.get());

  webkit_web_view_load_uri(self->view_, options.url.c_str());
  gtk_widget_show_all(self->window_);
  return self;
}

Window::~Window() {
  if (window_) {
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(window_);
  }
  if (content_) {
    g_signal_handlers_disconnect_by_data(content_, this);
    g_object_unref(content_);
  }
}

// Only pages of the home origin get the scripts, and with them the bridge:
// a page of another origin never holds the bridge object or its secret.
void Window::add_page_scripts(const std::vector<std::string>& sources) {
  const std::string pattern = page_pattern(home_);
  const char* allow[] = {pattern.c_str(), nullptr};
  for (const std::string& source : sources) {
    WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(content_, script);
    webkit_user_script_unref(script);
  }
}

void Window::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, Window* self) {
  switch (event) {
    case WEBKIT_LOAD_STARTED:
      self->load_pending_ = true;
      break;
    case WEBKIT_LOAD_COMMITTED: {
      self->load_pending_ = false;
      const char* uri = webkit_web_view_get_uri(view);
      self->committed(uri ? uri : "");
      break;
    }
    case WEBKIT_LOAD_FINISHED:
      self->load_pending_ = false;
      break;
    case WEBKIT_LOAD_REDIRECTED:
      break;
  }
}

void Window::committed(const std::string& address) {
  committed_ = address;
  if (destination_of(address, home_) == Destination::home) {
    showing_load_error_ = false;
    if (manifest::is_web_scheme(manifest::parse_url(address).value().scheme)) last_good_ = address;
    return;
  }
  if (showing_load_error_) return;  // the page that says why nothing else is shown
  // A document of another origin that needs no response to show (such as
  // about:blank) passes the policy; it does not stay.
  return_home("the window was sent to a page of another origin");
}

void Window::return_home(const std::string& why) {
  if (last_good_.empty()) return show_load_error(why);
  webkit_web_view_load_uri(view_, last_good_.c_str());
}

void Window::show_load_error(const std::string& why) {
  showing_load_error_ = true;
  const std::string page = "<!doctype html><meta charset=\"utf-8\"><title>Brambleworth</title>"
                           "<body style=\"font-family: sans-serif; background: #1a1625; color: #fff\">"
                           "<h1>The application's page could not be shown</h1><p>" +
                           escaped(why) + "</p><p><a style=\"color: #8c6ff0\" href=\"" +
                           escaped(manifest::serialized_origin(home_)) + "/\">Try again</a></p></body>";
  // About:blank, so the page carries no bridge and names no address it failed for.
  webkit_web_view_load_alternate_html(view_, page.c_str(), "about:blank", nullptr);
}

// WebKit would show its own error page under the failed address, as if that
// page had been loaded. The last good page stays instead; only when the
// window shows none does it say why.
gboolean Window::on_load_failed(WebKitWebView*, WebKitLoadEvent, char*, GError* error, Window* self) {
  self->load_pending_ = false;
  if (destination_of(self->committed_, self->home_) != Destination::home && !self->showing_load_error_) {
    self->show_load_error(error ? error->message : "the page could not be loaded");
  }
  return TRUE;
}

void Window::on_destroy(GtkWidget*, Window* self) {
  self->window_ = nullptr;
  self->view_ = nullptr;
  self->services_.closed(*self);
}

gboolean Window::on_message(WebKitUserContentManager*, JSCValue* value,
                            WebKitScriptMessageReply* reply, Window* self) {
  Responder responder = responder_for(reply, value);
  Json message;
  if (jsc_value_is_string(value)) {
    char* text = jsc_value_to_string(value);
    message = Json::parse(text, nullptr, false);
    g_free(text);
  }
  if (!message.is_object() || !message.contains("command") || !message["command"].is_string()) {
    responder.reject("malformed bridge message");
    return TRUE;
  }
  std::string command = message["command"].get<std::string>();
  const auto secret = message.find("secret");
  if (secret == message.end() || !secret->is_string() || *secret != self->secret_) {
    // Not the bridge of a home page's top frame: a sub-frame, another
    // document, or code posting directly.
    responder.reject(not_allowed(command));
    return TRUE;
  }
  if (self->load_pending_) {
    // The document that sent it is on its way out; what replaces it is not
    // known until it commits.
    responder.reject(not_allowed(command));
    return TRUE;
  }
  Json args = message.value("args", Json::object());
  self->services_.router.route(Invocation{std::move(command), std::move(args), std::move(responder)},
                               self->label_, self->committed_, self);
  return TRUE;
}

// A navigation action does not say which frame it is for, so main-frame
// pages are decided at their response, where it does, with the gesture
// that the navigation action recorded; an address that never gets one ends
// in a failed load or, when it commits, is replaced.
gboolean Window::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                  WebKitPolicyDecisionType type, Window* self) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    self->gestures_.navigated(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)),
                              webkit_navigation_action_is_user_gesture(action));
    return FALSE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    self->new_window(webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
    const std::string url =
        webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
    switch (top_frame_handling(url, self->home_, self->gestures_.take(url))) {
      case Handling::show:
        return FALSE;  // shown, or saved as a download
      case Handling::to_system:
        self->services_.open_external(url);
        break;
      case Handling::dropped:
        std::fprintf(stderr, "the window did not open %s: the page was sent there without a user gesture\n",
                     reported_address(url).c_str());
        break;
      case Handling::ignored:
        break;
    }
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

// window.open asks for a new web view; the application has one window, so
// the address goes to the system instead and no view is made.
GtkWidget* Window::on_create(WebKitWebView*, WebKitNavigationAction* action, Window* self) {
  self->new_window(action);
  return nullptr;
}

void Window::new_window(WebKitNavigationAction* action) {
  const std::string url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (new_window_handling(webkit_navigation_action_is_user_gesture(action)) == Handling::to_system) {
    services_.open_external(url);
    return;
  }
  std::fprintf(stderr, "the window did not open %s: a new window was asked for without a user gesture\n",
               reported_address(url).c_str());
}

}  // namespace shell
