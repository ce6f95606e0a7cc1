/*
 * Implements Screens on Xlib: each X11Screens owns one Display connection, used from one thread.
 * windows() takes the client list of a running window manager, or the root's viewable children
 * when none runs, and keeps windows with a title and an application name; monitors() asks RandR
 * and falls back to the whole screen; both grabs read pixels with XGetImage and convert them into
 * an RgbaImage. X protocol errors reach one process-wide handler, installed once, which records
 * them in thread-local state while an ErrorScope marks that thread's connection and passes other
 * errors on to the previous handler. X11Source::prepare calls XInitThreads before any connection
 * is opened.
 */
#include "capture/x11_screens.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <memory>
#include <mutex>

namespace capture {
namespace {

// Thread-local because each worker has its own connection, so concurrent commands never see each
// other's errors.
thread_local Display* active_connection = nullptr;
thread_local int last_error = 0;
// Written once, inside install_x_error_handler's call_once.
XErrorHandler previous_handler = nullptr;

int on_x_error(Display* display, XErrorEvent* event) {
  if (display == active_connection) {
    last_error = event->error_code;
    // The error is recorded instead of reaching the previous handler, which for Xlib's default
    // would end the process.
    return 0;
  }
  return previous_handler ? previous_handler(display, event) : 0;
}

Display* as_display(void* handle) { return static_cast<Display*>(handle); }

struct XFreeDeleter {
  void operator()(void* data) const {
    if (data) XFree(data);
  }
};

// Reads a window property as an array of items of the given format.
template <typename Item>
std::vector<Item> property(Display* d, ::Window window, const char* name, Atom type) {
  Atom actual_type = None;
  int actual_format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* raw = nullptr;
  const Atom atom = XInternAtom(d, name, False);
  // Asks for up to 1 << 20 items of 32 bits; anything beyond is left in remaining and not read.
  if (XGetWindowProperty(d, window, atom, 0, 1 << 20, False, type, &actual_type, &actual_format,
                         &count, &remaining, &raw) != Success ||
      !raw) {
    return {};
  }
  std::unique_ptr<unsigned char, XFreeDeleter> owned(raw);
  std::vector<Item> items;
  // An actual type of None means the window has no such property.
  if (actual_type == None) return items;
  if constexpr (std::is_same_v<Item, char>) {
    // Format-8 text arrives as count bytes with no terminator counted, so exactly count characters
    // are copied.
    items.assign(reinterpret_cast<char*>(raw), reinterpret_cast<char*>(raw) + count);
  } else {
    // Format-32 data comes as longs, whatever the size of a long.
    const long* values = reinterpret_cast<const long*>(raw);
    // Each long is cast to Item, so window ids and atoms come back in their own types.
    for (unsigned long i = 0; i < count; ++i) items.push_back(static_cast<Item>(values[i]));
  }
  return items;
}

bool has_property(Display* d, ::Window window, const char* name) {
  Atom actual_type = None;
  int actual_format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* raw = nullptr;
  // A length of 0 fetches no data, only whether the property exists with any type.
  const int status = XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, 0, False,
                                        AnyPropertyType, &actual_type, &actual_format, &count,
                                        &remaining, &raw);
  if (raw) XFree(raw);
  return status == Success && actual_type != None;
}

std::string window_title(Display* d, ::Window window) {
  // The UTF-8 EWMH title wins; XFetchName reads the older WM_NAME only when it is missing or
  // empty.
  auto utf8 = property<char>(d, window, "_NET_WM_NAME", XInternAtom(d, "UTF8_STRING", False));
  if (!utf8.empty()) return std::string(utf8.begin(), utf8.end());
  char* name = nullptr;
  if (XFetchName(d, window, &name) && name) {
    std::string title(name);
    XFree(name);
    return title;
  }
  return {};
}

std::string app_name(Display* d, ::Window window) {
  const auto pid = property<unsigned long>(d, window, "_NET_WM_PID", XA_CARDINAL);
  if (!pid.empty()) {
    // For pid 1234 this reads the first line of /proc/1234/comm; an unreadable or empty file falls
    // through to the class hint.
    std::ifstream comm("/proc/" + std::to_string(pid.front()) + "/comm");
    std::string name;
    if (std::getline(comm, name) && !name.empty()) return name;
  }
  XClassHint hint{};
  if (XGetClassHint(d, window, &hint)) {
    // The class part is preferred over the instance name; both strings are freed whichever one is
    // used.
    std::string name = hint.res_class ? hint.res_class : (hint.res_name ? hint.res_name : "");
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return name;
  }
  return {};
}

bool contains_atom(const std::vector<Atom>& atoms, Display* d, const char* name) {
  return std::ranges::find(atoms, XInternAtom(d, name, False)) != atoms.end();
}

bool is_minimized(Display* d, ::Window window) {
  const auto state = property<Atom>(d, window, "_NET_WM_STATE", XA_ATOM);
  // A window counts as minimized by either the EWMH hidden state or the ICCCM iconic state.
  if (contains_atom(state, d, "_NET_WM_STATE_HIDDEN")) return true;
  const Atom wm_state = XInternAtom(d, "WM_STATE", False);
  // The WM_STATE property's type is the WM_STATE atom itself, and its first item is the state.
  const auto icccm = property<long>(d, window, "WM_STATE", wm_state);
  return !icccm.empty() && icccm.front() == IconicState;
}

// A window manager that runs names its check window on the root, and the
// window names itself; properties left behind by one that ended do not count.
bool window_manager_runs(Display* d, ::Window root) {
  const auto check = property<::Window>(d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (check.empty()) return false;
  const auto self = property<::Window>(d, check.front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  // A check window naming itself is not enough: the root must also carry _NET_CLIENT_LIST, which
  // windows() reads next.
  return !self.empty() && self.front() == check.front() && has_property(d, root, "_NET_CLIENT_LIST");
}

bool is_status_indicator(Display* d, ::Window window) {
  const auto types = property<Atom>(d, window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
  // Dock-type windows, such as panels, are skipped.
  return contains_atom(types, d, "_NET_WM_WINDOW_TYPE_DOCK");
}

// The shift is the mask's lowest set bit: 0xff00 gives 8; a zero mask gives 0.
int shift_of(unsigned long mask) { return mask ? std::countr_zero(mask) : 0; }

std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  if (!mask) return 0;
  const unsigned long value = (pixel & mask) >> shift_of(mask);
  const unsigned long top = mask >> shift_of(mask);
  // Scales a channel of any width to 0..255: mask 0xf800 shifts by 11 with top 31, so 31 gives 255
  // and 16 gives 16 * 255 / 31 = 131.
  return static_cast<std::uint8_t>(top == 255 ? value : value * 255 / top);
}

// Copies an XImage into the RGBA image at (left, top).
void copy_pixels(XImage* source, RgbaImage& target, int left, int top) {
  // 32-bit little-endian pixels with red in the high byte lie in memory as blue, green, red,
  // unused, hence the reversed byte copy; every other layout goes pixel by pixel through
  // XGetPixel.
  const bool fast = source->bits_per_pixel == 32 && source->byte_order == LSBFirst &&
                    source->red_mask == 0xff0000 && source->green_mask == 0xff00 &&
                    source->blue_mask == 0xff;
  for (int y = 0; y < source->height; ++y) {
    // With left 10, top 5 and a target 100 wide, row 0 starts at byte (5 * 100 + 10) * 4 = 2040.
    std::uint8_t* out =
        target.pixels.data() + (static_cast<std::size_t>(top + y) * target.width + left) * 4;
    const auto* row = reinterpret_cast<const std::uint8_t*>(source->data) +
                      static_cast<std::size_t>(y) * source->bytes_per_line;
    for (int x = 0; x < source->width; ++x, out += 4) {
      if (fast) {
        out[0] = row[x * 4 + 2];
        out[1] = row[x * 4 + 1];
        out[2] = row[x * 4 + 0];
      } else {
        const unsigned long pixel = XGetPixel(source, x, y);
        out[0] = channel(pixel, source->red_mask);
        out[1] = channel(pixel, source->green_mask);
        out[2] = channel(pixel, source->blue_mask);
      }
      // Every copied pixel is opaque; only pixels left at their zero fill stay transparent.
      out[3] = 255;
    }
  }
}

// Marks this thread's connection as the one whose errors we answer.
class ErrorScope {
 public:
  explicit ErrorScope(Display* d) {
    active_connection = d;
    last_error = 0;
  }
  // Clearing the connection sends later errors from this thread to the previous handler again.
  ~ErrorScope() { active_connection = nullptr; }
  bool failed(Display* d) const {
    // XSync makes the server answer all pending requests, so their errors are recorded before
    // last_error is read.
    XSync(d, False);
    return last_error != 0;
  }
};

}  // namespace

void install_x_error_handler() {
  static std::once_flag once;
  // call_once installs the handler a single time even when several workers connect at once; the
  // handler is shared by the whole process.
  std::call_once(once, [] { previous_handler = XSetErrorHandler(&on_x_error); });
}

base::Result<std::unique_ptr<X11Screens>> X11Screens::connect() {
  // The handler is in place before the first connection exists.
  install_x_error_handler();
  Display* display = XOpenDisplay(nullptr);
  if (!display) return base::fail("cannot connect to the X display");
  return std::unique_ptr<X11Screens>(new X11Screens(display));
}

// Each instance closes its own connection when destroyed, after the command that used it.
X11Screens::~X11Screens() { XCloseDisplay(as_display(display_)); }

namespace {

class X11Source : public ScreenSource {
 public:
  // Commands talk to the X server from worker threads, each on its own
  // connection; Xlib must know before the first connection is opened.
  base::Result<> prepare() override {
    // XInitThreads returns zero when Xlib cannot support threads; the bridge then fails to
    // initialize.
    if (!XInitThreads()) return base::fail("the screen-capture bridge could not set up Xlib threads");
    return {};
  }

  base::Result<std::unique_ptr<Screens>> connect() override {
    auto screens = X11Screens::connect();
    if (!screens) return base::fail(screens.error());
    // The X11Screens pointer is moved out of the Result and converted to the Screens interface.
    return std::unique_ptr<Screens>(std::move(screens).value());
  }
};

}  // namespace

std::unique_ptr<ScreenSource> x11_screen_source() { return std::make_unique<X11Source>(); }

std::vector<WindowInfo> X11Screens::windows() {
  Display* d = as_display(display_);
  ErrorScope scope(d);
  const ::Window root = DefaultRootWindow(d);
  std::vector<::Window> candidates;
  const bool managed = window_manager_runs(d, root);
  if (managed) {
    // With a window manager the candidates are its managed client windows; without one they are
    // the root's direct children.
    candidates = property<::Window>(d, root, "_NET_CLIENT_LIST", XA_WINDOW);
  } else {
    ::Window root_return = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, root, &root_return, &parent, &children, &count) && children) {
      candidates.assign(children, children + count);
      XFree(children);
    }
  }

  std::vector<WindowInfo> found;
  for (::Window window : candidates) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(d, window, &attributes)) continue;  // gone meanwhile
    // Under a window manager an unmapped client is kept and marked minimized below; without one it
    // is dropped here.
    if (!managed && attributes.map_state != IsViewable) continue;
    if (is_status_indicator(d, window)) continue;
    WindowInfo info;
    // X window ids fit in 32 bits, so the id converts back unchanged in grab_window.
    info.id = static_cast<std::uint32_t>(window);
    info.title = window_title(d, window);
    info.app_name = app_name(d, window);
    info.minimized = is_minimized(d, window) || attributes.map_state != IsViewable;
    // Checked only after the lookups, so a window lacking either name is dropped even though it
    // exists.
    if (info.title.empty() || info.app_name.empty()) continue;
    found.push_back(std::move(info));
  }
  return found;
}

std::vector<MonitorInfo> X11Screens::monitors() {
  Display* d = as_display(display_);
  ErrorScope scope(d);
  std::vector<MonitorInfo> found;
  int event_base = 0, error_base = 0, count = 0;
  if (XRRQueryExtension(d, &event_base, &error_base)) {
    // True asks for active monitors only.
    XRRMonitorInfo* list = XRRGetMonitors(d, DefaultRootWindow(d), True, &count);
    for (int i = 0; list && i < count; ++i) {
      MonitorInfo info;
      // The id is the monitor's first RandR output, or its index when it has no output: a monitor
      // at index 1 without outputs gets id 1.
      info.id = list[i].noutput > 0 ? static_cast<std::uint32_t>(list[i].outputs[0])
                                    : static_cast<std::uint32_t>(i);
      char* name = XGetAtomName(d, list[i].name);
      info.name = name ? name : "";
      if (name) XFree(name);
      info.x = list[i].x;
      info.y = list[i].y;
      info.width = static_cast<std::uint32_t>(list[i].width);
      info.height = static_cast<std::uint32_t>(list[i].height);
      found.push_back(std::move(info));
    }
    if (list) XRRFreeMonitors(list);
  }
  if (found.empty()) {
    // No RandR monitors: the whole screen is the one monitor.
    const int screen = DefaultScreen(d);
    // The fallback monitor has id 0, name "screen" and the default screen's full size.
    found.push_back({0, "screen", 0, 0, static_cast<std::uint32_t>(DisplayWidth(d, screen)),
                     static_cast<std::uint32_t>(DisplayHeight(d, screen))});
  }
  return found;
}

base::Result<RgbaImage> X11Screens::grab_window(std::uint32_t id) {
  Display* d = as_display(display_);
  ErrorScope scope(d);
  const ::Window window = id;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(d, window, &attributes) || attributes.width <= 0 ||
      attributes.height <= 0) {
    return base::fail("Window not found");
  }
  int root_x = 0, root_y = 0;
  ::Window child = 0;
  // The window's origin in root coordinates, which is negative when it sticks out past the
  // screen's left or top edge.
  XTranslateCoordinates(d, window, attributes.root, 0, 0, &root_x, &root_y, &child);

  RgbaImage image;
  image.width = static_cast<std::uint32_t>(attributes.width);
  image.height = static_cast<std::uint32_t>(attributes.height);
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);

  // Only the part on the screen can be read back.
  const int screen_w = WidthOfScreen(attributes.screen), screen_h = HeightOfScreen(attributes.screen);
  // A window 800x600 at root (-100, 50) on a 1920x1080 screen gives left 100, top 0, right 800,
  // bottom 600, so a 700x600 region is read and the first 100 columns stay transparent.
  const int left = std::max(0, -root_x), top = std::max(0, -root_y);
  const int right = std::min(attributes.width, screen_w - root_x);
  const int bottom = std::min(attributes.height, screen_h - root_y);
  // A window wholly off the screen yields a fully transparent image and still succeeds.
  if (right <= left || bottom <= top) return image;

  XImage* pixels = XGetImage(d, window, left, top, static_cast<unsigned>(right - left),
                             static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  // failed() syncs first, so an error the server raised for this XGetImage is caught even when
  // Xlib returned an image pointer.
  if (!pixels || scope.failed(d)) {
    if (pixels) XDestroyImage(pixels);
    return base::fail("failed to capture the window image");
  }
  copy_pixels(pixels, image, left, top);
  XDestroyImage(pixels);
  return image;
}

base::Result<RgbaImage> X11Screens::grab_monitor(const MonitorInfo& monitor) {
  Display* d = as_display(display_);
  ErrorScope scope(d);
  // The rectangle is in root coordinates; one reaching past the screen raises an X error, which
  // the check below turns into a failure.
  XImage* pixels = XGetImage(d, DefaultRootWindow(d), monitor.x, monitor.y, monitor.width,
                             monitor.height, AllPlanes, ZPixmap);
  if (!pixels || scope.failed(d)) {
    if (pixels) XDestroyImage(pixels);
    return base::fail("failed to capture the monitor image");
  }
  RgbaImage image;
  image.width = monitor.width;
  image.height = monitor.height;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
  // The image is sized from the monitor, the same size XGetImage was asked for, so the copy fills
  // it from (0, 0).
  copy_pixels(pixels, image, 0, 0);
  XDestroyImage(pixels);
  return image;
}

}  // namespace capture
