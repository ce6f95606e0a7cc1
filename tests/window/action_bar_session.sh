# shellcheck shell=bash
# Steps of the real-window checks that drive the space page's action bar,
# sourced after window_session.sh: the header's search to open a space, the
# one card's "Deep Dive", and the bar's menus.

# The header's search to the space of that title, then its one card's
# "Deep Dive", once the space's page shows.
open_only_resource() { # search text, space title
  type_into "combo box" "Search or create space" "$1"
  click "list item" "$2"
  await_element 30 heading "$2"
  click "push button" "Deep Dive"
  park_pointer
}

# Toasts stack down from the top right over the bar's buttons, and one that
# arrives as a click goes takes the click. They come while the workspace's
# analysis runs (its progress shows) and after each export: the bar is
# clear once the run has ended and no toast shows (the pointer, off the
# page, holds none).
run_over() { no_element "progress bar" "Analysis progress"; }
no_toast() { no_element "status bar" "*"; }
bar_clear() { run_over && no_toast; }
await_clear_bar() {
  park_pointer
  await 60 bar_clear || fail "the action bar stayed covered: $(text_of "status bar" "*" 2>&1)"
}

# A choice from one of the action bar's menus: a click on its button once
# the bar is clear, then the item by the keyboard, as the menu grows in: it
# opens with the keyboard on its first item, each Down goes on once the
# keyboard has moved, and Return takes the item. Done once the menu has
# closed.
focused_now() { "$page_element" "$app" focused 2>/dev/null; }
focus_left() { [ "$(focused_now)" != "$1" ]; }
menu_item_focused() { [[ $(focused_now) == "menu item: "* ]]; }
menu_closed() { no_element "menu item" "$1"; }
choose() { # the menu's button, its item
  local was
  await_clear_bar
  click "combo box" "$1"
  park_pointer
  await 15 menu_item_focused || fail "the menu of '$1' did not open"
  for _ in 1 2 3 4 5 6 7 8; do
    focused_on "menu item" "$2" && break
    was=$(focused_now)
    sent "key Down in the menu of '$1'"
    xdotool key Down
    await 10 focus_left "$was" || fail "Down did not move the keyboard from $was"
  done
  focused_on "menu item" "$2" || fail "the menu of '$1' has no item '$2'"
  sent "key Return on '$2'"
  xdotool key Return
  await 15 menu_closed "$2" || fail "the menu of '$1' did not close after '$2'"
}

# "Copy map" once the workspace shows the map, then the wait until the
# clipboard holds the map of that title. Sets `map`.
map_shown() { [ -n "$(text_of embedded "*")" ]; }
clipboard_holds_map() { # title
  map=$(xclip -o -selection clipboard 2>/dev/null || true)
  [[ $map == "# $1"* ]]
}
copied_map() { # title
  await 60 map_shown || fail "the workspace shows no map of '$1'"
  choose "Copy options" "Copy map"
  await 15 clipboard_holds_map "$1"
}
