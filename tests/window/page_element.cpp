// Answers what assistive technology (AT-SPI) sees of the page in one running
// program's window: WebKitGTK exposes the page's elements there with their
// places on the screen, so the real-window checks click on an element's box,
// wait for the element that holds the keyboard and say what a click at a
// point reaches, with no channel into the page of their own. Each call looks
// once and answers; a check polls it until what it waits for shows.
//   page-element PID box ROLE NAME   the first showing element of that role
//                                    and name inside the page's view, as
//                                    "x y width height" on the screen
//   page-element PID text ROLE NAME  that element's text (a field's value),
//                                    or else the texts inside it
//   page-element PID pressed ROLE NAME
//                                    exit 0 when that element is pressed or
//                                    checked (a toggle button that is on)
//   page-element PID focused [ROLE NAME]
//                                    the element holding the keyboard, as
//                                    "role: name"; with a role and name, exit 1
//                                    unless it is that one
//   page-element PID at X Y [ROLE NAME]
//                                    the element a click at the screen point
//                                    reaches, as "role: name [x y width height]";
//                                    with a role and name, exit 1 unless it is
//                                    that one or lies inside it
//   page-element PID tree            the program's elements, one a line
//   page-element PID events          until ended, a line for each change of
//                                    the keyboard's element, of an element's
//                                    name, of the window's activation and of
//                                    the page's loading, with the time it was
//                                    seen
// Roles are AT-SPI's names ("push button", "entry", "menu item"...); a NAME
// ending in "*" matches names that start with the rest. Exit status 1: no
// such element (yet); 2: wrong arguments; 3: no page to ask.
#include <atspi/atspi.h>

#include <charconv>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using Ref = std::unique_ptr<T, Unref>;

std::string take(gchar* text) {
  std::string out = text ? text : "";
  g_free(text);
  return out;
}

std::string name_of(AtspiAccessible* element) { return take(atspi_accessible_get_name(element, nullptr)); }
std::string role_of(AtspiAccessible* element) { return take(atspi_accessible_get_role_name(element, nullptr)); }

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool holds(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

std::optional<Box> box_of(AtspiAccessible* element) {
  Ref<AtspiComponent> component(atspi_accessible_get_component_iface(element));
  if (!component) return std::nullopt;
  std::unique_ptr<AtspiRect, decltype(&g_free)> rect(
      atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, nullptr), g_free);
  if (!rect) return std::nullopt;
  return Box{rect->x, rect->y, rect->width, rect->height};
}

std::string describe(AtspiAccessible* element) {
  std::string out = role_of(element) + ": " + name_of(element);
  if (const auto box = box_of(element)) {
    out += " [" + std::to_string(box->x) + " " + std::to_string(box->y) + " " + std::to_string(box->width) + " " +
           std::to_string(box->height) + "]";
  }
  return out;
}

bool name_matches(const std::string& name, std::string_view wanted) {
  if (wanted.ends_with('*')) return name.starts_with(wanted.substr(0, wanted.size() - 1));
  return name == wanted;
}

std::optional<AtspiRole> role_named(std::string_view name) {
  for (int role = 0; role < ATSPI_ROLE_LAST_DEFINED; ++role) {
    if (take(atspi_role_get_name(static_cast<AtspiRole>(role))) == name) return static_cast<AtspiRole>(role);
  }
  return std::nullopt;
}

// The program's application element: a child of the desktop with its process id.
Ref<AtspiAccessible> application(guint pid) {
  Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
  if (!desktop) return nullptr;
  const gint count = atspi_accessible_get_child_count(desktop.get(), nullptr);
  for (gint i = 0; i < count; ++i) {
    Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
    if (child && atspi_accessible_get_process_id(child.get(), nullptr) == pid) return child;
  }
  return nullptr;
}

// Visits the elements depth first, parents before children, with their
// depth; a visit that returns true ends the walk.
bool walk(AtspiAccessible* element, int depth, const std::function<bool(AtspiAccessible*, int)>& visit) {
  if (visit(element, depth)) return true;
  const gint count = atspi_accessible_get_child_count(element, nullptr);
  for (gint i = 0; i < count; ++i) {
    Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(element, i, nullptr));
    if (child && walk(child.get(), depth + 1, visit)) return true;
  }
  return false;
}

// The window's page: the first web document below the window's own widgets.
Ref<AtspiAccessible> page_of(AtspiAccessible* app) {
  Ref<AtspiAccessible> page;
  walk(app, 0, [&](AtspiAccessible* element, int) {
    if (role_of(element) != "document web") return false;
    page.reset(ATSPI_ACCESSIBLE(g_object_ref(element)));
    return true;
  });
  return page;
}

// The page's elements in its own order that are in all the states and, with
// a role given, of that role: one question to the page, however large it is.
std::vector<Ref<AtspiAccessible>> matches(AtspiAccessible* page, std::vector<AtspiStateType> states,
                                          std::optional<AtspiRole> role) {
  std::vector<Ref<AtspiAccessible>> found;
  Ref<AtspiCollection> collection(atspi_accessible_get_collection_iface(page));
  if (!collection) return found;
  GArray* state_list = g_array_new(FALSE, FALSE, sizeof(AtspiStateType));
  g_array_append_vals(state_list, states.data(), states.size());
  Ref<AtspiStateSet> state_set(atspi_state_set_new(state_list));
  g_array_free(state_list, TRUE);
  GArray* roles = g_array_new(FALSE, FALSE, sizeof(AtspiRole));
  if (role) g_array_append_val(roles, *role);
  Ref<AtspiMatchRule> rule(atspi_match_rule_new(
      state_set.get(), ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_ALL, roles,
      role ? ATSPI_Collection_MATCH_ANY : ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_ALL, FALSE));
  g_array_free(roles, TRUE);
  GArray* result = atspi_collection_get_matches(collection.get(), rule.get(), ATSPI_Collection_SORT_ORDER_CANONICAL, 0,
                                                TRUE, nullptr);
  if (!result) return found;
  for (guint i = 0; i < result->len; ++i) found.emplace_back(g_array_index(result, AtspiAccessible*, i));
  g_array_free(result, TRUE);
  return found;
}

// An element's own text, or else the texts of the elements inside it, one after the other.
std::string text_in(AtspiAccessible* element) {
  Ref<AtspiText> text(atspi_accessible_get_text_iface(element));
  std::string own =
      text ? take(atspi_text_get_text(text.get(), 0, atspi_text_get_character_count(text.get(), nullptr), nullptr))
           : "";
  // Elements inside stand in the text as the object replacement character.
  for (std::string::size_type at; (at = own.find("\uFFFC")) != std::string::npos;) own.erase(at, 3);
  if (!own.empty()) return own;
  std::string inner;
  const gint count = atspi_accessible_get_child_count(element, nullptr);
  for (gint i = 0; i < count; ++i) {
    Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(element, i, nullptr));
    const std::string part = child ? text_in(child.get()) : "";
    if (!part.empty()) inner += (inner.empty() ? "" : " ") + part;
  }
  return inner;
}

// The first showing element of the role and name whose middle lies in the page's view.
Ref<AtspiAccessible> find(AtspiAccessible* page, AtspiRole role, std::string_view name) {
  const auto view = box_of(page);
  for (auto& element : matches(page, {ATSPI_STATE_SHOWING}, role)) {
    if (!name_matches(name_of(element.get()), name)) continue;
    const auto box = box_of(element.get());
    if (box && view && box->width > 0 && box->height > 0 &&
        view->holds(box->x + box->width / 2, box->y + box->height / 2)) {
      return std::move(element);
    }
  }
  return nullptr;
}

// Prints the events as they come, each with the time it was seen. The
// check's accessibility bus is its own, so every event is the program's.
void print_event(AtspiEvent* event, void*) {
  const gint64 now = g_get_real_time();
  std::printf("%lld.%06lld %s %d %s\n", static_cast<long long>(now / 1000000), static_cast<long long>(now % 1000000),
              event->type, event->detail1, event->source ? describe(event->source).c_str() : "?");
  std::fflush(stdout);
  g_boxed_free(ATSPI_TYPE_EVENT, event);
}

int record_events() {
  Ref<AtspiEventListener> listener(atspi_event_listener_new(print_event, nullptr, nullptr));
  for (const char* type : {"object:state-changed:focused", "object:property-change:accessible-name", "window:activate",
                           "window:deactivate", "document:load-complete", "document:reload"}) {
    if (!atspi_event_listener_register(listener.get(), type, nullptr)) return 3;
  }
  atspi_event_main();
  return 0;
}

std::optional<int> number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int usage() {
  std::fputs("usage: page-element PID box|text|pressed ROLE NAME | focused [ROLE NAME] | at X Y [ROLE NAME] | tree\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const auto pid = number(argv[1]);
  const std::string_view command = argv[2];
  if (!pid) return usage();
  if (atspi_init() < 0) {
    std::fputs("page-element: no accessibility bus\n", stderr);
    return 3;
  }
  if (command == "events" && argc == 3) return record_events();
  const Ref<AtspiAccessible> app = application(static_cast<guint>(*pid));
  if (!app) {
    std::fprintf(stderr, "page-element: process %d shows nothing to assistive technology\n", *pid);
    return 3;
  }
  if (command == "tree" && argc == 3) {
    walk(app.get(), 0, [](AtspiAccessible* element, int depth) {
      std::printf("%*s%s\n", 2 * depth, "", describe(element).c_str());
      return false;
    });
    return 0;
  }
  const Ref<AtspiAccessible> page = page_of(app.get());
  if (!page) {
    std::fputs("page-element: no page in the window\n", stderr);
    return 3;
  }

  // The role and name a question ends with, if any.
  const bool named = argc == (command == "at" ? 7 : 5);
  const char* wanted_role = named ? argv[argc - 2] : "";
  const std::string_view wanted_name = named ? argv[argc - 1] : "";
  const auto role = role_named(wanted_role);
  if (named && !role) {
    std::fprintf(stderr, "page-element: no role named '%s'\n", wanted_role);
    return 2;
  }
  const auto is_wanted = [&](AtspiAccessible* element) {
    return atspi_accessible_get_role(element, nullptr) == *role && name_matches(name_of(element), wanted_name);
  };

  if ((command == "box" || command == "text" || command == "pressed") && argc == 5) {
    const Ref<AtspiAccessible> element = find(page.get(), *role, wanted_name);
    if (!element) return 1;
    if (command == "pressed") {
      Ref<AtspiStateSet> states(atspi_accessible_get_state_set(element.get()));
      return atspi_state_set_contains(states.get(), ATSPI_STATE_PRESSED) ||
                     atspi_state_set_contains(states.get(), ATSPI_STATE_CHECKED)
                 ? 0
                 : 1;
    }
    if (command == "box") {
      const Box box = *box_of(element.get());
      std::printf("%d %d %d %d\n", box.x, box.y, box.width, box.height);
      return 0;
    }
    std::puts(text_in(element.get()).c_str());
    return 0;
  }
  if (command == "focused" && (argc == 3 || argc == 5)) {
    // The page itself counts as focused while one of its elements is: the innermost one answers.
    auto focused = matches(page.get(), {ATSPI_STATE_FOCUSED}, std::nullopt);
    if (focused.empty()) return 1;
    AtspiAccessible* element = focused.back().get();
    std::printf("%s: %s\n", role_of(element).c_str(), name_of(element).c_str());
    return !named || is_wanted(element) ? 0 : 1;
  }
  if (command == "at" && (argc == 5 || argc == 7)) {
    const auto x = number(argv[3]), y = number(argv[4]);
    if (!x || !y) return usage();
    Ref<AtspiAccessible> inner(ATSPI_ACCESSIBLE(g_object_ref(page.get())));
    for (int depth = 0; depth < 64; ++depth) {
      Ref<AtspiComponent> component(atspi_accessible_get_component_iface(inner.get()));
      Ref<AtspiAccessible> next(
          component ? atspi_component_get_accessible_at_point(component.get(), *x, *y, ATSPI_COORD_TYPE_SCREEN, nullptr)
                    : nullptr);
      if (!next || next.get() == inner.get()) break;
      inner = std::move(next);
    }
    std::puts(describe(inner.get()).c_str());
    if (!named) return 0;
    for (Ref<AtspiAccessible> up(ATSPI_ACCESSIBLE(g_object_ref(inner.get()))); up;
         up.reset(atspi_accessible_get_parent(up.get(), nullptr))) {
      if (is_wanted(up.get())) return 0;
      if (up.get() == page.get()) break;
    }
    return 1;
  }
  return usage();
}
