# shellcheck shell=bash
# Shared steps of the real-window checks, sourced by them: a desktop of
# openbox on the X display the check is given, the stand-in service, the
# stand-in build of the executable, captures of its window, and the demo
# learner's sign-in through the page as a user types it.
# The sourcing script sets `work` (a scratch folder) and `page_element` (the
# page-element program) and runs on a session bus of its own
# (dbus-run-session), whose accessibility bus shows the page's elements with
# their places: the checks click on an element's box and wait for the
# element that holds the keyboard, as a user looks before acting. The window
# is always the one the executable opened, named by its id.

pids=()
finish_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# The desktop as it was when a step failed: its windows, the pointer, the
# executable's processes, and the page's elements with the one holding the
# keyboard.
show_desktop() {
  echo "--- wmctrl -lpG"
  wmctrl -lpG 2>&1
  echo "--- xwininfo -root -tree"
  xwininfo -root -tree 2>&1
  echo "--- pointer: $(xdotool getmouselocation 2>&1)"
  if [ -n "${app:-}" ]; then
    # A web process that ended leaves its last picture in the window, which takes no more clicks.
    echo "--- the executable's own processes:"
    ps --ppid "$app" -o pid=,args= 2>&1
    echo "--- the page's focus: $("$page_element" "$app" focused 2>&1)"
    echo "--- the page's elements"
    "$page_element" "$app" tree 2>&1
  fi
}

# Set `failure_capture` to a file name to keep the window as it was when a check failed.
fail() {
  echo "FAIL: $*" >&2
  show_desktop >&2
  if [ -n "${failure_capture:-}" ]; then
    { import -window "${window:-root}" "$failure_capture" || import -window root "$failure_capture"; } 2>/dev/null &&
      echo "--- the window at the failure: $failure_capture" >&2
  fi
  for log in "$work"/*.log; do echo "--- $log" >&2; tail -n 20 "$log" >&2; done
  exit 1
}

# shellcheck source=../await.sh
source "$(dirname "${BASH_SOURCE[0]}")/../await.sh"

# Openbox answers wmctrl before it handles map requests, and a window mapped
# in between is never managed; so wait until it has managed a probe window.
start_desktop() { # wait-for-window-manager
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  "$1" || fail "openbox did not start managing windows"
}

standin_answers() { curl -s -o /dev/null http://127.0.0.1:8787/; }
start_standin() { # repository
  (cd "$1/web" && exec ./node_modules/.bin/tsx standin/cli.ts --port 8787) >"$work/standin.log" 2>&1 &
  pids+=($!)
  await 30 standin_answers || fail "the stand-in service did not answer"
}

# The executable's own window, titled Brambleworth; sets `window` to its id.
own_window() {
  window=$(wmctrl -lp | awk -v pid="$app" '$3 == pid && $NF == "Brambleworth" { print $1; exit }')
  [ -n "$window" ]
}
# Starts the executable with a data folder of its own and waits for its
# window; sets `app` and `window`. What the page saw (the keyboard's
# element, the window's activation) goes to page-events.log beside the
# input sent to it, each with its time, to read when a step fails.
start_app() { # executable [VAR=value...]
  local exe=$1
  shift
  env XDG_DATA_HOME="$work/data" "$@" "$exe" >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  await 30 own_window || fail "the executable opened no window titled Brambleworth"
  "$page_element" "$app" events >"$work/page-events.log" 2>&1 &
  pids+=($!)
}

# The page's element of a role and name (AT-SPI's; a name ending in "*" is
# a prefix) inside the page's view; sets `box` ("x y width height") and
# `middle` ("x y"), false while there is none.
element() { # role name
  box=$("$page_element" "$app" box "$1" "$2" 2>/dev/null) || return 1
  local x y w h
  read -r x y w h <<<"$box"
  middle="$((x + w / 2)) $((y + h / 2))"
}
no_element() { ! element "$@"; }
# The element's box in the window's own places, those of its captures; sets `region`.
element_region() { # role name
  element "$1" "$2" || return 1
  local x y w h left top
  read -r x y w h <<<"$box"
  left=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $NF }')
  top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $NF }')
  region="$((x - left)) $((y - top)) $w $h"
}
await_element() { # seconds role name
  await "$1" element "$2" "$3" || fail "no $2 '$3' on the page"
}

# The pointer rests on the element: a click there reaches it, as the page
# says, and not what covers it, and its box has not moved meanwhile (as it
# does while it grows in). Otherwise the pointer leaves the window's page, so
# that a toast over the element, which stays while the pointer is on it, can go.
pointer_on() { # role name
  local before
  # shellcheck disable=SC2086
  if element "$1" "$2" && before=$box && xdotool mousemove $middle &&
    "$page_element" "$app" at $middle "$1" "$2" >/dev/null && element "$1" "$2" && [ "$box" = "$before" ]; then
    return 0
  fi
  park_pointer
  return 1
}

# A click on the element once it shows and the pointer is on it.
click() { # role name [seconds]
  middle=
  await "${3:-30}" pointer_on "$1" "$2" ||
    fail "no $1 '$2' to click${middle:+; at its middle ($middle) a click reaches $(reached_at "$middle")}"
  sent "click on $1 '$2' at $middle"
  xdotool click 1
}
sent() { echo "$(date +%s.%N) $*" >>"$work/input.log"; }
# The pointer off the page, where it opens no tooltip and holds no toast.
park_pointer() { xdotool mousemove 0 0; }
reached_at() { # "x y"
  # shellcheck disable=SC2086
  "$page_element" "$app" at $1 2>&1
}

# The element holding the keyboard.
focused_on() { "$page_element" "$app" focused "$1" "$2" >/dev/null; }
await_focus() { # seconds role name
  await "$1" focused_on "$2" "$3" || fail "the keyboard is not on $2 '$3' but on $("$page_element" "$app" focused 2>&1)"
}

# Types into a field as a user does: a click on it, the keys once it holds
# the keyboard (replacing what it held), then the wait until the field shows
# them all. The page takes
# keys and clicks in separate queues, so a click sent while keys are still on
# their way may overtake them, and they land in the next field.
text_of() { "$page_element" "$app" text "$1" "$2"; }
text_is() { [ "$(text_of "$1" "$2")" = "$3" ]; }
type_into() { # role name text
  click "$1" "$2"
  await_focus 15 "$1" "$2"
  sent "keys '$3' into $1 '$2'"
  xdotool key ctrl+a
  xdotool type --delay 40 "$3"
  await 15 text_is "$1" "$2" "$3" || fail "$1 '$2' shows '$(text_of "$1" "$2")' after typing '$3'"
}

# Captures the window as it is now, for share and find_colour. What is drawn
# may lag behind the page's elements by a frame or more: checks of colours
# poll fresh captures.
capture() { import -window "$window" -depth 8 "$work/shot.ppm"; }

# The share of a region's pixels within a few steps of a colour, in the last capture.
share() { # region colour: x y w h RRGGBB
  node -e '
    const fs = require("fs");
    const [x, y, w, h, hex] = process.argv.slice(1);
    const buf = fs.readFileSync(process.argv[6]);
    const head = buf.toString("latin1", 0, 64).split(/\s+/);
    const width = +head[1], start = buf.length - width * +head[2] * 3;
    const want = [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16));
    let hits = 0, all = 0;
    for (let row = +y; row < +y + +h; row++) for (let col = +x; col < +x + +w; col++) {
      const at = start + (row * width + col) * 3;
      all++;
      if (want.every((c, i) => Math.abs(buf[at + i] - c) <= 12)) hits++;
    }
    console.log((hits / all).toFixed(4));
  ' "$@" "$work/shot.ppm"
}

# The centre of the filled areas of a region whose pixels' channels lie in
# the given ranges, in the last capture, as "x y"; nothing when there is none.
# A pixel counts only when the pixels 3 px around it match too, so outlines
# and text of the colour are left out.
find_colour() { # region and ranges: x y w h rmin rmax gmin gmax bmin bmax
  node -e '
    const fs = require("fs");
    const [x, y, w, h, r0, r1, g0, g1, b0, b1] = process.argv.slice(1, 11).map(Number);
    const buf = fs.readFileSync(process.argv[11]);
    const head = buf.toString("latin1", 0, 64).split(/\s+/);
    const width = +head[1], height = +head[2], start = buf.length - width * height * 3;
    const matches = (col, row) => {
      if (col < 0 || row < 0 || col >= width || row >= height) return false;
      const at = start + (row * width + col) * 3;
      const [r, g, b] = [buf[at], buf[at + 1], buf[at + 2]];
      return r >= r0 && r <= r1 && g >= g0 && g <= g1 && b >= b0 && b <= b1;
    };
    let left = Infinity, right = -1, top = Infinity, bottom = -1;
    for (let row = y; row < y + h; row++) for (let col = x; col < x + w; col++) {
      if (![[0, 0], [-3, -3], [3, -3], [-3, 3], [3, 3]].every(([dx, dy]) => matches(col + dx, row + dy))) continue;
      left = Math.min(left, col); right = Math.max(right, col);
      top = Math.min(top, row); bottom = Math.max(bottom, row);
    }
    if (right >= 0) console.log(Math.round((left + right) / 2), Math.round((top + bottom) / 2));
  ' "$@" "$work/shot.ppm"
}

# Polls until the check holds for a fresh capture; false when it never does within the time.
await_capture() { # seconds check...
  local seconds=$1
  shift
  captured() { capture && "$@"; }
  await "$seconds" captured "$@"
}

# The sign-in form, then the demo learner typed into its fields; the window
# is made the active one first, the one that gets the keys.
sign_in_demo() { # capture of the form
  await_element 60 "push button" Continue
  [ -z "${1:-}" ] || import -window "$window" "$1"
  xdotool windowactivate "$window"
  await 15 window_active || fail "the window did not become the active one"
  type_into entry 'Email*' 'demo@brambleworth.test'
  type_into entry 'Name*' 'Demo Learner'
  click "push button" Continue
}

window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$((window))" ]; }

# Signed in: the header's navigation.
signed_in() { element "push button" Spaces; }

# The header's bar across the top of the window.
header_bar_shown() { awk -v b="$(share 560 2 100 4 1f1a2e)" 'BEGIN { exit !(b > 0.9) }'; }

app_ended() { ! kill -0 "$app" 2>/dev/null; }
close_app() {
  wmctrl -i -c "$window"
  await 20 app_ended || fail "the window did not close"
  wait "$app" || fail "the executable exited with $?"
}
