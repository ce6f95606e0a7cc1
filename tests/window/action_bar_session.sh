# Steps of the real-window checks that drive the space page's action bar,
# sourced after window_session.sh: the header's search to open a space, the
# one card's "Deep Dive", and the bar's menus chosen by the keyboard. The
# places are those of a 1280 × 800 window.

# The header's search field, then the first space it finds.
open_space() { # title
  xdotool mousemove --window "$window" 215 32 click 1
  xdotool key ctrl+a
  xdotool type --delay 40 "$1"
  sleep 1
  xdotool key Down Return
}

# The one card's "Deep Dive", filled with the primary purple, on the space
# page (its filter sidebar's mint "All resources", which no other page has there).
deep_dive_found() {
  awk -v m="$(share 12 146 216 38 06e19e)" 'BEGIN { exit !(m > 0.01) }' &&
    deep_dive=$(find_colour 240 140 1040 660 95 120 65 95 170 200) && [ -n "$deep_dive" ]
}
open_only_resource() { # space title
  open_space "$1"
  await_capture 30 deep_dive_found || fail "the space's card did not show"
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $deep_dive click 1
}

# The toasts at the top right (#333333) stack over the bar and its menus
# and stay while the mouse is on one: the mouse moves off, then this waits
# until none shows below the header. Toasts stack from the top, so any of
# them covers the bar's and the tabs' rows; the map below has cards of
# nearly the same grey.
toasts_gone() { [ -z "$(find_colour 930 66 350 116 48 54 48 54 48 54)" ]; }
await_no_toasts() {
  xdotool mousemove --window "$window" 640 700
  await_capture 60 toasts_gone || fail "the toasts over the action bar did not go"
}

# A choice of one of the action bar's menus: its button, then, once the menu
# shows below it (#35313f), the item by its place (both menus put theirs
# 36 px apart).
menu_open() { [ -n "$(find_colour 1000 150 100 50 50 56 46 52 60 66)" ]; }
menu_closed() { ! menu_open; }
pick() { # x of the button, item from 0
  await_no_toasts
  xdotool mousemove --window "$window" "$1" 97 click 1
  await_capture 15 menu_open || fail "the menu under x $1 did not open"
  xdotool mousemove --window "$window" 1040 $((139 + 36 * $2)) click 1
}
choose() { # x of the button, item from 0
  pick "$@"
  await_capture 15 menu_closed || fail "the menu under x $1 did not close"
}
COPY_X=1105
DOWNLOAD_X=1150

# "Copy map" until the clipboard holds the map of that title: the map and
# the run's toasts (which may cover the menu) arrive once the workspace
# shows, and until the map is in the menu stays open ("No map to copy").
# Sets `map`.
copied_map() {
  for _ in $(seq 30); do
    await_no_toasts
    xdotool mousemove --window "$window" $COPY_X 97 click 1
    if await_capture 5 menu_open; then
      xdotool mousemove --window "$window" 1040 139 click 1
      if await_capture 3 menu_closed; then
        map=$(xclip -o -selection clipboard 2>/dev/null || true)
        [[ $map == "# $1"* ]] && return 0
        continue
      fi
    fi
    xdotool key Escape
  done
  return 1
}
